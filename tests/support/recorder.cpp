/*
 * Takes over the log and the vision script, and sorts what arrives into calls, reports and
 * messages, with a mark for each in `events` that keeps the order between them.
 */
#include "tests/support/recorder.h"

#include "zindaradsp/housekeeping.h"

namespace test {

Recorder::Recorder() {
  host::support().log = [this](const host::LogMessage& message) {
    messages.push_back(message);
    events.push_back(message.text);
  };
  host::scriptVision([this](const host::VisionCall& call) {
    if (call.function == "zdr_err_printf") {
      reports.push_back({call.pointer<const char>(0), static_cast<s32>(call.word(1))});
      events.emplace_back("report");
      return 0;
    }
    calls.push_back(call);
    events.emplace_back(call.function);
    return respond ? respond(call) : 0;
  });
}

Recorder::~Recorder() {
  // Goes first, while both hooks still lead here, so that whatever the probe causes is cleared
  // with the rest.
  repeat(0);
  host::scriptVision({});
  host::support() = {};
}

void Recorder::repeat(u32 loops) {
  zindaradsp_probeK3Time(0, loops, nullptr);
  clear();
}

void Recorder::clear() {
  calls.clear();
  reports.clear();
  messages.clear();
  events.clear();
}

}  // namespace test
