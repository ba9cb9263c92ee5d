/* Feature tracking from one image to another through their pyramids. Both images hold their plane, and both pyramids
 * have `numLevels` entries, level 0 included. `featureXY` and `featureXYOut` hold exactly two values for each feature,
 * `featureStatus` exactly one. A call that cannot get heap memory returns RESULT_NO_MEMORY. */
#ifndef ZINDARADSP_PYRAMID_FLOW_H
#define ZINDARADSP_PYRAMID_FLOW_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* Each level holds width x height bytes; its stride is not used. Without features the three feature arrays may be null,
 * and their counts must be 1. */
typedef int32_t ZdrPyramidFlow(const uint8_t* src1, uint32_t src1Len, const uint8_t* src2, uint32_t src2Len,
                               uint32_t width, uint32_t height, const LevelEntry* src1Levels, uint32_t src1LevelCount,
                               const LevelEntry* src2Levels, uint32_t src2LevelCount, const uint32_t* featureXY,
                               uint32_t featureXYLen, uint32_t* featureXYOut, uint32_t featureXYOutLen,
                               uint32_t* featureStatus, uint32_t featureStatusLen, uint32_t featureCount,
                               uint32_t trackParam1, uint32_t trackParam2, uint32_t trackParam3, uint32_t numLevels);
ZdrPyramidFlow zindaradsp_zdrTrackLKOpticalFlowf32Q;
ZdrPyramidFlow zindaradsp_zdrTrackLKOpticalFlowu8Q;

/* Each level holds its plane. No pointer but `featureXY2` may be null. */
int32_t zindaradsp_zdrTrackLKOpticalFlowu8_v2Q(const uint8_t* src1, uint32_t src1Len, const uint8_t* src2,
                                               uint32_t src2Len, uint32_t width, uint32_t height, uint32_t srcStride,
                                               const LevelEntry* src1Levels, uint32_t src1LevelCount,
                                               const LevelEntry* src2Levels, uint32_t src2LevelCount,
                                               const uint32_t* featureXY, uint32_t featureXYLen, uint32_t* featureXYOut,
                                               uint32_t featureXYOutLen, uint32_t* featureStatus,
                                               uint32_t featureStatusLen, uint32_t featureCount, uint32_t trackParam1,
                                               uint32_t trackParam2, uint32_t trackParam3, uint32_t numLevels);
int32_t zindaradsp_zdrTrackLKOpticalFlowu8_v3Q(
    const uint8_t* src1, uint32_t src1Len, const uint8_t* src2, uint32_t src2Len, uint32_t width, uint32_t height,
    uint32_t srcStride, const LevelEntry* src1Levels, uint32_t src1LevelCount, const LevelEntry* src2Levels,
    uint32_t src2LevelCount, const uint32_t* featureXY, uint32_t featureXYLen, const uint32_t* featureXY2,
    uint32_t featureXY2Len, uint32_t* featureXYOut, uint32_t featureXYOutLen, uint32_t* featureStatus,
    uint32_t featureStatusLen, uint32_t featureCount, uint32_t trackParam1, uint32_t trackParam2, uint32_t numLevels,
    uint32_t trackOption, uint32_t trackParam3, uint32_t trackParam4, uint32_t trackParam5, int32_t* status);

ZDR_END_EXPORTS

#endif
