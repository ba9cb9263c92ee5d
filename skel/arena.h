#pragma once

#include <cstddef>

#include "platform/types.h"

namespace zdr {

// Scratch memory for one call: a chain of heap blocks, all freed together.
class skel_arena {
 public:
  skel_arena() = default;
  skel_arena(const skel_arena&) = delete;
  skel_arena& operator=(const skel_arena&) = delete;
  ~skel_arena();

  // Points `array` at `count` uncleared elements, or at null for none. False if the heap is exhausted.
  // There is at most one element for each buffer of a call, so a count is a byte and the size cannot wrap.
  template <class T>
  [[nodiscard]] bool allocate(T*& array, u8 count) {
    static_assert(alignof(T) <= alignof(Block));
    array = count != 0 ? static_cast<T*>(addBlock(count * sizeof(T))) : nullptr;
    return count == 0 || array;
  }

 private:
  struct alignas(8) Block {
    Block* previous;
  };

  void* addBlock(std::size_t size);

  Block* newest_ = nullptr;
};

}  // namespace zdr
