/*
 * Exports window trackers, block-matching optical flow and the motion history update. The trackers
 * share trackWindow, which hands `window` to the vision function and afterwards copies it to
 * `windowOut`. The flow entry has to size its outputs from a region and a grid step, which is the
 * job of widenedSpan. The history update checks two planes of different element types and also
 * turns away empty ones.
 */
#include "zindaradsp/tracking.h"

#include "platform/vision/tracking.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// `outputs` are the result record, if there is one, and the status word.
template <class Function, class T, class... Output>
Result trackWindow(Site self, Function* function, const T* image, u32 imageLen, u32 width, u32 height, u32 stride,
                   TrackWindow* window, u32 windowLen, TrackWindow* windowOut, u32 windowOutLen,
                   const TrackLimits* limits, Output*... outputs) {
  // The fold covers each further output, so a null one is found before the function can change
  // `window`.
  ZDR_REQUIRE(self, image && window && windowOut && limits && (outputs && ...));
  ZDR_REQUIRE(self, Plane(image, imageLen, width, height, stride).fits());
  ZDR_REQUIRE(self, windowLen == 1);
  ZDR_REQUIRE(self, windowOutLen == 1);
  // The function is not given `windowOut`, so the copy has to wait until this call has updated
  // `window`.
  call(self, function, image, width, height, stride, window, load(limits), outputs...);
  copyArray(windowOut, windowOutLen, window, windowLen);
  return RESULT_OK;
}

// The distance from `low` to `high` once both are moved outwards to multiples of `step`. The margins are added to the
// distance, because the upper edge itself may land beyond 32 bits.
Size widenedSpan(u32 low, u32 high, u32 step) {
  // The caller must rule out a step of 0, which would divide by zero, and low > high, which would
  // make the difference oversize.
  const u32 marginBelow = low % step;
  // The outer remainder turns a full step into 0 when `high` is already a multiple. For 5 to 30
  // with step 16 the margins are 5 and 2, and 25 + 5 + 2 = 32 is the distance from 0 to 32.
  const u32 marginAbove = (step - high % step) % step;
  return Size(high) - low + marginBelow + marginAbove;
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrMeanShiftu8Q, 11, kLogQ, trackWindow, zdrMeanShiftu8);
ZDR_DEFINE(zindaradsp_zdrMeanShifts32Q, 11, kLogQ, trackWindow, zdrMeanShifts32);
ZDR_DEFINE(zindaradsp_zdrMeanShiftf32Q, 11, kLogQ, trackWindow, zdrMeanShiftf32);
ZDR_DEFINE(zindaradsp_zdrConAdaTracku8Q, 12, kLogQ, trackWindow, zdrConAdaTracku8);
ZDR_DEFINE(zindaradsp_zdrConAdaTracks32Q, 12, kLogQ, trackWindow, zdrConAdaTracks32);
ZDR_DEFINE(zindaradsp_zdrConAdaTrackf32Q, 12, kLogQ, trackWindow, zdrConAdaTrackf32);

Result zindaradsp_zdrTrackBMOpticalFlow16x16u8Q(const u8* src1, u32 src1Len, const u8* src2, u32 src2Len, u32 width,
                                                u32 height, u32 srcStride, u32 roiLeft, u32 roiTop, u32 roiRight,
                                                u32 roiBottom, u32 step, u32 option1, u32 option2, u32 option3,
                                                u32 option4, u32* outValue1, u32* flow1, u32 flow1Len, u32* flow2,
                                                u32 flow2Len, u32* flow3, u32 flow3Len, u32* flow4, u32 flow4Len,
                                                s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src1 && src2 && outValue1 && flow1 && flow2 && flow3 && flow4 && status);
  ZDR_REQUIRE(self, Plane(src1, src1Len, width, height, srcStride).fits());
  ZDR_REQUIRE(self, Plane(src2, src2Len, width, height, srcStride).fits());
  // The capacity is in pixels of the region, not in points of the grid.
  ZDR_REQUIRE(self, step != 0 && roiLeft <= roiRight && roiTop <= roiBottom &&
                        widenedSpan(roiLeft, roiRight, step) * widenedSpan(roiTop, roiBottom, step) <= flow1Len);
  // The capacity test above reads only `flow1Len`; equal lengths extend it to the other three
  // arrays.
  ZDR_REQUIRE(self, flow2Len == flow1Len);
  ZDR_REQUIRE(self, flow3Len == flow1Len);
  ZDR_REQUIRE(self, flow4Len == flow1Len);
  return call(self, zdrTrackBMOpticalFlow16x16u8, src1, src2, width, height, srcStride, roiLeft, roiTop, roiRight,
              roiBottom, step, option1, option2, option3, option4, outValue1, flow1, flow2, flow3, flow4, status);
}

Result zindaradsp_zdrUpdateMotionHistoryu8s32Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                               s32* dst, u32 dstLen, u32 dstStride, u32 option1, u32 option2) {
  ZDR_SITE(self, kLogQ);
  // Building a Plane only stores its arguments, so it may come before the null test.
  const Plane source(src, srcLen, width, height, srcStride);
  const Plane history(dst, dstLen, width, height, dstStride);
  // fits() accepts a plane of size 0, so that case is tested apart. A size beyond 32 bits is not 0
  // and passes this line, to be refused by fits() below.
  ZDR_REQUIRE(self, src && dst && source.size() != 0);
  ZDR_REQUIRE(self, history.size() != 0);
  ZDR_REQUIRE(self, source.fits());
  ZDR_REQUIRE(self, history.fits());
  return call(self, zdrUpdateMotionHistoryu8s32, src, width, height, srcStride, dst, dstStride, option1, option2);
}
