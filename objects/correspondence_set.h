// A CorrespondenceRecord as the vision library takes it: without its three lengths, and on the heap for one call.
#pragma once

#include "platform/vision/records.h"
#include "wrappers/frame.h"
#include "wrappers/heap.h"
#include "zindaradsp/records.h"

namespace zdr {

// Allocating and filling are two steps, because the pose wrappers check their arguments in between.
class CorrespondenceSet {
 public:
  explicit operator bool() const { return static_cast<bool>(set_); }

  const zdrCorrespondenceSet* fill(const CorrespondenceRecord& record) {
    set_[0] = {record.ptsA,      record.ptsB,    record.paramA,    record.paramB,
               record.pairCount, record.indices, record.indexCount};
    return set_.data();
  }

 private:
  HeapArray<zdrCorrespondenceSet> set_{1};
};

}  // namespace zdr
