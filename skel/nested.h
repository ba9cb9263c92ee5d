// The kinds of parameter that bring their own buffers. Each has one slot, its element count N.
//
//                     input buffers                              output buffers
//   InPyramid         N LevelWireRecord, then N levels
//   OutPyramid        N lengths                                  N LevelOutPart, then N levels
//   InVectors<T>      N counts, then N vectors
//   Correspondences   N CorrespondenceWireRecord, then 3N arrays
//
// The wrapper receives N native records, built in the arena (null for none), and N. The data stay where they are.
#pragma once

#include "skel/stub.h"
#include "zindaradsp/records.h"

namespace zdr {

struct LevelWireRecord {
  u32 length, width, height, stride;
};
ZDR_ASSERT_SIZE(LevelWireRecord, 16);

struct LevelOutPart {
  u32 width, height, stride;
};
ZDR_ASSERT_SIZE(LevelOutPart, 12);

struct CorrespondenceWireRecord {
  u32 ptsALen, ptsBLen, paramA, paramB, pairCount, indicesLen, indexCount;
};
ZDR_ASSERT_SIZE(CorrespondenceWireRecord, 28);

// The native records of one parameter. `Record` is const if the wrapper only reads them.
template <class Record>
class Nested : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) {
    place<u32>(footprint.primaryInput);
    footprint.nested = true;
  }
  std::tuple<Record*, u32> arguments() const { return {records_, count_}; }

 protected:
  // Takes the next input buffer as count_ wire records, and converts each with the help of `kBuffersEach` of `buffers`.
  template <class Wire, u32 kBuffersEach, class Convert>
  Result unpack(NestedWalk& walk, const Entries& buffers, Convert convert);

  std::remove_const_t<Record>* records_ = nullptr;
  u32 count_ = 0;
};

class InPyramid : public Nested<const LevelEntry> {
 public:
  Result take(NestedWalk& walk);
};

class OutPyramid : public Nested<LevelEntry> {
 public:
  Result take(NestedWalk& walk);
  void finish(PrimaryOutput& output) const;

 private:
  LevelOutPart* shapes_ = nullptr;
};

template <class T>
class InVectors : public Nested<const VectorEntry> {
 public:
  Result take(NestedWalk& walk);
};

class Correspondences : public Nested<const CorrespondenceRecord> {
 public:
  Result take(NestedWalk& walk);
};

}  // namespace zdr
