/* Edge weighting. */
#ifndef ZINDARADSP_EDGE_WEIGHTING_H
#define ZINDARADSP_EDGE_WEIGHTING_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Works in place. `image` must be non-null and hold exactly its plane. */
int32_t zindaradsp_zdrEdgeWeightings16Q(int16_t* image, uint32_t imageLen, uint32_t width, uint32_t height,
                                        uint32_t imageStride, uint32_t option1, uint32_t option2, uint32_t option3,
                                        uint32_t option4, uint32_t option5);

ZDR_END_EXPORTS

#endif
