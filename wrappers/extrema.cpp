/*
 * Finds the minimum and maximum of an image through two shared bodies, each instantiated for six
 * element types. One returns a single position per extreme, the other fills lists of positions up
 * to given limits and returns how many were found. Both preset the status word, check pointers and
 * shape, then sizes, and finally call the vision function they were given. A failed check returns
 * RESULT_CHECK_FAILED.
 */
#include "zindaradsp/extrema.h"

#include "platform/vision/extrema.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// T is deduced from the function and from the arrays alike, so a wrapper paired with a function
// for another element type does not compile.
template <class T>
Result locate(Site self, vision::MinMaxLoc<T>* function, const T* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
              T* minValue, T* maxValue, u32* minPosX, u32* minPosY, u32* maxPosX, u32* maxPosY, s32* status) {
  presetStatus(status);
  const Plane source(src, srcLen, width, height, srcStride);
  // Every output is mandatory, even for a caller who wants just the values or just the positions.
  ZDR_CHECK(self, source.isWellFormed() && minValue && maxValue && minPosX && minPosY && maxPosX && maxPosY);
  ZDR_CHECK(self, source.fitsSigned());
  return call(self, function, src, width, height, srcStride, minValue, maxValue, minPosX, minPosY, maxPosX, maxPosY,
              status);
}

template <class T>
Result list(Site self, vision::MinMaxLocLists<T>* function, const T* src, u32 srcLen, u32 width, u32 height,
            u32 srcStride, T* minValue, T* maxValue, u32* minPosX, u32 minPosXLen, u32* minPosY, u32 minPosYLen,
            u32* maxPosX, u32 maxPosXLen, u32* maxPosY, u32 maxPosYLen, u32* minFound, u32* maxFound, u32 minLimit,
            u32 maxLimit, s32* status) {
  presetStatus(status);
  const Plane source(src, srcLen, width, height, srcStride);
  const bool hasOutputs = minValue && maxValue && minPosX && minPosY && maxPosX && maxPosY && minFound && maxFound;
  // A limit applies to the x and the y list together: 16 minima need at least 16 entries in both.
  // A limit of 0 fits any length, but the pointers must still be there.
  const bool minimaFit = minLimit <= minPosXLen && minLimit <= minPosYLen;
  // Maxima have a limit of their own, independent of that for minima.
  const bool maximaFit = maxLimit <= maxPosXLen && maxLimit <= maxPosYLen;
  ZDR_CHECK(self, source.isWellFormed() && hasOutputs);
  ZDR_CHECK(self, source.fitsSigned() && minimaFit && maximaFit);
  return call(self, function, src, width, height, srcStride, minValue, maxValue, minPosX, minPosY, maxPosX, maxPosY,
              minFound, maxFound, minLimit, maxLimit, status);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrMinMaxLocu8Q, 12, kLogBare, locate, zdrMinMaxLocu8);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocu16Q, 12, kLogBare, locate, zdrMinMaxLocu16);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocs16Q, 12, kLogBare, locate, zdrMinMaxLocs16);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocu32Q, 12, kLogBare, locate, zdrMinMaxLocu32);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocs32Q, 12, kLogBare, locate, zdrMinMaxLocs32);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocf32Q, 12, kLogBare, locate, zdrMinMaxLocf32);

// Twenty parameters instead of twelve: four list lengths, two counts and two limits are added.
ZDR_DEFINE(zindaradsp_zdrMinMaxLocu8_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocu8_v2);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocu16_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocu16_v2);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocs16_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocs16_v2);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocu32_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocu32_v2);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocs32_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocs32_v2);
ZDR_DEFINE(zindaradsp_zdrMinMaxLocf32_v2Q, 20, kLogExportedQ, list, zdrMinMaxLocf32_v2);
