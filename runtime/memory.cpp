#include "runtime/memory.h"

namespace zdr {

void copyBytes(void* to, const void* from, std::size_t size) {
  if (to != from && size != 0 && to && from) std::memmove(to, from, size);
}

}  // namespace zdr
