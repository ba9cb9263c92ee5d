// An object in the library's table for as long as this lives, unless a call releases it first.
#pragma once

#include "platform/types.h"

namespace test {

// Its create and release are hidden from the vision script and the log, which are set aside meanwhile. So no call may
// be in progress, on any thread, when one of these begins or ends.
class LiveObject {
 public:
  LiveObject(u32 creator, u32 releaser);  // method ids
  LiveObject(const LiveObject&) = delete;
  LiveObject& operator=(const LiveObject&) = delete;
  ~LiveObject();

  u32 handle() const { return handle_; }

 private:
  static inline u32 nextHandle_ = 0x80000000;

  u32 handle_ = nextHandle_ += 16;
  u32 releaser_;
};

}  // namespace test
