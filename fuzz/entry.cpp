// Sends sequences of hostile calls to the entry. Each starts as the valid call of some method, so that it can get past
// that method's checks, and is then changed in two ways: argument by argument, and as raw words and buffers.
//
// The one thing it keeps to is what the remote-call runtime guarantees: there are as many entries as the call word
// says, and each describes real memory.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "host/support.h"
#include "host/vision.h"
#include "tests/support/heap.h"
#include "tests/support/trial.h"
#include "zindaradsp.h"

namespace {

using host::Buffer;
using host::Message;
using test::gHeap;
using test::Parameter;
using test::Trial;

constexpr u32 kMostCalls = 8;
constexpr u32 kMostRepeats = 3;
constexpr u32 kLongestArray = 2048;
constexpr u32 kMostRecords = 8;

void require(bool condition, const char* otherwise) {
  if (condition) return;
  std::fprintf(stderr, "FAULT: %s\n", otherwise);
  std::abort();
}

// Shows at exit how far the run got.
struct Reach {
  std::set<u32> accepted;
  ~Reach() { std::fprintf(stderr, "%zu of %u methods accepted a call\n", accepted.size(), ZDR_METHOD_COUNT); }
} gReach;

// The vision functions that create, use or release an object, and the kind of object. A kind is named by its release
// method, which serves both kinds of region-detector context.
struct ObjectFunction {
  enum Role { kCreate, kUse, kRelease } role;
  u32 kind;
  std::size_t handle;  // the argument that holds it
};

const std::map<std::string, ObjectFunction, std::less<>>& objectFunctions() {
  static const auto functions = [] {
    std::map<std::string, ObjectFunction, std::less<>> map;
    for (const test::Contract& method : test::contracts()) {
      if (method.creator == 0) continue;
      const std::size_t handle = method.argumentIndex("handle");
      const bool releases = method.id == method.releaser;
      map[method.function] = {releases ? ObjectFunction::kRelease : ObjectFunction::kUse, method.releaser, handle};
      const test::Contract& creator = test::contract(method.creator);
      map[creator.function] = {ObjectFunction::kCreate, method.releaser, creator.arguments.size() - 1};
    }
    return map;
  }();
  return functions;
}

std::span<u8> bytesOf(const ArgumentEntry& entry) { return {zdr::toPointer<u8>(entry.address), entry.length}; }

// The method that a raw call names, if any.
const test::Contract* methodOf(const Message& message) {
  u32 id = ZDR_CALL_NUMBER(message.word);
  if (id == ZDR_EXTENDED_METHOD) {
    if (ZDR_CALL_INPUTS(message.word) == 0 || message.entries[0].length < sizeof id) return nullptr;
    std::memcpy(&id, bytesOf(message.entries[0]).data(), sizeof id);
  }
  return id < ZDR_METHOD_COUNT ? &test::contract(id) : nullptr;
}

// Empty if there is none, or if it shares memory with a buffer that even a refused call may write.
std::span<u8> primaryOutputOf(const Message& message, const test::Contract* method) {
  if (!method || ZDR_CALL_OUTPUTS(message.word) == 0) return {};
  if (std::ranges::none_of(method->parameters, &Parameter::isOutput)) return {};
  const ArgumentEntry& output = message.entries[ZDR_CALL_INPUTS(message.word)];
  const auto overlaps = [&](const ArgumentEntry& other) {
    return &other != &output && other.address < output.address + output.length &&
           output.address < other.address + other.length;
  };
  return std::ranges::any_of(message.entries, overlaps) ? std::span<u8>() : bytesOf(output);
}

class Session {
 public:
  Session(const u8* data, std::size_t size) : input_(data, size) {
    host::support() = {[](const host::LogMessage&) {}, [this] { return ++clock_; }, [this] { return ++clock_; }};
    host::scriptVision([this](const host::VisionCall& call) { return playVision(call); });
  }

  void run() {
    for (u32 i = 0; i < kMostCalls && input_.remaining_bytes() != 0; ++i) {
      const test::Contract& method = test::contract(upTo(ZDR_METHOD_COUNT - 1));
      const std::string edits = editArguments(method);
      Trial& trial = trials_.emplace_back(method, edits, upTo(7));
      if (method.creator != 0) live_[handles_.emplace_back(trial.liveHandle())] = method.releaser;
      damage(trial.message());
      send(trial.message());
    }

    current_ = nullptr;
    for (const u32 handle : handles_) {
      zindaradsp_zdrMserReleaseQ(handle);
      zindaradsp_zdrKDTreeDestroy36s8f32Q(handle, nullptr);
      zindaradsp_zdrHOGDeInitQ(handle);
    }
    trials_.clear();
    require(gHeap.live == 0, "the library leaked");
  }

 private:
  u32 upTo(std::size_t most) { return input_.ConsumeIntegralInRange<u32>(0, static_cast<u32>(most)); }

  // Small numbers, numbers around a power of two, and handles matter more than their share of 32 bits.
  u32 anyWord() {
    switch (upTo(3)) {
      case 0: return upTo(255);
      case 1: return static_cast<u32>(u64{1} << upTo(32)) + upTo(4) - 2;
      case 2: return handles_.empty() ? 0 : handles_[upTo(handles_.size() - 1)];
      default: return upTo(UINT32_MAX);
    }
  }

  // An array keeps a buffer of exactly its count.
  std::string editArguments(const test::Contract& method) {
    std::string edits;
    for (u32 left = method.parameters.empty() ? 0 : upTo(15); left != 0; --left) {
      const Parameter& parameter = method.parameters[upTo(method.parameters.size() - 1)];
      if (parameter.kind == Parameter::kScalar) {
        edits += " " + parameter.name + "=" + std::to_string(anyWord());
      } else if (parameter.isArray()) {
        const u32 count = anyWord() % (parameter.isNested() ? kMostRecords : kLongestArray);
        edits += " " + parameter.name + "Len=" + std::to_string(count);
      }
    }
    return edits;
  }

  void damage(Message& message) {
    std::vector<ArgumentEntry>& entries = message.entries;
    for (u32 left = upTo(7); left != 0; --left) {
      if (entries.empty() || upTo(7) == 0) {
        message.word = input_.ConsumeBool() ? upTo(UINT32_MAX) : message.word ^ 1U << upTo(31);
        entries.resize(ZDR_CALL_INPUTS(message.word) + ZDR_CALL_OUTPUTS(message.word));
        continue;
      }
      damage(entries[upTo(entries.size() - 1)], message);
    }
    entries.shrink_to_fit();  // so that the sanitizer sees an entry too many being read
  }

  void damage(ArgumentEntry& entry, Message& message) {
    const std::span<u8> bytes = bytesOf(entry);
    switch (upTo(3)) {
      case 0: {  // any contents
        if (bytes.size() < sizeof(u32)) return;
        const u32 word = anyWord();
        std::memcpy(&bytes[sizeof word * upTo(bytes.size() / sizeof word - 1)], &word, sizeof word);
        return;
      }
      case 1: {  // any length and alignment
        const u32 size = anyWord() % (4 * kLongestArray);
        const Buffer& buffer = message.buffers.emplace_back(size, upTo(7));
        std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), size), buffer.bytes().begin());
        entry = {buffer.address(), size};
        return;
      }
      case 2: {  // part of another buffer
        const ArgumentEntry other = message.entries[upTo(message.entries.size() - 1)];
        const u32 offset = upTo(other.length);
        entry = {other.address + offset, other.length - offset};
        return;
      }
      default: entry = {};
    }
  }

  void send(const Message& message) {
    current_ = methodOf(message);
    const std::span<u8> output = primaryOutputOf(message, current_);
    const std::vector<u8> before(output.begin(), output.end());

    zindaradsp_probeK3Time(1, upTo(kMostRepeats), nullptr);
    gHeap.failRequest(upTo(7));
    const Result result = message.send();
    gHeap.failNone();
    zindaradsp_probeK3Time(1, 0, nullptr);  // the call may itself have been a probe, with any repeat count

    require(result == RESULT_OK || std::ranges::equal(output, before), "a refused call changed the primary output");
    if (result == RESULT_OK) gReach.accepted.insert(current_->id);
  }

  // Looks at the handles that get this far, fills the output words and creates objects. Every vision call comes here,
  // the releases of a repeated or failed create and those of the last clean-up too.
  s32 playVision(const host::VisionCall& call) {
    const auto object = objectFunctions().find(call.function);
    if (object != objectFunctions().end() && object->second.role != ObjectFunction::kCreate) {
      const auto live = live_.find(call.word(object->second.handle));
      require(live != live_.end() && live->second == object->second.kind,
              "a vision function received a handle that is not live for its kind");
      if (object->second.role == ObjectFunction::kRelease) live_.erase(live);
    }
    if (!current_ || call.function != current_->function) return 0;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
      const std::string& name = current_->arguments.at(i);
      const auto parameter = std::ranges::find(current_->parameters, name, &Parameter::name);
      if (parameter != current_->parameters.end() && parameter->isOutput() && call.arguments[i] != 0) {
        std::memset(call.pointer<u8>(i), 0x5A, parameter->size);
      }
    }
    if (object != objectFunctions().end() && object->second.role == ObjectFunction::kCreate && input_.ConsumeBool()) {
      const u32 handle = handles_.emplace_back(static_cast<u32>(8 * (handles_.size() + 1)));
      *call.pointer<u32>(object->second.handle) = handle;
      live_[handle] = object->second.kind;
    }
    return static_cast<s32>(anyWord());
  }

  FuzzedDataProvider input_;
  std::deque<Trial> trials_;  // kept to the end, and their objects with them
  std::vector<u32> handles_;  // every one that was ever handed out
  std::map<u32, u32> live_;   // the kind of each object that the vision library has now
  const test::Contract* current_ = nullptr;
  u64 clock_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size);
int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
  Session(data, size).run();
  return 0;
}
