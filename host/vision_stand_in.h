// Defines a vision function from its declaration alone.
#pragma once

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "platform/types.h"

namespace host {

s32 answer(const char* function, std::initializer_list<u64> arguments);

template <class T>
u64 recorded(T argument) {
  if constexpr (std::is_integral_v<T>) {
    const auto word = static_cast<u32>(argument);  // in two steps, or GCC takes the widening for a change of sign
    return word;
  } else {
    static_assert(!std::is_floating_point_v<T>, "a float is passed as its 32 bits");
    static_assert(sizeof argument <= sizeof(u64));
    u64 bytes = 0;
    std::memcpy(&bytes, &argument, sizeof argument);
    return bytes;
  }
}

}  // namespace host

// A friend is the one kind of plain function that a template can define, parameter list and all.
#define ZDR_STAND_IN(name)                                                             \
  template <class Function>                                                            \
  struct name##StandIn;                                                                \
  template <class Return, class... Parameter>                                          \
  struct name##StandIn<Return(Parameter...)> {                                         \
    friend Return name(Parameter... arguments) {                                       \
      return static_cast<Return>(host::answer(#name, {host::recorded(arguments)...})); \
    }                                                                                  \
  };                                                                                   \
  template struct name##StandIn<decltype(name)>;                                       \
  [[gnu::used]] static auto* const name##Emitted = name;
