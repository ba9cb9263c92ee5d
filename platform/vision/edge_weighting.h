/*
 * Declares an edge weighting that works in place: image is its only pointer.
 */
#pragma once

#include "platform/types.h"

extern "C" {
/* Also declared in edges.h; change both together. */
void zdrEdgeWeightings16(s16* image, u32 width, u32 height, u32 imageStride, u32 option1, u32 option2, u32 option3,
                         u32 option4, u32 option5);
}
