// The objects that live on the DSP between calls. A caller's handle reaches the vision library only if it is in here.
#pragma once

#include <optional>

#include "platform/lock.h"
#include "wrappers/heap.h"

namespace zdr {

enum class ObjectKind : u8 { kRegionDetector, kSearchTree, kDescriptorContext };

// What a search tree is built over, and has to outlive the tree. The other kinds have none.
using VectorCopy = HeapArray<s8>;

// A hash table with linear probing that is never more than half full. It holds no memory while it is empty.
class ObjectTable {
 public:
  class Use;

  // `handle` is not 0. Takes over the copy, unless it returns false for lack of memory.
  [[nodiscard]] bool add(ObjectKind kind, u32 handle, VectorCopy& vectorCopy);
  // Keeps the object from being removed for as long as the Use lives. The Use is false if the handle is not live.
  [[nodiscard]] Use use(ObjectKind kind, u32 handle);
  // Hands back the entry's copy, unless it returns false because the handle is not live or is in use. Never allocates.
  [[nodiscard]] bool remove(ObjectKind kind, u32 handle, VectorCopy& vectorCopy);

 private:
  struct Entry {
    u32 handle;  // 0 marks a vacant entry
    u32 uses;    // calls that hold the object
    ObjectKind kind;
    s8* vectorCopy;  // owned
  };

  void drop(const Use& use);

  u32 home(u32 handle) const;
  u32 next(u32 index) const { return (index + 1) & (capacity_ - 1); }
  std::optional<u32> find(ObjectKind kind, u32 handle) const;
  void insert(Entry entry);
  bool grow();

  Lock lock_;
  Entry* entries_ = nullptr;  // owned
  u32 capacity_ = 0;          // 0 or a power of two
  u32 count_ = 0;
};

// A use wrapper holds its object from the look-up until its last vision call has returned:
//
//   const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
//   ZDR_REQUIRE(self, use);
//   return call(self, zdrUse, handle, ...);
class ObjectTable::Use {
 public:
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  ~Use() {
    if (table_) table_->drop(*this);
  }

  explicit operator bool() const { return table_ != nullptr; }

 private:
  friend class ObjectTable;
  Use(ObjectTable* table, ObjectKind kind, u32 handle, u32 index)
      : table_(table), handle_(handle), index_(index), kind_(kind) {}

  ObjectTable* table_;  // null if nothing is held
  u32 handle_;
  u32 index_;  // where the entry was when the use began
  ObjectKind kind_;
};

extern constinit ObjectTable gZdrObjects;

}  // namespace zdr
