// The methods as tests/contracts/ describes them. Its README gives the format.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace test {

using Words = std::vector<std::string>;

Words split(std::string_view text, std::string_view separators = " ");

// The low `size` bytes of a value, extended to 32 bits.
u32 narrowed(u64 value, u32 size, bool isSigned);

// Names are looked up through `valueOf`. A bare name keeps all its 64 bits; any other result is cut to 32.
u64 evaluate(std::string_view expression, const std::function<u64(const std::string&)>& valueOf);

struct Parameter {
  enum Kind { kScalar, kPair, kIn, kOut, kInOut, kWord, kStatus, kPreset };

  std::string name;
  Kind kind = kScalar;
  u32 size = 4;  // of the value, or of one element
  bool isSigned = false;
  std::string initial;  // expression for the value or the count
  // For each word of a nested array's record: the size of the elements that it is the address of, or 0 for a value.
  std::vector<u32> nesting;

  bool isNested() const { return !nesting.empty(); }
  bool isArray() const { return kind == kIn || kind == kOut || kind == kInOut; }
  bool isOutput() const { return kind == kWord || isStatus(); }
  bool isStatus() const { return kind == kStatus || kind == kPreset; }
};

struct Check {
  Result code;
  bool reported;
  Words cases;
};

struct Contract {
  u32 id = 0;
  std::string name;
  std::string function;  // empty if the method is not traced
  std::string logName;
  std::vector<Parameter> parameters;
  std::string setup;
  Words arguments;
  std::vector<Check> checks;
  Words accepted;
  u32 creator = 0;  // with `releaser`, the methods that keep the object behind `handle`; 0 if there is none
  u32 releaser = 0;

  std::string exportedName() const { return "zindaradsp_" + name; }
  // Which of the vision function's arguments carries `argument`.
  std::size_t argumentIndex(std::string_view argument) const {
    return static_cast<std::size_t>(std::ranges::find(arguments, argument) - arguments.begin());
  }
};

// In id order.
const std::vector<Contract>& contracts();
const Contract& contract(u32 id);

}  // namespace test
