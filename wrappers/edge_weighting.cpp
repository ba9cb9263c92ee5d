/*
 * Refuses a null image or one whose length does not exactly match its width, height and stride,
 * then hands the writable image and five options to the vision function.
 */
#include "zindaradsp/edge_weighting.h"

#include "platform/vision/edge_weighting.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrEdgeWeightings16Q(s16* image, u32 imageLen, u32 width, u32 height, u32 imageStride, u32 option1,
                                       u32 option2, u32 option3, u32 option4, u32 option5) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, image);
  ZDR_REQUIRE(self, Plane(image, imageLen, width, height, imageStride).fitsExactly());
  return call(self, zdrEdgeWeightings16, image, width, height, imageStride, option1, option2, option3, option4,
              option5);
}
