#pragma once

#include <array>

#include "platform/types.h"
#include "zindaradsp/skel.h"

namespace zdr {

// Checks and unpacks a call of one method, runs its wrapper and packs the results.
using MethodStub = Result (*)(u32 word, const ArgumentEntry* entries);

// Indexed by method id.
[[gnu::visibility("hidden")]] extern const std::array<MethodStub, ZDR_METHOD_COUNT> kMethodStubs;

}  // namespace zdr
