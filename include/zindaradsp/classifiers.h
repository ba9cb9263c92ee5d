/* Euclidean clustering and support-vector prediction. No array may be null. */
#ifndef ZINDARADSP_CLASSIFIERS_H
#define ZINDARADSP_CLASSIFIERS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Clustering of float points. A failed check returns RESULT_CHECK_FAILED.
 *
 * Both strides are at least 4 x `dimension`, so 0 does not stand for packed rows here. `points` holds `pointCount`
 * strides; `centers` and `outCenters` hold `clusterCount`. `indices` and `perIndex` hold at least `indexCount`
 * elements, `perCluster1` and `perCluster2` at least `clusterCount`. Every count is below 2^31. */
typedef int32_t ZdrClusterPoints(const float* points, uint32_t pointsLen, uint32_t pointCount, uint32_t dimension,
                                 uint32_t pointStride, const uint32_t* indices, uint32_t indicesLen,
                                 uint32_t indexCount, uint32_t clusterCount, const float* centers, uint32_t centersLen,
                                 uint32_t centerStride, float* outCenters, uint32_t outCentersLen,
                                 uint32_t* perCluster1, uint32_t perCluster1Len, uint32_t* perIndex,
                                 uint32_t perIndexLen, uint32_t* perCluster2, uint32_t perCluster2Len, int32_t* status);
ZdrClusterPoints zindaradsp_zdrClusterEuclideanf32Q;
ZdrClusterPoints zindaradsp_zdrClusterEuclideanNormedf32Q;

/* The same with a `dimension` of 36. */
int32_t zindaradsp_zdrClusterEuclideanNormed36f32Q(const float* points, uint32_t pointsLen, uint32_t pointCount,
                                                   uint32_t pointStride, const uint32_t* indices, uint32_t indicesLen,
                                                   uint32_t indexCount, uint32_t clusterCount, const float* centers,
                                                   uint32_t centersLen, uint32_t centerStride, float* outCenters,
                                                   uint32_t outCentersLen, uint32_t* perCluster1,
                                                   uint32_t perCluster1Len, uint32_t* perIndex, uint32_t perIndexLen,
                                                   uint32_t* perCluster2, uint32_t perCluster2Len, int32_t* status);

/* Clustering of byte vectors. No count is checked: only the vision library knows what the options ask of the arrays. */
int32_t zindaradsp_zdrClusterEuclideanu8Q(const uint8_t* vectors, uint32_t vectorsLen, uint32_t option1,
                                          uint32_t option2, uint32_t option3, uint32_t option4, uint32_t option5,
                                          const uint32_t* aux, uint32_t auxLen, uint32_t option6, uint32_t* out1,
                                          uint32_t out1Len, uint32_t* out2, uint32_t out2Len, uint32_t* out3,
                                          uint32_t out3Len, uint32_t* out4, uint32_t out4Len, int32_t* status);

/* Each matrix holds exactly its plane of `columns` elements to a row; `rowValuesA` holds exactly `rowsA` elements and
 * `rowResults` exactly `rowsB`. Only the low byte of `svmMode` is passed on. `status` must not be null. */
int32_t zindaradsp_zdrSVMPredict2Classf32Q(uint32_t svmMode, uint32_t svmParam1, uint32_t svmParam2, uint32_t svmParam3,
                                           const float* matrixA, uint32_t matrixALen, uint32_t columns, uint32_t rowsA,
                                           uint32_t strideA, const float* rowValuesA, uint32_t rowValuesALen,
                                           uint32_t svmParam4, const float* matrixB, uint32_t matrixBLen,
                                           uint32_t rowsB, uint32_t strideB, float* rowResults, uint32_t rowResultsLen,
                                           int32_t* status);

ZDR_END_EXPORTS

#endif
