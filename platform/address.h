// Addresses on the wire and in records are 32 bits wide. Only this header turns them into pointers and back.
#pragma once

#include <optional>

#include "platform/types.h"

namespace zdr {

template <class T>
T* toPointer(u32 address) {
  return reinterpret_cast<T*>(std::uintptr_t{address});
}

// Empty for a pointer above 4 GiB, which only a direct caller on a 64-bit machine can supply.
inline std::optional<u32> toAddress(const void* pointer) {
  const auto wide = reinterpret_cast<std::uintptr_t>(pointer);
  const auto address = static_cast<u32>(wide);
  if (address != wide) return std::nullopt;
  return address;
}

}  // namespace zdr
