// Spells out a wrapper's parameter list from its public declaration, for ZDR_DEFINE. A function with C linkage cannot
// be a template, so the preprocessor has to do the counting.
#pragma once

#include <cstddef>
#include <tuple>

#include "platform/types.h"

namespace zdr {

// Declared for use inside decltype only, so it needs no body. Deduction takes the parameter types
// from the function pointer, which must return Result.
template <class... Parameter>
std::tuple<Parameter...> parametersOf(Result (*)(Parameter...));

// Wrapper is a function type, and the null pointer to it is never called. For Result(const u8*,
// u32), index 0 gives const u8* and index 1 gives u32, while index 2 does not compile.
template <class Wrapper, std::size_t kIndex>
using ParameterOf = std::tuple_element_t<kIndex, decltype(parametersOf(static_cast<Wrapper*>(nullptr)))>;

}  // namespace zdr

// The index is pasted into the name, so it must be a literal number: index 3 declares argument3.
#define ZDR_PARAMETER(name, index) zdr::ParameterOf<decltype(name), index> argument##index
// The name goes unused, but it gives this macro the same shape as ZDR_PARAMETER, so either can
// serve as f below.
#define ZDR_ARGUMENT(name, index) argument##index

// ZDR_EACH_n(f, name) is f(name, 0), ..., f(name, n - 1).
#define ZDR_EACH_1(f, name) f(name, 0)
// Each list extends the one before, which keeps the order rising and leaves no comma at the end:
// ZDR_EACH_3 with ZDR_ARGUMENT gives argument0, argument1, argument2.
#define ZDR_EACH_2(f, name) ZDR_EACH_1(f, name), f(name, 1)
#define ZDR_EACH_3(f, name) ZDR_EACH_2(f, name), f(name, 2)
#define ZDR_EACH_4(f, name) ZDR_EACH_3(f, name), f(name, 3)
#define ZDR_EACH_5(f, name) ZDR_EACH_4(f, name), f(name, 4)
#define ZDR_EACH_6(f, name) ZDR_EACH_5(f, name), f(name, 5)
#define ZDR_EACH_7(f, name) ZDR_EACH_6(f, name), f(name, 6)
#define ZDR_EACH_8(f, name) ZDR_EACH_7(f, name), f(name, 7)
#define ZDR_EACH_9(f, name) ZDR_EACH_8(f, name), f(name, 8)
#define ZDR_EACH_10(f, name) ZDR_EACH_9(f, name), f(name, 9)
#define ZDR_EACH_11(f, name) ZDR_EACH_10(f, name), f(name, 10)
#define ZDR_EACH_12(f, name) ZDR_EACH_11(f, name), f(name, 11)
#define ZDR_EACH_13(f, name) ZDR_EACH_12(f, name), f(name, 12)
#define ZDR_EACH_14(f, name) ZDR_EACH_13(f, name), f(name, 13)
#define ZDR_EACH_15(f, name) ZDR_EACH_14(f, name), f(name, 14)
#define ZDR_EACH_16(f, name) ZDR_EACH_15(f, name), f(name, 15)
#define ZDR_EACH_17(f, name) ZDR_EACH_16(f, name), f(name, 16)
#define ZDR_EACH_18(f, name) ZDR_EACH_17(f, name), f(name, 17)
#define ZDR_EACH_19(f, name) ZDR_EACH_18(f, name), f(name, 18)
#define ZDR_EACH_20(f, name) ZDR_EACH_19(f, name), f(name, 19)
#define ZDR_EACH_21(f, name) ZDR_EACH_20(f, name), f(name, 20)
#define ZDR_EACH_22(f, name) ZDR_EACH_21(f, name), f(name, 21)
#define ZDR_EACH_23(f, name) ZDR_EACH_22(f, name), f(name, 22)
#define ZDR_EACH_24(f, name) ZDR_EACH_23(f, name), f(name, 23)
// The longest list there is. A wrapper with 26 parameters needs one more line that builds on this
// one.
#define ZDR_EACH_25(f, name) ZDR_EACH_24(f, name), f(name, 24)
