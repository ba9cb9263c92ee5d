#include "zindaradsp/line_segments.h"

#include "objects/level_table.h"
#include "platform/vision/line_segments.h"

using namespace zdr;

Result zindaradsp_zdrImageDetectLineSegmentsu8Q(const LevelEntry* levels, u32 levelCount, u32 numLevels, u32 segParam1,
                                                u32 segParam2, u32 segParam3, u32 segParam4, u32 maxSegments,
                                                u32* segmentAux, u32 segmentAuxLen, LineSegmentRecord* segmentsWork,
                                                u32 segmentsWorkLen, LineSegmentRecord* segments, u32 segmentsLen,
                                                u32* countOut, s32* status) {
  ZDR_SITE(self, kLogQAllocating);
  presetStatus(status);
  ZDR_CHECK(self, numLevels != 0 && levels && segmentsWork && segments && countOut);
  ZDR_CHECK(self, levelCount == numLevels && maxSegments == segmentsWorkLen && segmentsLen == maxSegments);
  const LevelEntry base = load(levels);
  ZDR_CHECK(self, !segmentAux || (Size(base.width) + base.height) * segmentsWorkLen == segmentAuxLen);
  ZDR_CHECK(self, levelsFit<zdrLevelImageStrided>(levels, numLevels));

  const HeapArray<zdrLevelImageStrided> table(numLevels);
  if (!table) {
    logMallocFailure(self, __LINE__);
    return RESULT_OK;  // so that the preset status reaches the caller
  }
  fillTable(table.data(), levels, numLevels);
  call(self, zdrImageDetectLineSegmentsu8, table.data(), numLevels, segParam1, segParam2, segParam3, segParam4,
       segmentsWorkLen, segmentAux, segmentsWork, countOut, status);
  copyArray(segments, segmentsLen, segmentsWork, segmentsWorkLen);
  return RESULT_OK;
}
