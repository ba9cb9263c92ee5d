/* The FAST-9 and FAST-10 corner detectors. A failed check returns RESULT_CHECK_FAILED.
 *
 *   src      holds its plane; each side is at least 7 pixels and more than 2 x `border`
 *   corners  at least 2 x `capacity` elements
 *   scores   at least `capacity` elements
 *   mask     not empty; one bit for each of its pixels, in rows of whole bytes
 *   work     at least 4 x (`height` + 3 x `capacity` + 1) elements; not looked at when `workFlag` is 0
 *
 * No pointer may be null, except a `work` that is not looked at. */
#ifndef ZINDARADSP_FAST_CORNERS_H
#define ZINDARADSP_FAST_CORNERS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

typedef int32_t ZdrFastCorners(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride,
                               uint32_t option1, uint32_t border, uint32_t* corners, uint32_t cornersLen,
                               uint32_t capacity, uint32_t* cornerCount);
ZdrFastCorners zindaradsp_zdrCornerFast9u8Q;
ZdrFastCorners zindaradsp_zdrCornerFast10u8Q;

typedef int32_t ZdrFastCornersInMask(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                     uint32_t srcStride, uint32_t option1, uint32_t border, uint32_t* corners,
                                     uint32_t cornersLen, uint32_t capacity, uint32_t* cornerCount, const uint8_t* mask,
                                     uint32_t maskLen, uint32_t maskWidth, uint32_t maskHeight);
ZdrFastCornersInMask zindaradsp_zdrCornerFast9InMasku8Q;
ZdrFastCornersInMask zindaradsp_zdrCornerFast10InMasku8Q;

int32_t zindaradsp_zdrCornerFast9Scoreu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                          uint32_t srcStride, uint32_t option1, uint32_t border, uint32_t* corners,
                                          uint32_t cornersLen, uint32_t* scores, uint32_t scoresLen, uint32_t capacity,
                                          uint32_t* cornerCount);

int32_t zindaradsp_zdrCornerFast9InMaskScoreu8Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                                uint32_t srcStride, uint32_t option1, uint32_t border,
                                                uint32_t* corners, uint32_t cornersLen, uint32_t* scores,
                                                uint32_t scoresLen, uint32_t capacity, uint32_t* cornerCount,
                                                const uint8_t* mask, uint32_t maskLen, uint32_t maskWidth,
                                                uint32_t maskHeight);

typedef int32_t ZdrFastScoresWithWork(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                      uint32_t srcStride, uint32_t option1, uint32_t border, uint32_t* corners,
                                      uint32_t cornersLen, uint32_t* scores, uint32_t scoresLen, uint32_t capacity,
                                      uint32_t* cornerCount, uint32_t workFlag, uint32_t* work, uint32_t workLen);
ZdrFastScoresWithWork zindaradsp_zdrCornerFast9Scoreu8_v2Q;
ZdrFastScoresWithWork zindaradsp_zdrCornerFast10Scoreu8Q;

typedef int32_t ZdrFastScoresInMaskWithWork(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                            uint32_t srcStride, uint32_t option1, uint32_t border, uint32_t* corners,
                                            uint32_t cornersLen, uint32_t* scores, uint32_t scoresLen,
                                            uint32_t capacity, uint32_t* cornerCount, const uint8_t* mask,
                                            uint32_t maskLen, uint32_t maskWidth, uint32_t maskHeight,
                                            uint32_t workFlag, uint32_t* work, uint32_t workLen);
ZdrFastScoresInMaskWithWork zindaradsp_zdrCornerFast9InMaskScoreu8_v2Q;
ZdrFastScoresInMaskWithWork zindaradsp_zdrCornerFast10InMaskScoreu8Q;

ZDR_END_EXPORTS

#endif
