/*
 * Exports averages, moments, intensity statistics and histograms of images, and one histogram
 * equalisation that goes through imageToImage. Summaries of a whole image check it as a strided
 * plane. Those of a rectangle take packed u8 rows of `srcWidth` pixels and share rectangleFits,
 * since they have no stride.
 */
#include "zindaradsp/statistics.h"

#include "platform/vision/statistics.h"
#include "wrappers/image_to_image.h"

using namespace zdr;

namespace {

// `summary` comes without a length, so only its pointer can be tested. Arguments in `tail`, such
// as the seventh of the moments entries, are passed on as they come.
template <class Function, class T, class Summary, class... Tail>
Result summarise(Site self, Function* function, const T* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                 Summary* summary, Tail... tail) {
  ZDR_REQUIRE(self, src && summary);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  return call(self, function, src, width, height, srcStride, summary, tail...);
}

// Only the vision library knows how many bins the options make.
template <class Function, class... Tail>
Result spatialHistogram(Site self, Function* function, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                        u32 option1, u32 option2, u32 option3, u32* hist, u32 /*histLen*/, Tail... tail) {
  ZDR_REQUIRE(self, src && hist);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  return call(self, function, src, width, height, srcStride, option1, option2, option3, hist, tail...);
}

// A rectangle may reach past the end of its rows and into the next ones, as long as its last pixel is in the array.
bool rectangleFits(u32 srcLen, u32 srcWidth, u32 rectX, u32 rectY, u32 rectWidth, u32 rectHeight) {
  const Size rows = Size(rectY) + rectHeight;
  // An empty rectangle has no last pixel, so the second test is skipped for it. Otherwise a y of 0
  // with a height of 0 would make rows - 1 oversize, and the rectangle would be refused for any
  // non-zero row width.
  const bool isEmpty = rectWidth == 0 || rectHeight == 0;
  // With 100 pixels a row and 1000 in the array, x = 90 and a width of 20 pass for 9 rows from y =
  // 0, since the last one ends at 800 + 110 = 910. Ten rows end at 1010 and fail, although 10 x
  // 100 alone would fit.
  return rows * srcWidth <= srcLen && (isEmpty || (rows - 1) * srcWidth + rectX + rectWidth <= srcLen);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrAverageu8Q, 6, kLogQ, summarise, zdrAverageu8);
ZDR_DEFINE(zindaradsp_zdrAverages32Q, 6, kLogQ, summarise, zdrAverages32);

ZDR_DEFINE(zindaradsp_zdrImageMomentsu8Q, 7, kLogQ, summarise, zdrImageMomentsu8);
ZDR_DEFINE(zindaradsp_zdrImageMomentss32Q, 7, kLogQ, summarise, zdrImageMomentss32);
ZDR_DEFINE(zindaradsp_zdrImageMomentsf32Q, 7, kLogQ, summarise, zdrImageMomentsf32);

Result zindaradsp_zdrImageIntensityStatsQ(const u8* src, u32 srcLen, u32 srcWidth, u32 rectX, u32 rectY, u32 rectWidth,
                                          u32 rectHeight, u32* outValue1, u32* outValue2) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && outValue1 && outValue2);
  ZDR_REQUIRE(self, rectangleFits(srcLen, srcWidth, rectX, rectY, rectWidth, rectHeight));
  return call(self, zdrImageIntensityStats, src, srcWidth, rectX, rectY, rectWidth, rectHeight, outValue1, outValue2);
}

Result zindaradsp_zdrImageIntensityStats_v2Q(const u8* src, u32 srcLen, u32 srcWidth, u32 rectX, u32 rectY,
                                             u32 rectWidth, u32 rectHeight, u32* outValue1, u32* outValue2, u32 option1,
                                             s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, src && outValue1 && outValue2);
  ZDR_REQUIRE(self, rectangleFits(srcLen, srcWidth, rectX, rectY, rectWidth, rectHeight));
  return call(self, zdrImageIntensityStats_v2, src, srcWidth, rectX, rectY, rectWidth, rectHeight, outValue1, outValue2,
              lowByte(option1), status);
}

Result zindaradsp_zdrImageIntensityHistogramQ(const u8* src, u32 srcLen, u32 srcWidth, u32 rectX, u32 rectY,
                                              u32 rectWidth, u32 rectHeight, u32* hist, u32 histLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && hist);
  // rectangleFits accepts an empty rectangle in an empty array, so the length is tested here as
  // well.
  ZDR_REQUIRE(self, srcLen != 0 && rectangleFits(srcLen, srcWidth, rectX, rectY, rectWidth, rectHeight));
  // One bin for each u8 value. The function gets no length, so the count must be exact.
  ZDR_REQUIRE(self, histLen == 256);
  return call(self, zdrImageIntensityHistogram, src, srcWidth, rectX, rectY, rectWidth, rectHeight, hist);
}

ZDR_DEFINE(zindaradsp_zdrImageSpatialHistogramu8Q, 10, kLogQ, spatialHistogram, zdrImageSpatialHistogramu8);
// The two arguments beyond the ten named ones arrive in `tail` and follow `hist` in the call.
ZDR_DEFINE(zindaradsp_zdrImageSpatialHistogramu8_v2Q, 12, kLogQ, spatialHistogram, zdrImageSpatialHistogramu8_v2);

ZDR_DEFINE(zindaradsp_zdrImageHistogramEqualizeu8Q, 8, kLogQ, imageToImage, zdrImageHistogramEqualizeu8);
