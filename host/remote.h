// Stands in for the remote-call runtime: maps buffers, marshals a call and delivers it to the entry.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/address.h"
#include "zindaradsp/skel.h"

namespace host {

// Zeroed memory below 4 GiB, whose end AddressSanitizer knows to the byte. Copies share the memory.
class Buffer {
 public:
  Buffer() = default;  // null
  explicit Buffer(u32 size, u32 misalignment = 0);

  template <class T>
  static Buffer of(const std::vector<T>& elements) {
    Buffer buffer(static_cast<u32>(elements.size() * sizeof(T)));
    for (u32 i = 0; i < elements.size(); ++i) buffer.set(i, elements[i]);
    return buffer;
  }

  u32 address() const { return zdr::toAddress(data_.get()).value(); }
  u32 size() const { return size_; }
  std::span<u8> bytes() const { return {data_.get(), size_}; }
  std::vector<u8> contents() const { return {data_.get(), data_.get() + size_}; }

  template <class T>
  T get(u32 index) const {
    T value;
    std::memcpy(&value, data_.get() + index * sizeof(T), sizeof(T));
    return value;
  }
  template <class T>
  void set(u32 index, const T& value) const {
    std::memcpy(data_.get() + index * sizeof(T), &value, sizeof(T));
  }

 private:
  std::shared_ptr<u8> data_;
  u32 size_ = 0;
};

// The runtime's own verdict on a call that reached a stand-in function which computes nothing.
constexpr Result kNotComputed = -2;

// A call as the entry receives it. Nothing makes it well formed, so a test may damage it at will.
struct Message {
  u32 word = 0;
  std::vector<ArgumentEntry> entries;
  std::vector<Buffer> buffers;  // the memory behind each entry

  const Buffer& output(u32 index) const { return buffers.at(ZDR_CALL_INPUTS(word) + index); }
  std::size_t indexOf(const Buffer& buffer) const;  // of the entry that carries it
  Result send() const;
};

// Marshals a call. Give it the method's parameters in order.
class Call {
 public:
  explicit Call(u32 id);

  // A value in the primary input.
  Call& slot(u64 value, u32 size = 4);
  // Room in the primary output. Returns its offset.
  u32 result(u32 size = 4);
  // A bare buffer.
  Call& input(const Buffer& buffer);
  Call& output(const Buffer& buffer);

  // Arrays with their counts.
  Call& in(const Buffer& buffer, u32 count) { return slot(count).input(buffer); }
  Call& out(const Buffer& buffer, u32 count) { return slot(count).output(buffer); }
  Call& inOut(const Buffer& buffer, u32 count) { return in(buffer, count).out(buffer, count); }

  Message message(u32 misalignment = 0) const;

 private:
  u32 number_;
  std::vector<u8> slots_;
  u32 resultSize_ = 0;
  std::vector<Buffer> inputs_;
  std::vector<Buffer> outputs_;
};

}  // namespace host
