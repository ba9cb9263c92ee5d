// The stub: the one routine that turns a call into a wrapper's arguments, instantiated for each layout.
#pragma once

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "skel/arena.h"
#include "skel/parameters.h"

namespace zdr {

// A method's parameters, in the order in which they travel and in which the wrapper takes them.
template <class... Kind>
struct Layout {};

// Only nested parameters need memory, so only their stubs have any to free.
struct NestedWalk : Walk {
  skel_arena arena{};
};

template <class... Argument>
auto wrapperTaking(std::tuple<Argument...>) -> Result (*)(Argument...);

// `kFirstSlot` is where the parameters start in the primary input: behind the id, if the method has to send one.
template <u32 kFirstSlot, class Layout>
class Stub;

template <u32 kFirstSlot, class... Kind>
class Stub<kFirstSlot, Layout<Kind...>> {
 public:
  // A wrapper with any other signature does not compile.
  using Wrapper = decltype(wrapperTaking(std::tuple_cat(Kind{}.arguments()...)));

  [[gnu::flatten]] static Result run(u32 word, const ArgumentEntry* entries, Wrapper wrapper) {
    return runWith(word, entries, wrapper, Kind{}...);
  }

 private:
  static constexpr Footprint kFootprint = [] {
    Footprint footprint{.primaryInput = kFirstSlot};
    (Kind::measure(footprint), ...);
    return footprint;
  }();
  static constexpr u32 kPrimaryInputs = kFootprint.primaryInput != 0 ? 1 : 0;
  static constexpr u32 kPrimaryOutputs = kFootprint.primaryOutput != 0 ? 1 : 0;

  using Slots = std::array<std::byte, kFootprint.primaryInput>;

  // std::apply, inlined: Clang keeps std::apply's helpers out of line for a long list of arguments, one copy a layout.
  template <class Arguments, std::size_t... kIndex>
  ZDR_INLINE static Result callWith(Wrapper wrapper, const Arguments& arguments, std::index_sequence<kIndex...>) {
    return wrapper(std::get<kIndex>(arguments)...);
  }

  ZDR_INLINE static Result runWith(u32 word, const ArgumentEntry* entries, Wrapper wrapper, Kind... parameter) {
    // A flat layout fixes the number of buffers. A nested one takes them as it goes and ignores any surplus.
    const u32 inputs = kFootprint.nested ? ZDR_CALL_INPUTS(word) : kPrimaryInputs + kFootprint.inputs;
    const u32 outputs = kFootprint.nested ? ZDR_CALL_OUTPUTS(word) : kPrimaryOutputs + kFootprint.outputs;
    if ((word & ZDR_CALL_COUNTS) != ZDR_CALL_WORD(0U, inputs, outputs)) return RESULT_BAD_ARGUMENTS;

    Slots slots;
    std::conditional_t<kFootprint.nested, NestedWalk, Walk> walk{
        Walk{slots.data(), kFirstSlot, {entries, inputs}, {entries + inputs, outputs}}};

    // The primary input is read once, here. Whatever the caller does to it afterwards changes nothing. Behind an id,
    // it is the entry that the escape has already followed to read that id.
    if constexpr (kPrimaryInputs != 0) {
      const ArgumentEntry* primaryInput = kFirstSlot != 0
                                              ? walk.inputs.template take<std::byte>(kFootprint.primaryInput)
                                              : walk.inputs.template follow<std::byte>(kFootprint.primaryInput);
      if (!primaryInput) return RESULT_BAD_ARGUMENTS;
      loadInto(slots, toPointer<const void>(entries[0].address));
    }
    if constexpr (kPrimaryOutputs != 0) {
      if (!walk.outputs.template follow<std::byte>(kFootprint.primaryOutput)) return RESULT_BAD_ARGUMENTS;
    }

    Result result = RESULT_OK;
    const bool allTaken = (((result = parameter.take(walk)) == RESULT_OK) && ...);
    if (!allTaken) return result;
    if (!(parameter.prepare() && ...)) return RESULT_BAD_ARGUMENTS;

    const auto arguments = std::tuple_cat(parameter.arguments()...);
    result = callWith(wrapper, arguments, std::make_index_sequence<std::tuple_size_v<decltype(arguments)>>{});
    if (result != RESULT_OK) return result;

    [[maybe_unused]] PrimaryOutput output(kPrimaryOutputs != 0 ? entries[inputs].address : 0);
    (parameter.finish(output), ...);
    return RESULT_OK;
  }
};

}  // namespace zdr
