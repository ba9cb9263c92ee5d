/*
 * Checks the image, the record array and the counts for two Hough searches before calling vision
 * functions that receive capacities but no array lengths.
 */
#include "zindaradsp/hough.h"

#include "platform/vision/hough.h"
#include "wrappers/frame.h"

using namespace zdr;

Result zindaradsp_zdrHoughCircleu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                    HoughCircleRecord* circles, u32 circlesLen, u32* circleCount, u32 maxCircles,
                                    u32 option1, u32 option2, u32 option3, u32 option4, u32 option5, u32* work,
                                    u32 workLen) {
  ZDR_SITE(self, kLogQ);
  const Plane source(src, srcLen, width, height, srcStride);
  ZDR_CHECK(self, source.isWellFormed() && circles && work);
  // The work array needs four words for each unit of source.size(): a size of 307200 asks for
  // 1228800 words. maxCircles counts records, not bytes.
  ZDR_CHECK(self, source.fitsSigned() && maxCircles <= circlesLen && fitsSigned(source.size() * 4, workLen));
  // circleCount is not among the pointers tested above, so it goes through wordOrScratch rather
  // than straight to the vision function.
  return call(self, zdrHoughCircleu8, src, width, height, srcStride, circles, wordOrScratch(circleCount), maxCircles,
              option1, option2, option3, option4, option5, work);
}

Result zindaradsp_zdrHoughLineu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 houghParam,
                                  u32 lineCapacity, u32* lineCount, u32 lineCountLen, HoughLineRecord* lines,
                                  u32 linesLen) {
  ZDR_SITE(self, kLogQ);
  const Plane source(src, srcLen, width, height, srcStride);
  ZDR_CHECK(self, source.isWellFormed() && lineCount && lines);
  ZDR_CHECK(self, source.fitsSigned() && lineCapacity <= linesLen);
  // lineCount is passed on without its length, so room for one word is settled here.
  ZDR_CHECK(self, lineCountLen >= 1);
  return call(self, zdrHoughLineu8, src, width, height, srcStride, houghParam, lineCapacity, lineCount, lines);
}
