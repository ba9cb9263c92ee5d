// Usage: bench_call ID [EDITS]
// Sends one method's valid call and prints how often the library allocated. scripts/bench runs this under callgrind,
// which counts inside measuredCall() alone.
#include <cstdio>
#include <cstdlib>

#include "platform/vision/bitwise.h"
#include "platform/vision/products.h"
#include "tests/support/heap.h"
#include "tests/support/trial.h"

// Empty vision functions, which take the place of the stand-in's.
s32 zdrDotProductu8(const u8*, const u8*, u32) { return 0; }
s32 zdrBitwiseNotu8(const u8*, u32, u32, u32, u8*, u32) { return 0; }

extern "C" Result measuredCall(u32 word, const ArgumentEntry* entries);
[[gnu::noinline]] Result measuredCall(u32 word, const ArgumentEntry* entries) {
  return zindaradsp_skel_invoke(word, entries);
}

int main(int argc, char** argv) {
  if (argc < 2) return EXIT_FAILURE;
  test::Trial trial(static_cast<u32>(std::atoi(argv[1])), argc > 2 ? argv[2] : "");
  if (trial.send() != RESULT_OK) return EXIT_FAILURE;  // and settles the dynamic linking

  const long before = test::gHeap.requests;
  if (measuredCall(trial.message().word, trial.message().entries.data()) != RESULT_OK) return EXIT_FAILURE;
  std::printf("%ld\n", test::gHeap.requests - before);
}
