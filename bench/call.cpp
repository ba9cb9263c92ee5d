// Usage: bench_call ID same|copy [EDITS]
// Sends one method's valid call, with the two halves of each in/out array in the same buffer or in two.
// scripts/bench runs this under callgrind, and counts what the entry does inside measuredCall().
#include <cstdlib>

#include "platform/vision/bitwise.h"
#include "platform/vision/products.h"
#include "platform/vision/pyramids.h"
#include "platform/vision/search_trees.h"
#include "tests/support/trial.h"

// Empty vision functions, which take the place of the stand-in's.
s32 zdrDotProductu8(const u8*, const u8*, u32) { return 0; }
void zdrDotProductNorm36x4s8(const s8*, u32, const s8*, const s8*, const s8*, const s8*, const u32*, u32*) {}
s32 zdrBitwiseNotu8(const u8*, u32, u32, u32, u8*, u32) { return 0; }
s32 zdrPyramidCreateu8_v2(const u8*, u32, u32, u32, u32, zdrLevelImageStrided*) { return 0; }
s32 zdrKDTreeQuery36s8f32(u32, const s8*, u32, u32, u32, u32, const u8*, u32*, u32*, u32*) { return 0; }

extern "C" bool measuredCall(const host::Message& message);
[[gnu::noinline]] bool measuredCall(const host::Message& message) { return message.send() == RESULT_OK; }

int main(int argc, char** argv) {
  if (argc < 3) return EXIT_FAILURE;
  test::Trial trial(static_cast<u32>(std::atoi(argv[1])), argc > 3 ? argv[3] : "");
  if (std::string_view(argv[2]) == "same") {
    for (const test::Trial::Argument& array : trial.arguments()) {
      for (ArgumentEntry& entry : trial.message().entries) {
        if (entry.address == array.initialContents.address()) entry.address = array.buffer.address();
      }
    }
  }
  // The first call settles the dynamic linking.
  return trial.send() == RESULT_OK && measuredCall(trial.message()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
