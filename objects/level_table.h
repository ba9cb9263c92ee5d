// A pyramid arrives as LevelEntry records, and the vision library takes it as a table of its own records, on the heap
// for one call. Only addresses and shapes pass between the two: the pixels stay where they are.
//
// `Record` is zdrLevelImageStrided, or zdrLevelImage, which has no stride and so describes rows without gaps.
#pragma once

#include <type_traits>

#include "platform/vision/records.h"
#include "wrappers/frame.h"
#include "wrappers/heap.h"
#include "zindaradsp/records.h"

namespace zdr {

template <class Record>
constexpr bool kStrided = std::is_same_v<Record, zdrLevelImageStrided>;

// Whether each level has an address, and holds the plane of bytes that its Record will describe. A remote call's
// entries lie in the stub's arena, so its caller cannot change one between this check and fillTable().
template <class Record>
bool levelsFit(const LevelEntry* levels, u32 count) {
  for (u32 i = 0; i < count; ++i) {
    const LevelEntry level = load(levels, i);
    const u32 stride = kStrided<Record> ? level.stride : 0;
    if (level.address == 0 || !Plane<u8>(nullptr, level.length, level.width, level.height, stride).fits()) return false;
  }
  return true;
}

template <class Record>
void fillTable(Record* table, const LevelEntry* levels, u32 count) {
  for (u32 i = 0; i < count; ++i) {
    const LevelEntry level = load(levels, i);
    table[i].address = level.address;
    table[i].width = level.width;
    table[i].height = level.height;
    if constexpr (kStrided<Record>) table[i].stride = level.stride;
  }
}

// Hands back the shapes that the vision function chose. Addresses never go back.
template <class Record>
void returnShapes(LevelEntry* levels, const Record* table, u32 count) {
  for (u32 i = 0; i < count; ++i) {
    LevelEntry level = load(levels, i);
    level.width = table[i].width;
    level.height = table[i].height;
    if constexpr (kStrided<Record>) level.stride = table[i].stride;
    store(levels, i, level);
  }
}

}  // namespace zdr
