#include "host/remote.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "host/vision.h"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else  // Clang without its sanitizer runtimes
#define ASAN_POISON_MEMORY_REGION(address, size) (static_cast<void>(address), static_cast<void>(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) (static_cast<void>(address), static_cast<void>(size))
#endif

namespace host {
namespace {

// Hands out one low mapping front to back, and starts again once every buffer is gone.
class LowMemory {
 public:
  u8* take(u32 size, u32 misalignment) {
    const std::lock_guard lock(mutex_);
    const u64 span = (u64{size} + misalignment + 2 * kGap - 1) / kGap * kGap;
    if (span > kSize - used_) die("out of buffer memory");
    ASAN_POISON_MEMORY_REGION(base_ + used_, static_cast<std::size_t>(span + kGap));
    u8* data = base_ + used_ + kGap + misalignment;
    ASAN_UNPOISON_MEMORY_REGION(data, size);
    std::memset(data, 0, size);
    used_ += static_cast<u32>(span);
    ++live_;
    return data;
  }

  void give(u8* data, u32 size) {
    const std::lock_guard lock(mutex_);
    ASAN_POISON_MEMORY_REGION(data, size);
    if (--live_ == 0) used_ = 0;
  }

 private:
  static constexpr u32 kPreferredAddress = 0x20000000;
  static constexpr u32 kSize = 256 << 20;
  static constexpr u32 kGap = 64;  // poisoned, before and behind each buffer

  [[noreturn]] static void die(const char* why) {
    std::fprintf(stderr, "remote-call stand-in: %s\n", why);
    std::abort();
  }

  static u8* map() {
    void* memory = mmap(zdr::toPointer<void>(kPreferredAddress), kSize + kGap, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED || !zdr::toAddress(static_cast<u8*>(memory) + kSize)) die("no memory below 4 GiB");
    return static_cast<u8*>(memory);
  }

  std::mutex mutex_;
  u8* base_ = map();
  u32 used_ = 0;
  u32 live_ = 0;
};

LowMemory& lowMemory() {
  static LowMemory instance;
  return instance;
}

// Scalars lie at a multiple of their size, records at a multiple of 4.
u32 aligned(std::size_t offset, u32 size) {
  const u32 alignment = size <= 8 ? size : 4;
  return static_cast<u32>((offset + alignment - 1) / alignment * alignment);
}

}  // namespace

Buffer::Buffer(u32 size, u32 misalignment)
    : data_(lowMemory().take(size, misalignment), [size](u8* data) { lowMemory().give(data, size); }), size_(size) {}

std::size_t Message::indexOf(const Buffer& buffer) const {
  const auto entry = std::ranges::find(entries, buffer.address(), &ArgumentEntry::address);
  if (entry == entries.end()) throw std::invalid_argument("no entry carries this buffer");
  return static_cast<std::size_t>(entry - entries.begin());
}

Result Message::send() const {
  const Result result = zindaradsp_skel_invoke(word, entries.data());
  return takeUncomputed() ? kNotComputed : result;
}

Call::Call(u32 id) : number_(std::min(id, ZDR_EXTENDED_METHOD)) {
  if (number_ == ZDR_EXTENDED_METHOD) slot(id);
}

Call& Call::slot(u64 value, u32 size) {
  constexpr u8 kPadding = 0xCC;  // not 0, so that a stub which read it would be found out
  slots_.resize(aligned(slots_.size(), size), kPadding);
  for (u32 i = 0; i < size; ++i) slots_.push_back(static_cast<u8>(value >> 8 * i));
  return *this;
}

u32 Call::result(u32 size) {
  const u32 offset = aligned(resultSize_, size);
  resultSize_ = offset + size;
  return offset;
}

Call& Call::input(const Buffer& buffer) {
  inputs_.push_back(buffer);
  return *this;
}

Call& Call::output(const Buffer& buffer) {
  outputs_.push_back(buffer);
  return *this;
}

Message Call::message(u32 misalignment) const {
  Message message;
  std::vector<Buffer>& buffers = message.buffers;
  if (!slots_.empty()) {
    buffers.emplace_back(static_cast<u32>(slots_.size()), misalignment);
    std::ranges::copy(slots_, buffers.back().bytes().begin());
  }
  buffers.insert(buffers.end(), inputs_.begin(), inputs_.end());
  const auto inputCount = static_cast<u32>(buffers.size());
  if (resultSize_ != 0) buffers.emplace_back(resultSize_, misalignment);
  buffers.insert(buffers.end(), outputs_.begin(), outputs_.end());

  message.word = ZDR_CALL_WORD(number_, inputCount, static_cast<u32>(buffers.size()) - inputCount);
  message.entries.reserve(buffers.size());
  for (const Buffer& buffer : buffers) message.entries.push_back({buffer.address(), buffer.size()});
  return message;
}

}  // namespace host
