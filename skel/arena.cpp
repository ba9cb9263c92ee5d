/*
 * Chains malloc blocks through a small header at the front of each, so that one pointer to the
 * newest block is enough to find and free them all. allocate() in the header asks addBlock() for
 * raw bytes, and the destructor walks the chain from the newest block back to the oldest. The
 * elements are released as plain memory, with no destructor run for them.
 */
#include "skel/arena.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace zdr {

// std::exchange reads newest_->previous and stores it in newest_ before std::free gets the old
// pointer, so a header is never read after its block is gone. With blocks A then B, B is freed
// first, then A, whose previous is null and ends the loop. An arena that allocated nothing skips
// the loop.
skel_arena::~skel_arena() {
  while (newest_) std::free(std::exchange(newest_, newest_->previous));
}

// Returns the first byte after the header, or null when malloc fails. The memory is not cleared.
// The size must leave room for the header in a size_t, which allocate() ensures by taking its
// count as a u8.
void* skel_arena::addBlock(std::size_t size) {
  // One malloc holds both header and elements, so a single free releases them together. For 3
  // elements of 4 bytes and an 8-byte header this asks for 20 bytes.
  void* memory = std::malloc(sizeof(Block) + size);
  // Leaving before newest_ is touched keeps the chain intact, so the destructor still frees the
  // blocks that were added earlier.
  if (!memory) return nullptr;
  // The initializer reads the old newest_ before the assignment replaces it, which is what links
  // the new block to the previous one. The first block gets null and so marks the end of the
  // chain.
  newest_ = new (memory) Block{newest_};
  // Adding 1 steps over one whole Block. Because Block is alignas(8), its size is a multiple of 8
  // and the elements start on an 8-byte boundary whenever the block does; the static_assert in
  // allocate() refuses types that need more than that.
  return newest_ + 1;
}

}  // namespace zdr
