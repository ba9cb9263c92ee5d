/* Line segments in an image pyramid. */
#ifndef ZINDARADSP_LINE_SEGMENTS_H
#define ZINDARADSP_LINE_SEGMENTS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `levels` has `numLevels` entries, at least one, and each holds its plane. Both segment arrays hold exactly
 * `maxSegments`: the detector writes into `segmentsWork`, which is then copied to `segments`. `segmentAux` is null, or
 * holds exactly (width + height of level 0) x `maxSegments`.
 *
 * Presets its status and returns RESULT_CHECK_FAILED. A call that cannot get heap memory returns RESULT_OK with the
 * status still at STATUS_FAILED. */
int32_t zindaradsp_zdrImageDetectLineSegmentsu8Q(const LevelEntry* levels, uint32_t levelCount, uint32_t numLevels,
                                                 uint32_t segParam1, uint32_t segParam2, uint32_t segParam3,
                                                 uint32_t segParam4, uint32_t maxSegments, uint32_t* segmentAux,
                                                 uint32_t segmentAuxLen, LineSegmentRecord* segmentsWork,
                                                 uint32_t segmentsWorkLen, LineSegmentRecord* segments,
                                                 uint32_t segmentsLen, uint32_t* countOut, int32_t* status);

ZDR_END_EXPORTS

#endif
