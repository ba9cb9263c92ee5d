/*
 * Turns a contract into one concrete call. The contract's own values come first, its setup and the
 * caller's edits then change them, and after that the buffers are allocated, nested records filled
 * and everything marshalled into a message. The message serves `send`, while `callDirectly` hands
 * the arguments' buffers to the exported wrapper. The count of an array is kept apart from the
 * memory behind it, so a case can claim far more than is allocated.
 */
#include "tests/support/trial.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace test {
namespace {

// A longer array is only claimed, not allocated. That is enough for a case that probes the limits of a count.
constexpr u32 kLargestBuffer = 4 << 20;
constexpr u32 kMostRecords = 64;  // of a nested array; the call word could not count the buffers of many more

// Null if nothing has the name. The result points into `parameters`, and is const when that is.
template <class Range>
auto* named(Range& parameters, std::string_view name) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? &*found : nullptr;
}

// "srcLen" is the count of "src".
template <class Range>
auto* arrayCountedBy(Range& parameters, std::string_view name) {
  auto* array = name.ends_with("Len") ? named(parameters, name.substr(0, name.size() - 3)) : nullptr;
  return array && array->isArray() ? array : nullptr;
}

// The value that a scalar has once it has been through its slot.
u64 asSent(const Parameter& parameter, u64 value) {
  // With size 1, 0x181 becomes 0x81, or 0xFFFFFF81 if signed. The other kinds keep 64 bits, since
  // a pair needs both halves.
  return parameter.kind == Parameter::kScalar ? narrowed(value, parameter.size, parameter.isSigned) : value;
}

[[noreturn]] void unknown(std::string_view name) { throw std::runtime_error("unknown name " + std::string(name)); }

}  // namespace

Trial::Trial(const Contract& method, std::string_view edits, u32 misalignment) : method_(method) {
  for (const Parameter& parameter : method.parameters) {
    Argument& argument = arguments_.emplace_back();
    // Copies the contract's description into the base part, so that the trial has its own and the
    // shared contract stays as it is.
    static_cast<Parameter&>(argument) = parameter;
    argument.value = initialValue(parameter);
  }
  if (method.creator != 0) {
    // Made before the edits run, so that they can replace the handle or compute with it.
    object_ = std::make_shared<LiveObject>(method.creator, method.releaser);
    at("handle").value = object_->handle();
  }
  // The setup comes first, so a caller's edit of the same argument wins.
  for (const std::string& text : split(method.setup + " " + std::string(edits))) edit(text);
  // The order matters: allocation needs the final counts, `nest` writes addresses into buffers
  // that must exist by then, and `marshal` sends what both have made.
  for (Argument& argument : arguments_) allocate(argument, misalignment);
  for (Argument& argument : arguments_) nest(argument, misalignment);
  marshal(misalignment);
}

u64 Trial::initialValue(const Parameter& parameter) const {
  if (parameter.initial.empty()) {
    // Works only for an element of the contract's own vector. The position makes neighbours
    // differ: the low word is 0x84838281 for parameter 0 and 0x85848382 for parameter 1, so
    // swapped arguments show.
    const auto position = static_cast<u64>(&parameter - method_.parameters.data());
    return parameter.isOutput() ? 0 : asSent(parameter, 0x8887868584838281 + position * 0x01010101);
  }
  // Resolves names by recursion through the contract, so expressions must not refer to each other
  // in a circle. No edit has run yet: changing a width later leaves a count derived from it as it
  // was.
  return asSent(parameter, test::evaluate(parameter.initial, [&](const std::string& name) {
                  const Parameter* other = named(method_.parameters, name);
                  if (!other) other = arrayCountedBy(method_.parameters, name);
                  if (!other) unknown(name);
                  return initialValue(*other);
                }));
}

void Trial::edit(const std::string& text) {
  // An edit of a nested array's record. `a[1]=8,4` splits into `a`, `1`, `8` and `4`, which sets
  // words 0 and 1 of record 1. With a leading `!` the record's parts get no memory. More than
  // seven words throw.
  if (const Words record = split(text, "![]=,"); text.find('[') != std::string::npos && at(record[0]).isNested()) {
    Argument& array = at(record[0]);
    const auto index = static_cast<u32>(evaluate(record.at(1)));
    if (text.starts_with('!')) array.nullRecords.insert(index);
    for (u32 i = 2; i < record.size(); ++i) array.records[index].at(i - 2) = static_cast<u32>(evaluate(record[i]));
    return;
  }
  if (text.starts_with('!')) {
    at(text.substr(1)).null = true;
    return;
  }
  const Words sides = split(text, "=");
  std::string target = sides.at(0);
  std::string expression = sides.at(1);
  // `width+=4` has the target `width+`, which becomes the expression `width+(4)`. The brackets
  // keep a longer right side together: `width-=2+1` takes away 3.
  if (target.ends_with('+') || target.ends_with('-')) {
    expression = target + "(" + expression + ")";
    target.pop_back();
  }
  const u64 value = evaluate(expression);
  if (const Words element = split(target, "[]"); element.size() == 2) {
    at(element[0]).elements[static_cast<u32>(evaluate(element[1]))] = value;
  } else if (Argument* array = arrayCountedBy(arguments_, target); array && !find(target)) {
    // Reached only if no parameter bears the name itself; a real `srcLen` is set as a scalar
    // below.
    array->value = value;
  } else {
    at(target).value = asSent(at(target), value);
  }
}

void Trial::allocate(Argument& argument, u32 misalignment) {
  if (argument.isArray()) {
    const u64 bytes = argument.value * argument.size;
    // The product is taken in 64 bits: 0x40000000 elements of 4 bytes make 0x100000000, which the
    // length of a message entry cannot hold.
    if (bytes > UINT32_MAX) canSend_ = false;
    if (argument.null) return;
    const auto size = static_cast<u32>(std::min<u64>(bytes, kLargestBuffer));
    argument.buffer = host::Buffer(size, misalignment);
    if (argument.kind == Parameter::kInOut) argument.initialContents = host::Buffer(size, misalignment);
    // Values go to both halves of an in/out array, since a direct caller uses one and the message
    // sends the other. At most 8 bytes of an element are written, as that is all a value has.
    for (const auto& [index, value] : argument.elements) {
      if (u64{index} * argument.size >= size) continue;  // an edit has shortened the array
      for (const host::Buffer& buffer : {argument.buffer, argument.initialContents}) {
        if (buffer.size() != 0)
          std::memcpy(&buffer.bytes()[index * argument.size], &value, std::min(argument.size, 8U));
      }
    }
  } else if (argument.null) {
    canSend_ = false;
  } else if (argument.kind != Parameter::kScalar) {
    argument.buffer = host::Buffer(argument.size);
    std::memcpy(argument.buffer.bytes().data(), &argument.value, std::min(argument.size, 8U));
    // Must follow the copy above, which it overwrites: a status that the wrapper never writes then
    // still reads as 0xEE bytes.
    if (argument.isStatus()) std::ranges::fill(argument.buffer.bytes(), kUntouched);
  }
}

// Gives each record its buffers, and writes it out twice: as a direct caller passes it, and as it travels.
void Trial::nest(Argument& argument, u32 misalignment) {
  if (!argument.isNested()) return;
  // The stub passes null for no records, and only then.
  if (argument.null != (argument.value == 0) || argument.value > kMostRecords) canSend_ = false;
  const u32 count = argument.null ? 0 : static_cast<u32>(std::min<u64>(argument.value, kMostRecords));
  const bool isOutput = argument.kind == Parameter::kOut;

  std::vector<u32> wire;
  for (u32 i = 0, written = 0; i < count; ++i) {
    // Walks the record's own words, which leave out the addresses, while `written` counts the
    // slots of the direct form, addresses included. For a nesting of 4, 0, 0 and the words 8, 2,
    // the slots are an address of 32 bytes, 8 and 2. A record without edits is all zeros.
    const u32* next = argument.records[i].data();
    for (const u32 elementSize : argument.nesting) {
      if (elementSize == 0) {
        if (!isOutput || next == argument.records[i].data()) wire.push_back(*next);  // only its length travels in
        argument.buffer.set(written++, *next++);
      } else {  // an address, which the next word counts
        const u32 length = argument.partLengths.emplace_back(*next * elementSize);
        host::Buffer& part = argument.parts.emplace_back();
        // A null record still adds an entry to `parts` and `partLengths`, which `marshal` walks in
        // step.
        if (!argument.nullRecords.contains(i)) part = host::Buffer(std::min(length, kLargestBuffer), misalignment);
        argument.buffer.set(written++, part.address());
      }
    }
  }
  argument.wire = host::Buffer(static_cast<u32>(4 * wire.size()), misalignment);
  for (u32 i = 0; i < wire.size(); ++i) argument.wire.set(i, wire[i]);
  if (isOutput) argument.shapes = host::Buffer(12 * count, misalignment);
  std::ranges::fill(argument.shapes.bytes(), kUntouched);
}

void Trial::marshal(u32 misalignment) {
  host::Call call(method_.id);
  for (Argument& argument : arguments_) {
    const auto word = static_cast<u32>(argument.value);
    if (argument.isNested()) {
      const bool isOutput = argument.kind == Parameter::kOut;
      call.in(argument.wire, word);
      if (isOutput) call.output(argument.shapes);
      for (const host::Buffer& part : argument.parts) isOutput ? call.output(part) : call.input(part);
      continue;
    }
    if (argument.kind == Parameter::kScalar) call.slot(word, argument.size);
    // Low half first: 0x0000000200000001 goes out as 1, then 2.
    if (argument.kind == Parameter::kPair) call.slot(word).slot(argument.value >> 32);
    if (argument.kind == Parameter::kIn) call.in(argument.buffer, word);
    if (argument.kind == Parameter::kInOut)
      call.in(argument.initialContents, argument.initialContents.size() / argument.size);
    if (argument.kind == Parameter::kInOut || argument.kind == Parameter::kOut) call.out(argument.buffer, word);
    if (argument.isOutput()) {
      // An output with an initial expression is also an input, so its value travels in as well as
      // having room reserved for the result.
      if (!argument.initial.empty()) call.slot(word);
      argument.offset = call.result(argument.size);
      hasPrimaryOutput_ = true;
    }
  }
  message_ = call.message(misalignment);
  if (hasPrimaryOutput_) std::ranges::fill(message_.output(0).bytes(), kUntouched);

  // With no entries, the iterators below would start past the end.
  if (message_.entries.empty()) return;

  // A null or oversized array still claims its full length, so that it gets past the stub to the wrapper's checks.
  auto input = message_.entries.begin() + 1;
  // Outputs follow the inputs, and the primary one comes before the arrays. With three inputs and
  // a primary output, the first output array is entry 4.
  auto output = message_.entries.begin() + ZDR_CALL_INPUTS(message_.word) + hasPrimaryOutput_;
  for (const Argument& argument : arguments_) {
    if (argument.isNested()) {
      ++input;
      // A reference, so that stepping over the parts also moves the shared iterator on to the next
      // argument. The extra step for an output passes its shapes.
      auto& part = argument.kind == Parameter::kIn ? input : ++output;
      for (const u32 length : argument.partLengths) part++->length = length;
      continue;
    }
    if (!argument.isArray()) continue;
    // The input half keeps the length it was built with; the full claim is made for the output
    // half.
    if (argument.kind == Parameter::kInOut) ++input;
    (argument.kind == Parameter::kIn ? input++ : output++)->length = static_cast<u32>(argument.value * argument.size);
  }
}

const Trial::Argument* Trial::find(std::string_view name) const { return named(arguments_, name); }

const Trial::Argument& Trial::at(std::string_view name) const {
  if (!find(name)) unknown(name);
  return *find(name);
}

// Casting const away is sound here, because the arguments belong to this object, which is not
// const.
Trial::Argument& Trial::at(std::string_view name) { return const_cast<Argument&>(std::as_const(*this).at(name)); }

u64 Trial::evaluate(std::string_view expression) const {
  return test::evaluate(expression, [&](const std::string& name) -> u64 {
    // `srcLen` gives the count and `src` the address, unless a parameter is itself called
    // `srcLen`.
    if (const Argument* array = arrayCountedBy(arguments_, name); array && !find(name)) return array->value;
    return at(name).isArray() ? at(name).buffer.address() : at(name).value;
  });
}

std::vector<u8> Trial::primaryOutput() const {
  return hasPrimaryOutput_ ? message_.output(0).contents() : std::vector<u8>();
}

// The offset is in bytes, so 8 means word 2. Ask for outputs only: any other argument has offset 0
// and would give the first word.
u32 Trial::output(std::string_view name) const { return message_.output(0).get<u32>(at(name).offset / 4); }

// Every parameter of a wrapper is an integer or a pointer, and on the machines that run the tests each of those takes
// one register or stack word. So one signature of many words can call them all.
Result Trial::callDirectly() const {
  // A method may take up to 40 words. Those left over are zero, and the wrapper does not look at
  // them.
  std::array<std::uintptr_t, 40> words{};
  auto next = words.begin();
  for (const Argument& argument : arguments_) {
    // Pairs and outputs go by address, and an array is followed by its count, which is the order
    // of the wrappers' parameters.
    if (argument.kind != Parameter::kScalar) *next++ = argument.buffer.address();
    if (argument.kind == Parameter::kScalar || argument.isArray()) *next++ = static_cast<u32>(argument.value);
  }
  void* wrapper = dlsym(RTLD_DEFAULT, method_.exportedName().c_str());
  if (!wrapper) unknown(method_.exportedName());
  return std::apply([&](auto... word) { return reinterpret_cast<Result (*)(decltype(word)...)>(wrapper)(word...); },
                    words);
}

}  // namespace test
