/*
 * Turns the count and buffers of a nested parameter into native records that point at the caller's
 * data. Each take() reads count_ from its slot and gives unpack() a callback that claims one
 * element's buffers, so the walk advances in the order in which the buffers travel. OutPyramid
 * also keeps shapes_, which finish() fills from the records after the wrapper has succeeded.
 */
#include "skel/nested.h"

namespace zdr {

template <class Record>
template <class Wire, u32 kBuffersEach, class Convert>
Result Nested<Record>::unpack(NestedWalk& walk, const Entries& buffers, Convert convert) {
  // Taken before left() is read, so that input data are counted without this buffer. At three
  // buffers each, 7 left allow 2 elements and refuse 3.
  const ArgumentEntry* wire = walk.inputs.follow<Wire>(count_);
  // The call word counts buffers in 8 bits, so this also bounds the allocation.
  if (!wire || count_ > buffers.left() / kBuffersEach) return RESULT_BAD_ARGUMENTS;
  if (!walk.arena.allocate(records_, static_cast<u8>(count_))) return RESULT_NO_MEMORY;
  for (u32 i = 0; i < count_; ++i) {
    if (!convert(load(toPointer<const Wire>(wire->address), i), records_[i])) return RESULT_BAD_ARGUMENTS;
  }
  return RESULT_OK;
}

Result InPyramid::take(NestedWalk& walk) {
  count_ = *walk.slot<u32>();
  return unpack<LevelWireRecord, 1>(walk, walk.inputs, [&](const LevelWireRecord& wire, LevelEntry& level) {
    // The length kept is the record's claim, which may be less than the buffer holds.
    const ArgumentEntry* data = walk.inputs.take<u8>(wire.length);
    if (!data) return false;
    level = {data->address, wire.length, wire.width, wire.height, wire.stride};
    return true;
  });
}

Result OutPyramid::take(NestedWalk& walk) {
  count_ = *walk.slot<u32>();
  // Followed, not just taken, because finish() writes through this address itself.
  const ArgumentEntry* shapes = walk.outputs.follow<LevelOutPart>(count_);
  if (!shapes) return RESULT_BAD_ARGUMENTS;
  shapes_ = toPointer<LevelOutPart>(shapes->address);
  return unpack<u32, 1>(walk, walk.outputs, [&](u32 length, LevelEntry& level) {
    const ArgumentEntry* data = walk.outputs.take<u8>(length);
    if (!data) return false;
    level = {data->address, length, 0, 0, 0};
    return true;
  });
}

void OutPyramid::finish(PrimaryOutput& /*output*/) const {
  for (u32 i = 0; i < count_; ++i) store(shapes_, i, {records_[i].width, records_[i].height, records_[i].stride});
}

template <class T>
Result InVectors<T>::take(NestedWalk& walk) {
  count_ = *walk.slot<u32>();
  return unpack<u32, 1>(walk, walk.inputs, [&](u32 count, VectorEntry& vector) {
    // The room is counted in whole elements: 10 bytes hold two f32, so a count of 3 is refused.
    const ArgumentEntry* data = walk.inputs.take<T>(count);
    if (!data) return false;
    vector = {data->address, count};
    return true;
  });
}

// take() is defined in this source file, so another element type needs its own line to link.
template class InVectors<u8>;
template class InVectors<f32>;

Result Correspondences::take(NestedWalk& walk) {
  count_ = *walk.slot<u32>();
  return unpack<CorrespondenceWireRecord, 3>(
      walk, walk.inputs, [&](const CorrespondenceWireRecord& wire, CorrespondenceRecord& set) {
        const ArgumentEntry* ptsA = walk.inputs.take<u32>(wire.ptsALen);
        const ArgumentEntry* ptsB = walk.inputs.take<u32>(wire.ptsBLen);
        const ArgumentEntry* indices = walk.inputs.take<u16>(wire.indicesLen);
        if (!ptsA || !ptsB || !indices) return false;
        set = {ptsA->address, wire.ptsALen,   ptsB->address,    wire.ptsBLen,    wire.paramA,
               wire.paramB,   wire.pairCount, indices->address, wire.indicesLen, wire.indexCount};
        return true;
      });
}

}  // namespace zdr
