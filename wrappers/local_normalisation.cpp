/*
 * Checks a source and a destination of equal shape and element type, then calls the local box
 * function chosen by the ZDR_DEFINE line.
 */
#include "zindaradsp/local_normalisation.h"

#include "platform/vision/local_normalisation.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

template <class T>
Result localBox(Site self, vision::LocalNormalisation<T>* function, const T* src, u32 srcLen, u32 width, u32 height,
                u32 srcStride, u32 param1, u32 param2, u32 param3, T* dst, u32 dstLen, u32 dstStride, s32* status) {
  // status is not required: it reaches the vision function as given, like the three parameters
  // between source and destination.
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(dst, dstLen, width, height, dstStride).fits());
  return call(self, function, src, width, height, srcStride, param1, param2, param3, dst, dstStride, status);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrNormalizeLocalBoxu8Q, 12, kLogQ, localBox, zdrNormalizeLocalBoxu8);
ZDR_DEFINE(zindaradsp_zdrNormalizeLocalBoxf32Q, 12, kLogQ, localBox, zdrNormalizeLocalBoxf32);
