#include "tests/support/heap.h"

#include <cstdlib>

using test::gHeap;

// The linker's names for what stands in for malloc and free.
extern "C" void* __wrap_malloc(std::size_t size);
extern "C" void __wrap_free(void* block);

void* __wrap_malloc(std::size_t size) {
  // A heap may answer an empty request with null, and the library must cope with one that does.
  if (++gHeap.requests == gHeap.failingAt || size == 0) return nullptr;
  void* block = std::malloc(size);
  if (block) ++gHeap.live;
  return block;
}

void __wrap_free(void* block) {
  if (block) --gHeap.live;
  std::free(block);
}
