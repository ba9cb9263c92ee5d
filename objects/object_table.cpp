#include "objects/object_table.h"

#include <algorithm>
#include <mutex>

namespace zdr {

// No code runs for it at load or unload. An object that was never released is still the vision library's, and keeps
// its vectors.
static_assert(std::is_trivially_destructible_v<ObjectTable>);
constinit ObjectTable gZdrObjects;

bool ObjectTable::add(ObjectKind kind, u32 handle, VectorCopy& vectorCopy) {
  const std::lock_guard guard(lock_);
  if (count_ == capacity_ / 2 && !grow()) return false;
  insert({handle, 0, kind, vectorCopy.release()});
  ++count_;
  return true;
}

// The count cannot wrap: every use that it counts is a call in progress, with a stack of its own.
ObjectTable::Use ObjectTable::use(ObjectKind kind, u32 handle) {
  const std::lock_guard guard(lock_);
  const std::optional<u32> index = find(kind, handle);
  if (!index) return {nullptr, kind, handle, 0};
  ++entries_[*index].uses;
  return {this, kind, handle, *index};
}

// The entry is still there, since it cannot be removed while it is in use. Other removals and growth may have moved it
// away from `index`, but seldom do.
void ObjectTable::drop(const Use& use) {
  const std::lock_guard guard(lock_);
  const u32 i = use.index_;
  const bool isThere = i < capacity_ && entries_[i].handle == use.handle_ && entries_[i].kind == use.kind_;
  const std::optional<u32> at = isThere ? i : find(use.kind_, use.handle_);
  if (at) --entries_[*at].uses;
}

// A release during a use is refused like one of a dead handle, so that the vision library never frees what a call is
// still working on.
bool ObjectTable::remove(ObjectKind kind, u32 handle, VectorCopy& vectorCopy) {
  const std::lock_guard guard(lock_);
  const std::optional<u32> index = find(kind, handle);
  if (!index || entries_[*index].uses != 0) return false;
  vectorCopy = VectorCopy::adopt(std::exchange(entries_[*index], {}).vectorCopy);

  // A search stops at the first vacancy, so the entries behind this new one have to be placed again.
  for (u32 i = next(*index); entries_[i].handle != 0; i = next(i)) insert(std::exchange(entries_[i], {}));
  if (--count_ == 0) {
    const auto freed = HeapArray<Entry>::adopt(std::exchange(entries_, nullptr));
    capacity_ = 0;
  }
  return true;
}

// Handles are addresses, aligned and often evenly spaced, so all their bits are stirred into the low ones.
u32 ObjectTable::home(u32 handle) const {
  constexpr u32 kGoldenRatio = 0x9E3779B9;
  const auto fold = [](u32 bits) { return bits ^ bits >> 16; };
  return fold(fold(fold(handle) * kGoldenRatio) * kGoldenRatio) & (capacity_ - 1);
}

std::optional<u32> ObjectTable::find(ObjectKind kind, u32 handle) const {
  if (capacity_ == 0) return std::nullopt;
  for (u32 i = home(handle); entries_[i].handle != 0; i = next(i)) {
    if (entries_[i].handle == handle && entries_[i].kind == kind) return i;
  }
  return std::nullopt;
}

void ObjectTable::insert(Entry entry) {
  u32 i = home(entry.handle);
  while (entries_[i].handle != 0) i = next(i);
  entries_[i] = entry;
}

bool ObjectTable::grow() {
  constexpr u32 kFirstCapacity = 8;
  const u32 capacity = capacity_ != 0 ? 2 * capacity_ : kFirstCapacity;  // the allocation fails long before this wraps
  HeapArray<Entry> larger(capacity);
  if (!larger) return false;
  std::fill_n(larger.data(), capacity, Entry{});

  const auto old = HeapArray<Entry>::adopt(std::exchange(entries_, larger.release()));
  const u32 oldCapacity = std::exchange(capacity_, capacity);
  for (u32 i = 0; i < oldCapacity; ++i) {
    if (old[i].handle != 0) insert(old[i]);
  }
  return true;
}

}  // namespace zdr
