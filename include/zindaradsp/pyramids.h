/* Image pyramids. The levels are written in the buffers that the caller's entries name, and each output entry receives
 * the shape of its level. `status` must not be null. A call that cannot get heap memory returns RESULT_NO_MEMORY. */
#ifndef ZINDARADSP_PYRAMIDS_H
#define ZINDARADSP_PYRAMIDS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `src` holds its plane and is level 0, so `levels` has numLevels - 1 entries. It may be null if that is none. The
 * first revision leaves the stride of an entry as it is. */
#define ZDR_CREATE(T)                                                                                     \
  const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t numLevels, LevelEntry *levels, \
      uint32_t levelCount, int32_t *status
int32_t zindaradsp_zdrPyramidCreateu8Q(ZDR_CREATE(uint8_t));
int32_t zindaradsp_zdrPyramidCreatef32Q(ZDR_CREATE(float));
#undef ZDR_CREATE

#define ZDR_CREATE_STRIDED(T)                                                                             \
  const T *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t numLevels, \
      LevelEntry *levels, uint32_t levelCount, int32_t *status
int32_t zindaradsp_zdrPyramidCreateu8_v2Q(ZDR_CREATE_STRIDED(uint8_t));
int32_t zindaradsp_zdrPyramidCreatef32_v2Q(ZDR_CREATE_STRIDED(float));
#undef ZDR_CREATE_STRIDED

/* The same, and each entry of `levels` holds the plane that the matching entry of `levelShapes` asks for. Neither array
 * may be null. The addresses and lengths in `levelShapes` are ignored. */
int32_t zindaradsp_zdrPyramidCreateu8_v3Q(const uint8_t* src, uint32_t srcLen, uint32_t width, uint32_t height,
                                          uint32_t srcStride, uint32_t numLevels, uint32_t pyramidMode,
                                          const LevelEntry* levelShapes, uint32_t levelShapeCount, LevelEntry* levels,
                                          uint32_t levelCount, int32_t* status);

/* Each pyramid has `numLevels` entries, and each source level holds width x height bytes. Strides are neither used nor
 * written. */
typedef int32_t ZdrPyramidGradient(const LevelEntry* srcLevels, uint32_t srcLevelCount, LevelEntry* dxLevels,
                                   uint32_t dxLevelCount, LevelEntry* dyLevels, uint32_t dyLevelCount,
                                   uint32_t numLevels, int32_t* status);
ZdrPyramidGradient zindaradsp_zdrPyramidSobelGradientCreatei8Q;
ZdrPyramidGradient zindaradsp_zdrPyramidSobelGradientCreatei16Q;
ZdrPyramidGradient zindaradsp_zdrPyramidSobelGradientCreatef32Q;

/* The caller owns the memory of its pyramids, so these two ignore their arguments and return RESULT_OK. */
int32_t zindaradsp_zdrPyramidDeleteQ(uint8_t*, uint32_t, uint32_t*, uint32_t*, uint8_t*, uint32_t, uint32_t*, uint32_t*,
                                     uint8_t*, uint32_t, uint32_t*, uint32_t*, uint32_t, uint32_t);
int32_t zindaradsp_zdrPyramidAllocateQ(uint8_t*, uint32_t, uint32_t*, uint32_t*, uint8_t*, uint32_t, uint32_t*,
                                       uint32_t*, uint8_t*, uint32_t, uint32_t*, uint32_t*, uint32_t, uint32_t,
                                       uint32_t, uint32_t, uint32_t, uint32_t*);

ZDR_END_EXPORTS

#endif
