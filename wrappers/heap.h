#pragma once

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "runtime/log.h"
#include "runtime/site.h"
#include "wrappers/size.h"
#include "zindaradsp/types.h"

namespace zdr {

// Owns an uncleared array on the heap. Test it before use: a failed allocation is false, and throws nothing.
template <class T>
class HeapArray {
  static_assert(std::is_trivial_v<T>);

 public:
  constexpr HeapArray() = default;
  // A size beyond 32 bits fails. An empty array does not, whatever the heap makes of a request for 0 bytes.
  explicit HeapArray(Size count) {
    const Size bytes = count * sizeof(T);
    if (bytes <= UINT32_MAX) data_ = static_cast<T*>(std::malloc(std::max<u32>(bytes.checkedValue(), 1)));
  }
  HeapArray(HeapArray&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
  HeapArray& operator=(HeapArray&& other) noexcept {
    std::swap(data_, other.data_);
    return *this;
  }
  ~HeapArray() { std::free(data_); }

  // For a table of plain entries, which has to keep the block without its owner for a while.
  [[nodiscard]] T* release() { return std::exchange(data_, nullptr); }
  static HeapArray adopt(T* released) {
    HeapArray array;
    array.data_ = released;
    return array;
  }

  explicit operator bool() const { return data_ != nullptr; }
  T* data() const { return data_; }
  T& operator[](u32 index) const { return data_[index]; }

 private:
  T* data_ = nullptr;
};

// For a table that could not be allocated: the wrapper's site says it, with a line of its own.
inline Result logMallocFailure(Site site, s32 line) {
  logAlways(LOG_LEVEL_FATAL, line, site.mallocFailureText());
  return RESULT_NO_MEMORY;
}

// What the library checked and the vision function then follows, in memory of the library's own for one call. An empty
// table takes nothing from the heap: the caller's own array, which has nothing in it to change, stands in for it.
template <class T>
class CallTable {
 public:
  CallTable(u32 count, const T* callersArray)
      : heap_(allocate(count)), data_(count != 0 ? heap_.data() : callersArray) {}

  explicit operator bool() const { return data_ != nullptr; }
  const T* data() const { return data_; }
  // Where the table is filled: its block on the heap, and null for an empty table, which has nothing to fill.
  T* ownedOrNull() const { return heap_.data(); }

 private:
  static HeapArray<T> allocate(u32 count) {
    if (count == 0) return {};
    return HeapArray<T>(count);
  }

  HeapArray<T> heap_;
  const T* data_;
};

}  // namespace zdr
