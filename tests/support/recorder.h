// Watches everything that the library does to its platform, for as long as it lives. For one thread.
#pragma once

#include <string>
#include <vector>

#include "host/support.h"
#include "host/vision.h"

namespace test {

class Recorder {
 public:
  struct Report {
    std::string name;
    s32 line;
  };

  Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder();  // also switches profiling off

  // Sends the timing probe, and forgets what was recorded so far.
  void repeat(u32 loops);
  void clear();

  host::VisionScript respond;  // what a vision function does; by default it returns 0

  std::vector<host::VisionCall> calls;
  std::vector<Report> reports;
  std::vector<host::LogMessage> messages;
  std::vector<std::string> events;  // all three in order: the function's name, "report", or the message's text
};

}  // namespace test
