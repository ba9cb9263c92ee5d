/*
 * Checks the arguments of corner and maximum finders and passes them on to the vision library.
 * Most entry points first test the shape of the image and the pointers, then whether the lengths
 * cover what the platform may touch, and call the platform last. The corner finders share the rule
 * in cornersFit, by which a list for 100 corners needs 200 elements. The options are handed
 * through without a test.
 */
#include "zindaradsp/corners.h"

#include "platform/vision/corners.h"
#include "wrappers/corner_sizes.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// `shortestSide` comes from the ZDR_DEFINE line and bounds width and height alike. The platform is
// given the capacity in corners, never cornersLen, so cornersFit is what ties the two together.
Result harris(Site self, vision::HarrisCorners* function, u32 shortestSide, const u8* src, u32 srcLen, u32 width,
              u32 height, u32 srcStride, u32 option1, u32* corners, u32 cornersLen, u32 capacity, u32* cornerCount,
              u32 option2) {
  const Plane image(src, srcLen, width, height, srcStride);
  ZDR_CHECK(self, image.isWellFormed() && width >= shortestSide && height >= shortestSide && corners && cornerCount);
  ZDR_CHECK(self, image.fitsSigned() && cornersFit(capacity, cornersLen));
  return call(self, function, src, width, height, srcStride, option1, corners, capacity, cornerCount, option2);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrCornerHarrisu8Q, 11, kLogQ, harris, zdrCornerHarrisu8, 1);
// The last number is `shortestSide`: an image of 100x4 is refused here but is large enough for the
// plain detector above, which asks for 1.
ZDR_DEFINE(zindaradsp_zdrCornerHarrisAdaptiveu8Q, 11, kLogQ, harris, zdrCornerHarrisAdaptiveu8, 5);

// Unlike the FAST detectors, this one accepts an empty mask.
Result zindaradsp_zdrCornerHarrisInMasku8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 option1,
                                           u32* corners, u32 cornersLen, u32 capacity, u32* cornerCount, u32 option2,
                                           const u8* mask, u32 maskLen, u32 maskWidth, u32 maskHeight) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  // The mask is measured in bytes but passed on in pixels. A width of 641 gives (641 - 1) / 8 + 1
  // = 81 bytes a row, and a width of 0 gives none.
  const Plane bits = bitMask(mask, maskLen, maskWidth, maskHeight);
  // `bits` is left out of the shape test, which is how an empty mask gets through. The mask
  // pointer must still not be null.
  ZDR_CHECK(self, image.isWellFormed() && corners && cornerCount && mask);
  ZDR_CHECK(self, image.fitsSigned() && cornersFit(capacity, cornersLen) && bits.fitsSigned());
  return call(self, zdrCornerHarrisInMasku8, src, width, height, srcStride, option1, corners, capacity, cornerCount,
              option2, mask, maskWidth, maskHeight);
}

Result zindaradsp_zdrCornerHarrisScoreu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32* score,
                                          u32 scoreLen, u32 scoreStride, u32* corners, u32 cornersLen, u32 capacity,
                                          u32* cornerCount, u32 option1, u32 option2, u32 option3, u32 option4,
                                          u32 option5, u32 option6, u32 option7, s32* status) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  // The scores share the image's width and height but have their own stride, so both planes are
  // tested together.
  const Plane scores(score, scoreLen, width, height, scoreStride);
  ZDR_CHECK(self, allWellFormed(image, scores) && corners && cornerCount);
  ZDR_CHECK(self, allFitSigned(image, scores) && cornersFit(capacity, cornersLen));
  return call(self, zdrCornerHarrisScoreu8, src, width, height, srcStride, score, scoreStride, corners, capacity,
              cornerCount, option1, option2, option3, option4, option5, option6, option7, status);
}

Result zindaradsp_zdrGoodFeatureToTracku8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 option1,
                                           u32 option2, u32 option3, u32* corners, u32 cornersLen, u32 capacity,
                                           u32* cornerCount, s32* status) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  ZDR_CHECK(self, image.isWellFormed() && corners && cornerCount);
  ZDR_CHECK(self, image.fitsSigned() && cornersFit(capacity, cornersLen));
  return call(self, zdrGoodFeatureToTracku8, src, width, height, srcStride, option1, option2, option3, corners,
              capacity, cornerCount, status);
}

Result zindaradsp_zdrLocalHarrisMaxu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 option1,
                                       u32 option2, u32* outValue1, u32* outValue2, u32* outValue3, s32* status) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  // There is no list to measure, only three single results, so each pointer is tested and no
  // capacity is involved.
  ZDR_CHECK(self, image.isWellFormed() && outValue1 && outValue2 && outValue3);
  ZDR_CHECK(self, image.fitsSigned());
  return call(self, zdrLocalHarrisMaxu8, src, width, height, srcStride, option1, option2, outValue1, outValue2,
              outValue3, status);
}

Result zindaradsp_zdrFindMultipleMaximau8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                           const u32* pair1, u32 pair1Len, const u32* pair2, u32 pair2Len, u32 option1,
                                           u32 maxCount, u32 option2, u32 option3, u32* maxima, u32 maximaLen,
                                           u32* outValue1, s32* status) {
  ZDR_SITE(self, kLogQ);
  // This comes before the checks, so a call that they refuse has passed through it too.
  presetStatus(status);
  const Plane image(src, srcLen, width, height, srcStride);
  // A maximum takes one element, not two like a corner, and the length must match exactly: a
  // maxCount of 10 needs a maximaLen of 10. Equality alone is not enough, as fitsSigned must
  // accept the pair too.
  const bool maximaFitExactly = maxCount == maximaLen && fitsSigned(maxCount, maximaLen);
  ZDR_CHECK(self, image.isWellFormed() && pair1 && pair2 && maxima && outValue1);
  ZDR_CHECK(self, image.fitsSigned() && pair1Len == 2 && pair2Len == 2 && maximaFitExactly);
  // maximaLen can stand in for maxCount because the check above has made them equal.
  return call(self, zdrFindMultipleMaximau8, src, width, height, srcStride, pair1, pair2, option1, maximaLen, option2,
              option3, maxima, outValue1, status);
}

Result zindaradsp_zdrCornerRefineSubPixu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                           u32 refineParam1, u32 refineParam2, u32 refineParam3, u32 refineParam4,
                                           const u32* inCorners, u32 inCornersLen, u32 numCorners, u32* refinedCorners,
                                           u32 refinedCornersLen, s32* status) {
  ZDR_SITE(self, kLogQ);
  // status is one of the required pointers here.
  ZDR_REQUIRE(self, src && inCorners && refinedCorners && status);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // 0 is a multiple of 32 as well, so an empty list is refused; 31 and 33 pass this test, 64 does
  // not.
  ZDR_REQUIRE(self, numCorners % 32 != 0);  // odd as it looks, the interface refuses every multiple of 32
  ZDR_REQUIRE(self, numCorners <= inCornersLen && numCorners <= refinedCornersLen);
  return call(self, zdrCornerRefineSubPixu8, src, width, height, srcStride, refineParam1, refineParam2, refineParam3,
              refineParam4, inCorners, numCorners, refinedCorners, status);
}
