// How an object of any kind is created and released. It is in gZdrObjects only while the vision library has it:
//
//   vision create  ->  add  ->  any number of uses  ->  remove  ->  vision release  ->  its vector copy is freed
#pragma once

#include "objects/object_table.h"
#include "wrappers/frame.h"

namespace zdr {

// `create(&handleWord)` calls the vision function, which leaves the word alone if it creates nothing.
template <class Create, class Release>
Result createObject(Site self, ObjectKind kind, Create create, Release* release, u32& handleOut, s32* status,
                    VectorCopy vectorCopy = {}) {
  u32 handleWord = 0;
  profile(self, [&] {
    if (handleWord != 0) release(std::exchange(handleWord, 0));  // of a repeated call, only the last object survives
    storeIfWanted(status, create(&handleWord));
  });
  if (handleWord != 0 && !gZdrObjects.add(kind, handleWord, vectorCopy)) {
    release(std::exchange(handleWord, 0));
    storeIfWanted(status, STATUS_NO_MEMORY);
  }
  handleOut = handleWord;
  return RESULT_OK;
}

// The removal is also the check, so that of two releases at the same moment only one gets to call `release()`, and
// none does while a use holds the object.
template <class Release>
Result releaseObject(Site self, ObjectKind kind, u32 handle, Release release) {
  VectorCopy vectorCopy;
  ZDR_REQUIRE(self, gZdrObjects.remove(kind, handle, vectorCopy));
  return profileOnce(self, release);
}

}  // namespace zdr
