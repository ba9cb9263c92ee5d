/*
 * Checks the arrays of clustering and SVM prediction calls, then forwards them to the platform
 * functions through call. The f32 clustering variants share one checker, and an adapter lets the
 * variant of fixed dimension 36 use it as well. The u8 clustering and the SVM prediction have
 * parameter lists of their own and carry their own checks.
 */
#include "zindaradsp/classifiers.h"

#include "platform/vision/classifiers.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// Lengths here count f32 elements, not bytes, and one above INT32_MAX is refused before the layout
// is considered.
bool rowsFit(const f32* rows, u32 rowsLen, u32 dimension, u32 rowCount, u32 stride) {
  return rowsLen <= INT32_MAX && Plane(rows, rowsLen, dimension, rowCount, stride).fitsUnrounded();
}

Result cluster(Site self, vision::ClusterPoints* function, const f32* points, u32 pointsLen, u32 pointCount,
               u32 dimension, u32 pointStride, const u32* indices, u32 indicesLen, u32 indexCount, u32 clusterCount,
               const f32* centers, u32 centersLen, u32 centerStride, f32* outCenters, u32 outCentersLen,
               u32* perCluster1, u32 perCluster1Len, u32* perIndex, u32 perIndexLen, u32* perCluster2,
               u32 perCluster2Len, s32* status) {
  // Strides are in bytes while dimension counts floats, hence the conversion: dimension 36 needs
  // strides of at least 36 * 4 = 144.
  const Size rowBytes = Size(dimension) * sizeof(f32);
  // Because the row is compared with the stride itself, a stride of 0 passes only when dimension
  // is 0.
  ZDR_CHECK(self, rowBytes <= centerStride && rowBytes <= pointStride && points && indices && centers && outCenters &&
                      perCluster1 && perIndex && perCluster2);
  // The new centers use the layout of the old ones, with the same clusterCount rows and
  // centerStride. The perCluster arrays need an entry for each cluster, and perIndex one for each
  // index.
  ZDR_CHECK(self, rowsFit(points, pointsLen, dimension, pointCount, pointStride) &&
                      rowsFit(centers, centersLen, dimension, clusterCount, centerStride) &&
                      rowsFit(outCenters, outCentersLen, dimension, clusterCount, centerStride) &&
                      fitsSigned(indexCount, indicesLen) && fitsSigned(indexCount, perIndexLen) &&
                      fitsSigned(clusterCount, perCluster1Len) && fitsSigned(clusterCount, perCluster2Len));
  return call(self, function, points, pointCount, dimension, pointStride, indices, indexCount, clusterCount, centers,
              centerStride, outCenters, perCluster1, perIndex, perCluster2, status);
}

// Gives the function of fixed dimension the signature of the other two.
template <class... Rest>
s32 clusterNormed36(const f32* points, u32 pointCount, u32 /*dimension*/, Rest... rest) {
  // The platform function has no dimension parameter, so the value is dropped here. It still
  // matters to cluster, which sizes the rows with it before calling. Rest is deduced when this
  // template is converted to the function type cluster expects.
  return zdrClusterEuclideanNormed36f32(points, pointCount, rest...);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrClusterEuclideanf32Q, 21, kLogQ, cluster, zdrClusterEuclideanf32);
ZDR_DEFINE(zindaradsp_zdrClusterEuclideanNormedf32Q, 21, kLogQ, cluster, zdrClusterEuclideanNormedf32);

Result zindaradsp_zdrClusterEuclideanNormed36f32Q(const f32* points, u32 pointsLen, u32 pointCount, u32 pointStride,
                                                  const u32* indices, u32 indicesLen, u32 indexCount, u32 clusterCount,
                                                  const f32* centers, u32 centersLen, u32 centerStride, f32* outCenters,
                                                  u32 outCentersLen, u32* perCluster1, u32 perCluster1Len,
                                                  u32* perIndex, u32 perIndexLen, u32* perCluster2, u32 perCluster2Len,
                                                  s32* status) {
  ZDR_SITE(self, kLogQ);
  // The constant 36 takes the place of the dimension that this entry point does not ask for, so
  // the row checks use 144 bytes.
  return cluster(self, clusterNormed36, points, pointsLen, pointCount, 36, pointStride, indices, indicesLen, indexCount,
                 clusterCount, centers, centersLen, centerStride, outCenters, outCentersLen, perCluster1,
                 perCluster1Len, perIndex, perIndexLen, perCluster2, perCluster2Len, status);
}

Result zindaradsp_zdrClusterEuclideanu8Q(const u8* vectors, u32 /*vectorsLen*/, u32 option1, u32 option2, u32 option3,
                                         u32 option4, u32 option5, const u32* aux, u32 /*auxLen*/, u32 option6,
                                         u32* out1, u32 /*out1Len*/, u32* out2, u32 /*out2Len*/, u32* out3,
                                         u32 /*out3Len*/, u32* out4, u32 /*out4Len*/, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, vectors && aux && out1 && out2 && out3 && out4);
  return call(self, zdrClusterEuclideanu8, vectors, option1, option2, option3, option4, option5, aux, option6, out1,
              out2, out3, out4, status);
}

Result zindaradsp_zdrSVMPredict2Classf32Q(u32 svmMode, u32 svmParam1, u32 svmParam2, u32 svmParam3, const f32* matrixA,
                                          u32 matrixALen, u32 columns, u32 rowsA, u32 strideA, const f32* rowValuesA,
                                          u32 rowValuesALen, u32 svmParam4, const f32* matrixB, u32 matrixBLen,
                                          u32 rowsB, u32 strideB, f32* rowResults, u32 rowResultsLen, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, matrixA && rowValuesA && matrixB && rowResults && status);
  // Both matrices share columns, so each row of B is as long as a row of A, while row counts and
  // strides may differ. The matrices must fit their lengths exactly.
  ZDR_REQUIRE(self, Plane(matrixA, matrixALen, columns, rowsA, strideA).fitsExactly());
  // One value for each row of A, and no spare entries.
  ZDR_REQUIRE(self, rowValuesALen == rowsA);
  ZDR_REQUIRE(self, Plane(matrixB, matrixBLen, columns, rowsB, strideB).fitsExactly());
  // One result for each row of B: 10 rows in A and 3 in B call for 10 row values and 3 results.
  ZDR_REQUIRE(self, rowResultsLen == rowsB);
  // Only the low byte of svmMode reaches the function; the other SVM parameters pass through
  // unchanged.
  return call(self, zdrSVMPredict2Classf32, lowByte(svmMode), svmParam1, svmParam2, svmParam3, matrixA, columns, rowsA,
              strideA, rowValuesA, svmParam4, matrixB, rowsB, strideB, rowResults, status);
}
