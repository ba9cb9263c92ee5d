#include "tests/support/live_object.h"

#include <utility>

#include "host/support.h"
#include "host/vision.h"
#include "tests/support/trial.h"

namespace test {
namespace {

void sendUnseen(const host::Message& message, const host::VisionScript& script) {
  const auto stopped = [] { return u64{0}; };  // so that the profiling totals stay as they are
  const host::VisionScript watching = host::scriptVision(script);
  const host::Support support = std::exchange(host::support(), {[](const host::LogMessage&) {}, stopped, stopped});
  message.send();
  host::support() = support;
  host::scriptVision(watching);
}

}  // namespace

LiveObject::LiveObject(u32 creator, u32 releaser) : releaser_(releaser) {
  sendUnseen(Trial(creator).message(), [&](const host::VisionCall& call) {
    if (call.function == contract(creator).function) *call.pointer<u32>(call.arguments.size() - 1) = handle_;
    return 0;
  });
}

// Not a trial, which would bring an object of its own.
LiveObject::~LiveObject() {
  host::Call release(releaser_);
  release.slot(handle_);
  if (contract(releaser_).parameters.back().isStatus()) release.result();
  sendUnseen(release.message(), [](const host::VisionCall&) { return 0; });
}

}  // namespace test
