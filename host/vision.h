// Stands in for libzindaradsp.so. It has every function that the library imports, but computes only the version text,
// zdrDotProductu8, zdrBitCountu8 and zdrBitwiseNotu8. A script can take over all of them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace host {

struct VisionCall {
  std::string_view function;
  std::vector<u64> arguments;  // a pointer, a small record's bytes, or a scalar extended to 32 bits

  u32 word(std::size_t index) const { return static_cast<u32>(arguments.at(index)); }
  template <class T>
  T* pointer(std::size_t index) const {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(arguments.at(index)));
  }
};

// Receives every call into the vision library, zdr_err_printf included, and gives its result. Empty for none.
using VisionScript = std::function<s32(const VisionCall&)>;
VisionScript scriptVision(VisionScript script);  // returns the script that it replaces

// Whether this thread has reached a function that computes nothing since it last asked.
bool takeUncomputed();

}  // namespace host
