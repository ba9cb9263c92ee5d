/* Feature points: Harris corners, good features to track, maxima and sub-pixel refinement. No array or output value may
 * be null, every image must hold its plane, and `corners` holds at least 2 x `capacity` elements.
 *
 * All but the refinement refuse an empty image and return RESULT_CHECK_FAILED for a failed check. */
#ifndef ZINDARADSP_CORNERS_H
#define ZINDARADSP_CORNERS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* The adaptive detector needs at least 5 x 5 pixels. */
typedef int32_t ZdrHarrisCorners(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                 uint32_t srcStride, uint32_t option1, uint32_t* corners, uint32_t cornersLen,
                                 uint32_t capacity, uint32_t* cornerCount, uint32_t option2);
ZdrHarrisCorners zindaradsp_zdrCornerHarrisu8Q;
ZdrHarrisCorners zindaradsp_zdrCornerHarrisAdaptiveu8Q;

/* `mask` has one bit for each of its pixels, in rows of whole bytes. It may be empty. */
int32_t zindaradsp_zdrCornerHarrisInMasku8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, uint32_t option1, uint32_t* corners,
                                            uint32_t cornersLen, uint32_t capacity, uint32_t* cornerCount,
                                            uint32_t option2, const uint8_t* mask, uint32_t maskLen, uint32_t maskWidth,
                                            uint32_t maskHeight);

/* `score` is a plane of the image's size. */
int32_t zindaradsp_zdrCornerHarrisScoreu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                           uint32_t srcStride, uint32_t* score, uint32_t scoreLen, uint32_t scoreStride,
                                           uint32_t* corners, uint32_t cornersLen, uint32_t capacity,
                                           uint32_t* cornerCount, uint32_t option1, uint32_t option2, uint32_t option3,
                                           uint32_t option4, uint32_t option5, uint32_t option6, uint32_t option7,
                                           int32_t* status);

int32_t zindaradsp_zdrGoodFeatureToTracku8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, uint32_t option1, uint32_t option2, uint32_t option3,
                                            uint32_t* corners, uint32_t cornersLen, uint32_t capacity,
                                            uint32_t* cornerCount, int32_t* status);

int32_t zindaradsp_zdrLocalHarrisMaxu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                        uint32_t srcStride, uint32_t option1, uint32_t option2, uint32_t* outValue1,
                                        uint32_t* outValue2, uint32_t* outValue3, int32_t* status);

/* Each pair holds exactly 2 elements and `maxima` exactly `maxCount`. `status` is preset to STATUS_FAILED. */
int32_t zindaradsp_zdrFindMultipleMaximau8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, const uint32_t* pair1, uint32_t pair1Len,
                                            const uint32_t* pair2, uint32_t pair2Len, uint32_t option1,
                                            uint32_t maxCount, uint32_t option2, uint32_t option3, uint32_t* maxima,
                                            uint32_t maximaLen, uint32_t* outValue1, int32_t* status);

/* Both corner arrays hold at least `numCorners` elements. That number must not be a multiple of 32, and `status` must
 * not be null. */
int32_t zindaradsp_zdrCornerRefineSubPixu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, uint32_t refineParam1, uint32_t refineParam2,
                                            uint32_t refineParam3, uint32_t refineParam4, const uint32_t* inCorners,
                                            uint32_t inCornersLen, uint32_t numCorners, uint32_t* refinedCorners,
                                            uint32_t refinedCornersLen, int32_t* status);

ZDR_END_EXPORTS

#endif
