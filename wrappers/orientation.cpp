/*
 * Transposes, flips and rotates images, with rows measured in channels but widths passed on in
 * pixels. Each helper presets the status first, so that a refused call leaves it set too, then
 * checks the source and the destination, whose sides may be swapped. The flips are written by hand
 * because they need two sites, one for each mode.
 */
#include "zindaradsp/orientation.h"

#include "platform/vision/orientation.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// A code of the public interface, compared before the shift by one that the vision library needs.
constexpr u8 kShapeKeepingRotation = 1;

template <class Function, class T, class... Status>
Result transpose(Site self, Function* function, u32 channels, const T* src, u32 srcLen, u32 width, u32 height,
                 u32 srcStride, T* dst, u32 dstLen, u32 dstStride, Status... status) {
  (presetStatus(status), ...);
  const Plane source(src, srcLen, Size(width) * channels, height, srcStride);
  // The sides change places, but the channels stay within a row: 640 x 480 pixels of 3 channels
  // turn rows of 1920 into 640 rows of 1440.
  const Plane destination(dst, dstLen, Size(height) * channels, width, dstStride);
  ZDR_CHECK(self, allWellFormed(source, destination));
  ZDR_CHECK(self, allFitSigned(source, destination));
  return call(self, function, src, width, height, srcStride, dst, dstStride, status...);
}

// In place, the vision function writes over src, and dst is still needed for the copy that
// follows. The status pack is empty for functions that have no status.
template <class Function, class T, class... Status>
Result flip(Site outOfPlaceSite, Site inPlaceSite, Function* function, u32 channels, T* src, u32 srcLen, u32 width,
            u32 height, u32 srcStride, T* dst, u32 dstLen, u32 dstStride, u32 flipCode, u32 inPlace, Status... status) {
  (presetStatus(status), ...);
  const bool isInPlace = inPlace == kInPlace;
  // Chosen before the checks, so that a refusal and the call itself both go under the site of the
  // mode in use.
  const Site self = isInPlace ? inPlaceSite : outOfPlaceSite;
  const Size row = Size(width) * channels;
  const Plane source(src, srcLen, row, height, srcStride);
  const Plane destination(dst, dstLen, row, height, dstStride);
  // An in-place result is laid out in src with the destination's stride, so src has to be long
  // enough for that layout as well as for its own.
  const Plane overwritten(src, srcLen, row, height, dstStride);
  ZDR_CHECK(self, allWellFormed(source, destination));
  ZDR_CHECK(self, allFitSigned(source, destination) && (!isInPlace || overwritten.fits()));
  call(self, function, src, width, height, srcStride, isInPlace ? src : dst, dstStride, lowByte(flipCode), status...);
  // This must follow the call, since src holds the flipped image only from then on.
  if (isInPlace) copyArray(dst, dstLen, src, srcLen);
  return RESULT_OK;
}

Result rotate(Site self, vision::RotateImage* function, u32 channels, const u8* src, u32 srcLen, u32 width, u32 height,
              u32 srcStride, u8* dst, u32 dstLen, u32 dstStride, u32 rotation, s32* status) {
  presetStatus(status);
  // The shape must follow the byte that the vision function acts on, not the whole word.
  const bool keepsShape = lowByte(rotation) == kShapeKeepingRotation;
  // Code 1 keeps 640 x 480, and every other code is checked as 480 x 640. The channels multiply
  // whichever side becomes the row.
  const u32 dstWidth = keepsShape ? width : height;
  const u32 dstHeight = keepsShape ? height : width;
  const Plane source(src, srcLen, Size(width) * channels, height, srcStride);
  const Plane destination(dst, dstLen, Size(dstWidth) * channels, dstHeight, dstStride);
  ZDR_CHECK(self, allWellFormed(source, destination));
  ZDR_CHECK(self, allFitSigned(source, destination));
  // The vision library's codes are one above the interface's.
  return call(self, function, src, width, height, srcStride, dst, dstStride, lowByte(rotation + 1), status);
}

}  // namespace

// The trait of every wrapper here is its number of channels.
ZDR_DEFINE(zindaradsp_zdrTransposeu8Q, 8, kLogC, transpose, zdrTransposeu8, 1);
ZDR_DEFINE(zindaradsp_zdrTransposeu16Q, 8, kLogC, transpose, zdrTransposeu16, 1);
ZDR_DEFINE(zindaradsp_zdrTransposef32Q, 8, kLogC, transpose, zdrTransposef32, 1);
// The ninth parameter is the status, which fills the pack that the three lines above leave empty.
ZDR_DEFINE(zindaradsp_zdrTransposeRGB888u8Q, 9, kLogQ, transpose, zdrTransposeRGB888u8, 3);

ZDR_DEFINE(zindaradsp_zdrRotateImageu8Q, 10, kLogQ, rotate, zdrRotateImageu8, 1);
ZDR_DEFINE(zindaradsp_zdrRotateImageInterleavedu8Q, 10, kLogQ, rotate, zdrRotateImageInterleavedu8, 2);

Result zindaradsp_zdrFlipu8Q(u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstLen,
                             u32 dstStride, u32 flipCode, u32 inPlace) {
  // Both sites are set up here, and flip picks one once it has read inPlace.
  ZDR_SITE(outOfPlaceSite, kLogC);
  ZDR_SITE(inPlaceSite, kLogC);
  return flip(outOfPlaceSite, inPlaceSite, zdrFlipu8, 1, src, srcLen, width, height, srcStride, dst, dstLen, dstStride,
              flipCode, inPlace);
}

Result zindaradsp_zdrFlipu16Q(u16* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u16* dst, u32 dstLen,
                              u32 dstStride, u32 flipCode, u32 inPlace) {
  ZDR_SITE(outOfPlaceSite, kLogC);
  ZDR_SITE(inPlaceSite, kLogC);
  return flip(outOfPlaceSite, inPlaceSite, zdrFlipu16, 1, src, srcLen, width, height, srcStride, dst, dstLen, dstStride,
              flipCode, inPlace);
}

Result zindaradsp_zdrFlipRGB888u8Q(u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dst, u32 dstLen,
                                   u32 dstStride, u32 flipCode, u32 inPlace, s32* status) {
  ZDR_SITE(outOfPlaceSite, kLogQ);
  ZDR_SITE(inPlaceSite, kLogQ);
  return flip(outOfPlaceSite, inPlaceSite, zdrFlipRGB888u8, 3, src, srcLen, width, height, srcStride, dst, dstLen,
              dstStride, flipCode, inPlace, status);
}
