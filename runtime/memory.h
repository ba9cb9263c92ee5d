// Access to the caller's buffers, which may be unaligned, may overlap, and may change at any moment.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/types.h"

namespace zdr {

static_assert(std::endian::native == std::endian::little, "wire values and arrays are used as they lie in memory");

// The barrier makes the compiler forget where the copy came from, so that it can never check one reading of a buffer
// and then use another.
template <class T>
ZDR_INLINE void loadInto(T& copy, const void* from) {
  std::memcpy(&copy, from, sizeof(T));
  if constexpr (std::is_integral_v<T>) {
    asm volatile("" : "+r"(copy));
  } else {
    asm volatile("" : "+m"(copy));
  }
}

template <class T>
ZDR_INLINE T load(const T* array, u32 index = 0) {
  T copy;
  loadInto(copy, array + index);
  return copy;
}

template <class T>
void store(T* array, u32 index, const T& value) {
  std::memcpy(reinterpret_cast<std::byte*>(array) + std::size_t{index} * sizeof(T), &value, sizeof(T));
}

// Writes an output word unless a direct caller passed null for it.
template <class T>
ZDR_INLINE void storeIfWanted(T* word, T value) {
  if (word) *word = value;
}

// Nothing is copied onto itself, nor to or from a null buffer.
void copyBytes(void* to, const void* from, std::size_t size);

// Copies as many elements as both arrays hold.
template <class T>
void copyArray(T* to, u32 toLen, const T* from, u32 fromLen) {
  copyBytes(to, from, std::size_t{toLen < fromLen ? toLen : fromLen} * sizeof(T));
}

}  // namespace zdr
