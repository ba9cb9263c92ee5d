// Holds every method to its contract in contracts/, through the entry and through its exported wrapper.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/recorder.h"
#include "tests/support/trial.h"

namespace test {
namespace {

// A remote call goes through Trial::send and leaves its results in the message's buffers, while a
// direct call writes to the caller's own variables. That is why the checks below differ by road.
enum class Road { kRemote, kDirect };

// The top bit is set, so the vision function returns a negative number, and the call itself must
// still give RESULT_OK. The four bytes differ, so a shortened or reordered copy shows.
constexpr u32 kVisionResult = 0x80C1C2C3;
constexpr u32 kUntouchedWord = Trial::kUntouched * 0x01010101U;

// Some edits make a call that cannot be sent as a message, and those are tried on the direct road
// alone.
std::vector<Road> roadsOf(const Trial& trial) {
  return trial.canSend() ? std::vector{Road::kRemote, Road::kDirect} : std::vector{Road::kDirect};
}

Result travel(const Trial& trial, Road road) { return road == Road::kRemote ? trial.send() : trial.callDirectly(); }

std::string describe(const std::string& edits, Road road) {
  return (road == Road::kRemote ? "remote call with: " : "direct call with: ") + edits;
}

// Holds for an empty vector as well, so methods without a primary output pass it.
bool isUntouched(const std::vector<u8>& bytes) {
  return std::ranges::all_of(bytes, [](u8 byte) { return byte == Trial::kUntouched; });
}

// The parameters that a case edits.
std::set<std::string> namesIn(const std::string& edits) {
  std::set<std::string> names;
  for (const std::string& edit : split(edits)) {
    const std::string name = split(edit, "!=+-[").at(0);
    // An array and its length count as one parameter: "srcLen+=3" and "src" both yield "src".
    // RefusesAtTheRightCheck relies on this to tell whether two cases touch each other.
    names.insert(name.ends_with("Len") ? name.substr(0, name.size() - 3) : name);
  }
  return names;
}

// The vision function's arguments, after the replacements that follow "=>" in a case.
Words expectedArguments(const Contract& method, const std::string& replacements) {
  Words arguments = method.arguments;
  for (const std::string& replacement : split(replacements)) {
    const Words sides = split(replacement, "=");
    // A replacement must name an argument of the contract, so a misspelt one fails instead of
    // changing nothing.
    EXPECT_NE(std::ranges::count(method.arguments, sides.at(0)), 0) << replacement;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      // Compares with the contract's list and not with the edited copy, so replacements do not
      // chain: after "a=b b=c" the former a is b, not c.
      if (method.arguments[i] == sides[0]) arguments[i] = sides.at(1);
    }
  }
  return arguments;
}

// Plays the vision function: compares its arguments, and fills each output with a pattern of its own. Leaves in
// `primaryOutput` what the caller should then receive.
void playVision(const Trial& trial, const Words& arguments, const host::VisionCall& call,
                std::vector<u8>& primaryOutput) {
  // A fatal assertion leaves this function, so the loop below cannot index past the recorded
  // arguments.
  ASSERT_EQ(call.arguments.size(), arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Trial::Argument* output = trial.find(arguments[i]);
    if (output && output->isOutput() && !output->null) {
      const std::span variable(call.pointer<u8>(i), output->size);
      // Before anything is written, the memory behind the pointer must hold the same bytes as the
      // trial's buffer for this output.
      EXPECT_TRUE(std::ranges::equal(variable, output->buffer.bytes())) << output->name << " starts out wrong";
      for (u32 byte = 0; byte < output->size; ++byte) {
        // The pattern depends on the offset in the primary output: a word at offset 4 gets 5, 6,
        // 7, 8. Two outputs that were swapped would therefore be noticed.
        variable[byte] = primaryOutput[output->offset + byte] = static_cast<u8>(output->offset + byte + 1);
      }
    } else if (arguments[i] != "_") {
      EXPECT_EQ(call.arguments[i], trial.evaluate(arguments[i])) << "argument " << i << ", " << arguments[i];
    }
  }
}

// Runs once for each method id and takes all its expectations from that method's contract. The
// helpers build a fresh Trial for each road, because a call writes to its buffers, and they share
// one recorder, which has to be reset before each call whose events are checked.
class Method : public testing::TestWithParam<u32> {
 protected:
  // A case reads "edits => replacements": the edits change the call, and the replacements change
  // what the vision function should then receive. Without an arrow, find gives npos, substr keeps
  // the whole text as edits, and the contract's own arguments are expected.
  void expectAccepted(const std::string& text, u32 misalignment = 0) {
    const std::size_t arrow = text.find("=>");
    const std::string edits = text.substr(0, arrow);
    const Words arguments = expectedArguments(method_, arrow == std::string::npos ? "" : text.substr(arrow + 2));
    for (const Road road : roadsOf(Trial(method_, edits))) {
      SCOPED_TRACE(describe(edits, road));
      expectAccepted(Trial(method_, edits, misalignment), road, arguments);
    }
  }

  void expectAccepted(const Trial& trial, Road road, const Words& arguments) {
    // The exact event list below has no room for clock readings or repeated runs.
    recorder_.repeat(0);
    // A method without a vision function has no arguments or trace to compare, so only its result
    // counts.
    if (method_.function.empty()) {
      EXPECT_EQ(travel(trial, road), RESULT_OK);
      return;
    }

    // Starts from the bytes as they are before the call, so whatever belongs to no output or
    // status must come back unchanged. Outputs are expected as 0 until playVision writes its
    // pattern, and status words as the vision result.
    std::vector<u8> primaryOutput = trial.primaryOutput();
    for (const Trial::Argument& argument : trial.arguments()) {
      if (argument.isOutput()) std::fill_n(&primaryOutput[argument.offset], argument.size, 0);
      if (argument.isStatus()) std::memcpy(&primaryOutput[argument.offset], &kVisionResult, sizeof kVisionResult);
    }
    recorder_.respond = [&](const host::VisionCall& call) {
      playVision(trial, arguments, call, primaryOutput);
      return static_cast<s32>(kVisionResult);
    };
    const Result result = travel(trial, road);
    // The lambda refers to local variables of this function, so it must be gone before they are.
    recorder_.respond = nullptr;

    ASSERT_EQ(result, RESULT_OK) << "line " << (recorder_.reports.empty() ? 0 : recorder_.reports[0].line);
    // Fatal, because the next line indexes the first two messages.
    ASSERT_EQ(recorder_.events, (Words{"Entering " + method_.logName, method_.function, "Leaving " + method_.logName}));
    EXPECT_EQ(recorder_.messages[0].line, recorder_.messages[1].line);
    if (road == Road::kRemote) {
      EXPECT_EQ(trial.primaryOutput(), primaryOutput);
    }
    for (const Trial::Argument& argument : trial.arguments()) {
      // On the remote road the status words were already compared as part of the primary output. A
      // null status has no word to read.
      if (road == Road::kRemote || !argument.isStatus() || argument.null) continue;
      EXPECT_EQ(argument.buffer.get<u32>(0), kVisionResult);
    }
  }

  // Returns the line that was reported, or 0.
  s32 expectRefused(const Check& check, const std::string& edits) {
    // Both roads must be refused with the same code, and the line kept is that of the last road
    // tried. It stays 0 for a check that reports nothing, which lets callers compare lines without
    // a special case.
    s32 line = 0;
    for (const Road road : roadsOf(Trial(method_, edits))) {
      SCOPED_TRACE(describe(edits, road));
      const Trial trial(method_, edits);
      // Forgets the previous road, so that the report count below belongs to this call.
      recorder_.clear();
      EXPECT_EQ(travel(trial, road), check.code);
      // An always-on message may come first, but a refused call is not traced and reaches no vision function.
      EXPECT_TRUE(
          std::ranges::none_of(recorder_.events, [](const auto& event) { return event.starts_with("Entering"); }));
      EXPECT_TRUE(recorder_.calls.empty());
      EXPECT_TRUE(isUntouched(trial.primaryOutput()));
      EXPECT_EQ(recorder_.reports.size(), check.reported ? 1U : 0U);
      for (const Recorder::Report& report : recorder_.reports) {
        EXPECT_EQ(report.name, method_.exportedName());
        line = report.line;
      }
      for (const Trial::Argument& argument : trial.arguments()) {
        if (road == Road::kRemote || !argument.isStatus() || argument.null) continue;
        // A preset status is set to STATUS_FAILED before the checks, so it must show that even
        // after a refusal. Other status words must still hold their filler bytes.
        EXPECT_EQ(argument.buffer.get<u32>(0), argument.kind == Parameter::kPreset ? STATUS_FAILED : kUntouchedWord);
      }
    }
    return line;
  }

  // Damages a copy of a valid message and sends it. The event list must be empty, not even holding
  // a report, which shows that the call was turned away before its wrapper ran.
  void expectMalformed(const std::string& fault, const std::function<void(host::Message&)>& damage) {
    SCOPED_TRACE(fault);
    Trial trial(method_);
    host::Message message = trial.message();
    damage(message);
    recorder_.clear();
    EXPECT_EQ(message.send(), RESULT_BAD_ARGUMENTS);
    EXPECT_EQ(recorder_.events, Words{});
    EXPECT_TRUE(isUntouched(trial.primaryOutput()));
  }

  // A flat layout fixes the number of buffers, but a nested one ignores those that it does not need.
  void expectSurplusHandled(const std::string& surplus, const std::function<void(host::Message&)>& add) {
    // Without nested parameters the surplus makes the call malformed. With at least one, the same
    // message must be accepted and yield the usual arguments.
    if (std::ranges::none_of(method_.parameters, &Parameter::isNested)) return expectMalformed(surplus, add);
    Trial trial(method_);
    // Changes the trial's own message, since expectAccepted sends the trial itself.
    add(trial.message());
    SCOPED_TRACE(surplus);
    expectAccepted(trial, Road::kRemote, method_.arguments);
  }

  const Contract& method_ = contract(GetParam());
  Recorder recorder_;
};

TEST_P(Method, ForwardsValidCalls) {
  expectAccepted("");
  // The second pass shifts the trial's data by a misalignment of 1, and the outcome must be the
  // same.
  expectAccepted("", 1);
  for (const std::string& text : method_.accepted) expectAccepted(text);

  // A null status word is skipped, unless the method is one of those that refuse it.
  for (const Parameter& parameter : method_.parameters) {
    const auto refusesNull = [&](const Check& check) {
      // Looks for a case that consists of nothing but this null. A null combined with other edits
      // does not count as refusing it.
      return std::ranges::any_of(check.cases,
                                 [&](const auto& edits) { return split(edits) == Words{"!" + parameter.name}; });
    };
    if (parameter.isStatus() && std::ranges::none_of(method_.checks, refusesNull)) expectAccepted("!" + parameter.name);
  }
}

// Uses the reported source line as the identity of a check. Each reported check must have a line
// of its own, all its cases must report that line, and a call with two faults must report the line
// of the earlier check.
TEST_P(Method, RefusesAtTheRightCheck) {
  std::set<s32> lines;
  for (std::size_t i = 0; i < method_.checks.size(); ++i) {
    const Check& check = method_.checks[i];
    const std::string& first = check.cases.at(0);
    const s32 line = expectRefused(check, first);
    // The insertion fails when the line is already in the set, that is, when an earlier check
    // reported it.
    EXPECT_TRUE(!check.reported || lines.insert(line).second) << first << " reports the line of an earlier check";
    for (std::size_t k = 1; k < check.cases.size(); ++k) {
      EXPECT_EQ(expectRefused(check, check.cases[k]), line)
          << check.cases[k] << " does not report the line of " << first;
    }

    if (i + 1 == method_.checks.size()) break;
    const std::string& next = method_.checks[i + 1].cases.at(0);
    // Both faults can stand in one call only if they edit different parameters; otherwise the
    // second edit could undo or alter the first. For checks that report nothing both lines are 0,
    // so only the result code can tell the order.
    if (std::ranges::none_of(namesIn(next), [&](const auto& name) { return namesIn(first).contains(name); })) {
      EXPECT_EQ(expectRefused(check, first + " " + next), line) << first << " is not checked before " << next;
    }
  }
}

// Starts from a valid message and breaks one thing at a time. The counts in the call word and the
// list of entries are changed together, so the stub sees a consistent call with the wrong shape
// rather than a word that disagrees with its entries.
TEST_P(Method, StubRefusesMalformedCalls) {
  const host::Message valid = Trial(method_).message();
  const u32 inputs = ZDR_CALL_INPUTS(valid.word);
  const u32 outputs = ZDR_CALL_OUTPUTS(valid.word);
  // One unit of each count in its place in the call word, to be added or subtracted.
  constexpr u32 kOneInput = ZDR_CALL_WORD(0U, 1U, 0U);
  constexpr u32 kOneOutput = ZDR_CALL_WORD(0U, 0U, 1U);

  expectMalformed("an output handle", [](host::Message& message) { message.word |= 0x01; });
  expectMalformed("an input handle", [](host::Message& message) { message.word |= 0x10; });
  if (inputs != 0) {
    expectMalformed("an input too few", [&](host::Message& message) {
      message.word -= kOneInput;
      // Inputs come before outputs in the entries, so the last input is at inputs - 1.
      message.entries.erase(message.entries.begin() + static_cast<int>(inputs) - 1);
    });
  }
  if (outputs != 0) {
    expectMalformed("an output too few", [](host::Message& message) {
      message.word -= kOneOutput;
      message.entries.pop_back();
    });
  }
  expectSurplusHandled("an input too many", [&](host::Message& message) {
    message.word += kOneInput;
    // The empty buffer goes in at the same index as the new entry, which keeps the buffers and
    // entries behind it in step. A surplus output is appended at the end, where nothing shifts.
    message.buffers.emplace(message.buffers.begin() + static_cast<int>(inputs));
    message.entries.insert(message.entries.begin() + static_cast<int>(inputs), ArgumentEntry{});
  });
  expectSurplusHandled("an output too many", [](host::Message& message) {
    message.word += kOneOutput;
    message.entries.emplace_back();
  });

  // The stub reads the primary input and writes the primary output itself, so neither may be null; nor may the input
  // part of an in/out array, which it copies.
  if (inputs != 0)
    expectMalformed("a null primary input", [](host::Message& message) { message.entries[0].address = 0; });
  if (!Trial(method_).primaryOutput().empty()) {
    // The first entry behind the inputs is the primary output.
    expectMalformed("a null primary output", [&](host::Message& message) { message.entries[inputs].address = 0; });
  }
  Trial plain(method_);
  for (const Trial::Argument& argument : plain.arguments()) {
    // An empty input part is left out, because a null address is accepted when there is nothing to
    // copy.
    if (argument.kind != Parameter::kInOut || argument.initialContents.size() == 0) continue;
    const std::size_t entry = plain.message().indexOf(argument.initialContents);
    expectMalformed("a null input part of " + argument.name,
                    [&](host::Message& message) { message.entries.at(entry).address = 0; });
  }

  // Every buffer of the valid call, the primary ones included, is exactly as long as it has to be.
  for (std::size_t i = 0; i < valid.entries.size(); ++i) {
    // A length of 0 cannot be made a byte shorter; the unsigned value would wrap to a huge one.
    if (valid.entries[i].length == 0) continue;
    expectMalformed("entry " + std::to_string(i) + " a byte short",
                    [&](host::Message& message) { --message.entries[i].length; });
  }
}

// Every id, so that a method without a contract fails.
INSTANTIATE_TEST_SUITE_P(All, Method, testing::Range(0U, ZDR_METHOD_COUNT),
                         [](const auto& id) { return std::to_string(id.param) + "_" + contract(id.param).name; });

}  // namespace
}  // namespace test
