// The library's heap, in programs that link zdr_metered.
#pragma once

#include <atomic>

namespace test {

struct Heap {
  std::atomic<long> requests;   // calls of malloc so far
  std::atomic<long> live;       // blocks not freed yet
  std::atomic<long> failingAt;  // the request that gets null; 0 for none

  // Makes the `nth` request from now fail, counting from 1.
  void failRequest(long nth) { failingAt = requests + nth; }
  void failNone() { failingAt = 0; }
};

inline Heap gHeap;

}  // namespace test
