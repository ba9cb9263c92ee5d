/*
 * Takes a call word and its argument entries and passes both, unchanged, to the stub that the
 * method table holds for the call. The method number packed into the call word normally indexes
 * the table directly. One number, ZDR_EXTENDED_METHOD, is an escape: the real id is then the first
 * u32 of the first input buffer, which has to be checked before it is read. The id found there
 * goes through a range check of its own before it indexes the table.
 */
#include "platform/address.h"
#include "runtime/memory.h"
#include "skel/methods.h"
#include "skel/walk.h"

using namespace zdr;

namespace {

// Handles ids that came from a buffer, where any u32 value can turn up. The id arrives by value,
// so the number that passes the check is the same one that indexes the table, whatever happens to
// the buffer in the meantime.
Result skel_dispatch_extended(u32 id, u32 word, const ArgumentEntry* entries) {
  // The lower bound matters as much as the upper. Ids below ZDR_EXTENDED_METHOD have stubs built
  // with a prefix of 0 bytes, while a call on this path carries a 4-byte id at the front of its
  // first input. The upper bound keeps the index inside the table. ZDR_EXTENDED_METHOD itself is
  // accepted and gets whatever its slot holds.
  if (id < ZDR_EXTENDED_METHOD || id >= ZDR_METHOD_COUNT) return RESULT_UNKNOWN_METHOD;
  // An id in range but without a row in the method table needs no test here: its slot holds a stub
  // that returns RESULT_UNKNOWN_METHOD, the same result as for an id out of range. The entries
  // still include the buffer with the id, which is why stubs for these ids are built with a prefix
  // of sizeof(u32).
  return kMethodStubs[id](word, entries);
}

}  // namespace

// The entry point for a call. It returns the stub's own result, except when an extended call is
// turned down before a stub is reached: RESULT_BAD_ARGUMENTS if the id cannot be read,
// RESULT_UNKNOWN_METHOD if it is out of range.
Result zindaradsp_skel_invoke(u32 callWord, const ArgumentEntry* entries) {
  const u32 number = ZDR_CALL_NUMBER(callWord);
  // Direct calls need no look at the entries here; checking them is left to the stub. The escape
  // number must not take this path, since its slot belongs to an extended id and its stub expects
  // the id in front of the arguments.
  if (number != ZDR_EXTENDED_METHOD) return kMethodStubs[number](callWord, entries);

  // The order of the tests counts, because || stops at the first one that holds. The input count
  // comes first since entries[0] is the first input only if the call has one. The length must
  // cover the whole id: 3 bytes are refused, 4 are enough. The address is used below only after
  // isFollowable() has accepted the entry.
  if (ZDR_CALL_INPUTS(callWord) == 0 || entries[0].length < sizeof(u32) || !isFollowable(entries[0])) {
    return RESULT_BAD_ARGUMENTS;
  }
  // The id is loaded once and handed on as a value. Reading the buffer again after the range check
  // could yield a different number.
  return skel_dispatch_extended(load(toPointer<const u32>(entries[0].address)), callWord, entries);
}
