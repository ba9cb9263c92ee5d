/*
 * Declares the vision library's clustering functions and a two-class SVM prediction. Points,
 * centers and matrices are flat arrays described by counts and strides.
 */
#pragma once

#include "platform/types.h"

namespace vision {
using ClusterPoints = s32(const f32* points, u32 pointCount, u32 dimension, u32 pointStride, const u32* indices,
                          u32 indexCount, u32 clusterCount, const f32* centers, u32 centerStride, f32* outCenters,
                          u32* perCluster1, u32* perIndex, u32* perCluster2);
}  // namespace vision

extern "C" {
vision::ClusterPoints zdrClusterEuclideanf32, zdrClusterEuclideanNormedf32;
// Has no dimension argument, so everything from pointStride on stands one place earlier than in
// ClusterPoints. The three u32 outputs at the end share a type, and the compiler would not notice
// them exchanged.
s32 zdrClusterEuclideanNormed36f32(const f32* points, u32 pointCount, u32 pointStride, const u32* indices,
                                   u32 indexCount, u32 clusterCount, const f32* centers, u32 centerStride,
                                   f32* outCenters, u32* perCluster1, u32* perIndex, u32* perCluster2);
s32 zdrClusterEuclideanu8(const u8* vectors, u32 option1, u32 option2, u32 option3, u32 option4, u32 option5,
                          const u32* aux, u32 option6, u32* out1, u32* out2, u32* out3, u32* out4);
// columns is given once and serves both matrices, while each has its own row count and stride.
s32 zdrSVMPredict2Classf32(u8 svmMode, u32 svmParam1, u32 svmParam2, u32 svmParam3, const f32* matrixA, u32 columns,
                           u32 rowsA, u32 strideA, const f32* rowValuesA, u32 svmParam4, const f32* matrixB, u32 rowsB,
                           u32 strideB, f32* rowResults);
}
