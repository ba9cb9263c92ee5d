// One call of a method: the valid call of its contract, with some edits.
#pragma once

#include <array>
#include <map>
#include <set>

#include "host/remote.h"
#include "tests/support/contract.h"
#include "tests/support/live_object.h"

namespace test {

class Trial {
 public:
  // What the primary output and a direct caller's status word hold before the call.
  static constexpr u8 kUntouched = 0xEE;

  struct Argument : Parameter {
    u64 value = 0;  // or the count of an array
    bool null = false;
    std::map<u32, u64> elements;

    host::Buffer buffer;           // what the wrapper works on; for an output, a direct caller's variable
    host::Buffer initialContents;  // the input half of an in/out array
    u32 offset = 0;                // of an output, in the primary output

    // A nested array. `buffer` holds the records that a direct caller passes.
    std::map<u32, std::array<u32, 7>> records;  // the words of each, less its addresses
    std::set<u32> nullRecords;
    std::vector<host::Buffer> parts;  // what the records point to, in order
    std::vector<u32> partLengths;
    host::Buffer wire;    // the records as they travel
    host::Buffer shapes;  // where the shapes of an output pyramid come back
  };

  explicit Trial(const Contract& method, std::string_view edits = "", u32 misalignment = 0);
  explicit Trial(u32 id, std::string_view edits = "") : Trial(contract(id), edits) {}

  const Contract& method() const { return method_; }
  const std::vector<Argument>& arguments() const { return arguments_; }
  const Argument* find(std::string_view name) const;
  const host::Buffer& buffer(std::string_view name) const { return at(name).buffer; }

  u32 liveHandle() const { return object_->handle(); }  // whatever the edits made of the argument

  // The name of an array stands for its address.
  u64 evaluate(std::string_view expression) const;

  // Through the entry. That road has no null outputs and no arrays beyond 4 GiB.
  bool canSend() const { return canSend_; }
  host::Message& message() { return message_; }
  Result send() const { return message_.send(); }
  std::vector<u8> primaryOutput() const;
  u32 output(std::string_view name) const;  // a 32-bit output, from the primary output

  // Through the exported wrapper.
  Result callDirectly() const;

 private:
  const Argument& at(std::string_view name) const;
  Argument& at(std::string_view name);
  u64 initialValue(const Parameter& parameter) const;
  void edit(const std::string& text);
  void allocate(Argument& argument, u32 misalignment);
  void nest(Argument& argument, u32 misalignment);
  void marshal(u32 misalignment);

  const Contract& method_;
  std::vector<Argument> arguments_;
  host::Message message_;
  bool hasPrimaryOutput_ = false;
  bool canSend_ = true;
  std::shared_ptr<const LiveObject> object_;
};

}  // namespace test
