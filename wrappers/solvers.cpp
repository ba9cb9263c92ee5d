/*
 * Exports dense linear algebra on packed arrays. No stride is involved, so each length has to
 * equal the size that follows from the dimensions, not merely reach it. The vision functions get
 * pointers and at most the dimensions, so lengths and dimensions must be compared here, before the
 * call.
 */
#include "zindaradsp/solvers.h"

#include <algorithm>

#include "platform/vision/solvers.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

Result solveInPlace(Site self, vision::SolveInPlace* function, f32* matrix, u32 matrixLen, const f32* rhs, u32 rhsLen,
                    f32* outVector1, u32 outVector1Len, u32 order, f32* outVector2, u32 outVector2Len, s32* status) {
  ZDR_REQUIRE(self, matrix && rhs && outVector1 && outVector2 && status);
  // Size keeps the square from wrapping: 65536 x 65536 would be 0 in 32 bits and match an empty
  // matrix, whereas here it equals no length. An order of 0 passes with empty arrays, but their
  // pointers must still be non-null.
  ZDR_REQUIRE(self, Size(order) * order == matrixLen);
  ZDR_REQUIRE(self, rhsLen == order);
  ZDR_REQUIRE(self, outVector1Len == order);
  ZDR_REQUIRE(self, outVector2Len == order);
  return call(self, function, matrix, rhs, outVector1, order, outVector2, status);
}

}  // namespace

Result zindaradsp_zdrSVDf32Q(const f32* matrix, u32 matrixLen, u32 dim1, u32 dim2, f32* singularValues,
                             u32 singularValuesLen, f32* vectors1, u32 vectors1Len, f32* vectors2, u32 vectors2Len,
                             f32* full1, u32 full1Len, f32* full2, u32 full2Len) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, matrix && singularValues && vectors1 && vectors2 && full1 && full2);
  ZDR_REQUIRE(self, Size(dim1) * dim2 == matrixLen);
  ZDR_REQUIRE(self, full1Len == matrixLen);
  ZDR_REQUIRE(self, full2Len == matrixLen);
  // With dim1 = 4 and dim2 = 3 there are 3 singular values, `vectors1` has 12 elements and
  // `vectors2` has 9. Once this check holds, `singularValuesLen` stands for the smaller dimension
  // in the two products below.
  ZDR_REQUIRE(self, singularValuesLen == std::min(dim1, dim2));
  ZDR_REQUIRE(self, Size(singularValuesLen) * dim1 == vectors1Len);
  ZDR_REQUIRE(self, Size(singularValuesLen) * dim2 == vectors2Len);
  return call(self, zdrSVDf32, matrix, dim1, dim2, singularValues, vectors1, vectors2, full1, full2);
}

ZDR_DEFINE(zindaradsp_zdrSolveCholeskyf32Q, 10, kLogQ, solveInPlace, zdrSolveCholeskyf32);
ZDR_DEFINE(zindaradsp_zdrSolveLDLf32Q, 10, kLogQ, solveInPlace, zdrSolveLDLf32);

Result zindaradsp_zdrSolveLUf32Q(const f32* matrix, u32 matrixLen, const f32* rhs, u32 rhsLen, u32 order, u8* outBytes,
                                 u32 outBytesLen, f32* solution, u32 solutionLen, s32* status) {
  ZDR_SITE(self, kLogC);
  ZDR_REQUIRE(self, matrix && rhs && outBytes && solution && status);
  ZDR_REQUIRE(self, Size(order) * order == matrixLen);
  ZDR_REQUIRE(self, rhsLen == order);
  ZDR_REQUIRE(self, outBytesLen == order);
  ZDR_REQUIRE(self, solutionLen == order);
  return call(self, zdrSolveLUf32, matrix, rhs, order, outBytes, solution, status);
}

Result zindaradsp_zdrSolvef32Q(const f32* matrix, u32 matrixLen, u32 dim1, u32 dim2, const f32* rhs, u32 rhsLen,
                               f32* solution, u32 solutionLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, matrix && rhs && solution);
  ZDR_REQUIRE(self, Size(dim1) * dim2 == matrixLen);
  // The matrix need not be square: one of 15 elements with dim1 = 3 and dim2 = 5 goes with 5
  // right-hand values and 3 results.
  ZDR_REQUIRE(self, rhsLen == dim2);
  ZDR_REQUIRE(self, solutionLen == dim1);
  return call(self, zdrSolvef32, matrix, dim1, dim2, rhs, solution);
}

Result zindaradsp_zdrGetPerspectiveTransformf32Q(const f32* points1, u32 points1Len, const f32* points2, u32 points2Len,
                                                 f32* transform, u32 transformLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, points1 && points2 && transform);
  // Four points of two coordinates each, and a 3 x 3 result. The function is told no sizes, so the
  // lengths are fixed.
  ZDR_REQUIRE(self, points1Len == 4 * 2);
  ZDR_REQUIRE(self, points2Len == 4 * 2);
  ZDR_REQUIRE(self, transformLen == 3 * 3);
  return call(self, zdrGetPerspectiveTransformf32, points1, points2, transform);
}
