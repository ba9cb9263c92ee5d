// How a parameter finds its share of a call.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/address.h"
#include "runtime/memory.h"
#include "zindaradsp/skel.h"

namespace zdr {

// Places a T in a primary buffer, at its natural alignment behind `end`. Returns its offset and moves `end` past it.
template <class T>
constexpr u32 place(u32& end) {
  constexpr u32 kSize = sizeof(T);
  constexpr u32 kAlignment = std::is_scalar_v<T> ? kSize : 4;  // a record is a row of words
  const u32 offset = (end + kAlignment - 1) / kAlignment * kAlignment;
  end = offset + kSize;
  return offset;
}

// What a layout demands of a call, added up at compile time.
struct Footprint {
  u32 primaryInput = 0;   // bytes
  u32 primaryOutput = 0;  // bytes
  u32 inputs = 0;         // buffers besides the primary one
  u32 outputs = 0;
  bool nested = false;  // the call itself says how many more buffers there are
};

// Whether the skeleton may read or write the buffer of `entry` itself. The runtime describes mapped memory, but a null
// address is no mapping, whatever length it claims.
ZDR_INLINE bool isFollowable(const ArgumentEntry& entry) { return entry.address != 0 || entry.length == 0; }

// The input or the output entries of a call that have not been taken yet.
class Entries {
 public:
  Entries(const ArgumentEntry* first, u32 count) : next_(first), left_(count) {}

  u32 left() const { return left_; }

  // The next entry, if there is one and it has room for `count` elements. Otherwise null.
  template <class T>
  ZDR_INLINE const ArgumentEntry* take(u32 count) {
    if (left_ == 0 || count > next_->length / sizeof(T)) return nullptr;
    --left_;
    return next_++;
  }

  // The same, for a buffer that the stub copies `count` elements from: at a null address it holds nothing, whatever
  // length it claims, so only an empty copy passes.
  template <class T>
  ZDR_INLINE const ArgumentEntry* copiedFrom(u32 count) {
    if (left_ != 0 && next_->address == 0 && count != 0) return nullptr;
    return take<T>(count);
  }

  // The same, for a buffer that the skeleton reads or writes itself rather than only passing it on.
  template <class T>
  ZDR_INLINE const ArgumentEntry* follow(u32 count) {
    if (left_ != 0 && !isFollowable(*next_)) return nullptr;
    return take<T>(count);
  }

 private:
  const ArgumentEntry* next_;
  u32 left_;
};

// A value in the stub's own copy of the primary input, which the caller cannot reach.
template <class T>
class Slot {
 public:
  Slot() = default;
  explicit Slot(const std::byte* at) : at_(at) {}

  T operator*() const {
    T value;
    std::memcpy(&value, at_, sizeof value);
    return value;
  }

 private:
  const std::byte* at_ = nullptr;
};

// A position in a call, which each parameter in turn moves on. For a flat layout every member is known at compile
// time, and nothing of this class is left in the code.
struct Walk {
  const std::byte* slots;
  u32 slotsEnd;
  Entries inputs;
  Entries outputs;

  template <class T>
  ZDR_INLINE Slot<T> slot() {
    return Slot<T>(slots + place<T>(slotsEnd));
  }
};

// The primary output, filled front to back. Padding is stepped over, never written.
class PrimaryOutput {
 public:
  explicit PrimaryOutput(u32 address) : bytes_(toPointer<std::byte>(address)) {}

  template <class T>
  void append(const T& value) {
    std::memcpy(bytes_ + place<T>(end_), &value, sizeof value);
  }

 private:
  std::byte* bytes_;
  u32 end_ = 0;
};

}  // namespace zdr
