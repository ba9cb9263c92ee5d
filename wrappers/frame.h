// What every wrapper is made of: its site, its checks in order, and its call.
//
//   Result zindaradsp_zdrBlurQ(const u8* src, u32 srcLen, u32 width, u32 height, u32 stride, s32* status) {
//     ZDR_SITE(self, kLogQ);
//     ZDR_REQUIRE(self, src);
//     ZDR_REQUIRE(self, Plane(src, srcLen, width, height, stride).fits());
//     return call(self, zdrBlur, src, width, height, stride, status);
//   }
#pragma once

#include <type_traits>

#include "runtime/profile.h"
#include "wrappers/parameters.h"
#include "wrappers/size.h"

// A failed check is reported with the wrapper's exported name and the check's own line, and ends the call. The two
// macros differ only in the result code, which is fixed for each method. The line comes first, so that the site is the
// same last argument on every path that refuses, and a compiler can set it once for all of them.
#define ZDR_REQUIRE(site, condition)                      \
  do {                                                    \
    if (!(condition)) return zdr::refuse(__LINE__, site); \
  } while (false)

#define ZDR_CHECK(site, condition)                      \
  do {                                                  \
    if (!(condition)) return zdr::fail(__LINE__, site); \
  } while (false)

// Defines the exported wrapper `name`, which has `arity` parameters, as body(site, traits..., parameters...).
// The traits are what sets it apart from the others that share the body: first of all its vision function.
#define ZDR_DEFINE(name, arity, logName, body, ...)                       \
  extern "C" Result name(ZDR_EACH_##arity(ZDR_PARAMETER, name)) {         \
    ZDR_SITE(self, logName);                                              \
    return body(self, __VA_ARGS__, ZDR_EACH_##arity(ZDR_ARGUMENT, name)); \
  }                                                                       \
  static_assert(true)

namespace zdr {

Result refuse(s32 line, Site site);          // reports, and returns RESULT_BAD_ARGUMENTS
Result fail(s32 line, Site site);            // reports, and returns RESULT_CHECK_FAILED
Result reportNoMemory(s32 line, Site site);  // reports, and returns RESULT_NO_MEMORY

// Before the first check, in the families whose status word reads STATUS_FAILED after a refusal.
inline void presetStatus(s32* status) { storeIfWanted(status, STATUS_FAILED); }

// Some scalars have a 32-bit slot on the wire but reach the vision function as their low bits.
constexpr u8 lowByte(u32 value) { return static_cast<u8>(value); }

// For bodies that end in a `tail` of scalars and, if the method has one, the status word.
template <class... Tail>
ZDR_INLINE constexpr bool statusIsPresent(Tail... tail) {
  return ((!std::is_pointer_v<Tail> || tail) && ...);
}
constexpr u8 byteOrStatus(u32 scalar) { return lowByte(scalar); }
constexpr s32* byteOrStatus(s32* status) { return status; }

// A vision function stores its output words whether or not a direct caller has a use for them. The scratch word lasts
// until the end of the caller's statement.
ZDR_INLINE u32* wordOrScratch(u32* word, u32&& scratch = 0) { return word ? word : &scratch; }

// A stride below the width is how a caller says "no mask".
constexpr const u8* maskOrNull(const u8* mask, u32 width, u32 maskStride) {
  return maskStride < width ? nullptr : mask;
}

// The one value of an `inPlace` flag that selects that mode.
constexpr u8 kInPlace = 1;

}  // namespace zdr
