/* Small dense linear systems. No pointer may be null, and every count must be exactly the one stated. */
#ifndef ZINDARADSP_SOLVERS_H
#define ZINDARADSP_SOLVERS_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* With k the smaller of `dim1` and `dim2`: `matrix`, `full1` and `full2` hold `dim1` x `dim2` elements,
 * `singularValues` k, `vectors1` k x `dim1` and `vectors2` k x `dim2`. */
int32_t zindaradsp_zdrSVDf32Q(const float* matrix, uint32_t matrixLen, uint32_t dim1, uint32_t dim2,
                              float* singularValues, uint32_t singularValuesLen, float* vectors1, uint32_t vectors1Len,
                              float* vectors2, uint32_t vectors2Len, float* full1, uint32_t full1Len, float* full2,
                              uint32_t full2Len);

/* `matrix` holds `order` x `order` elements, and every other array `order`. */
typedef int32_t ZdrSolveInPlace(float* matrix, uint32_t matrixLen, const float* rhs, uint32_t rhsLen, float* outVector1,
                                uint32_t outVector1Len, uint32_t order, float* outVector2, uint32_t outVector2Len,
                                int32_t* status);
ZdrSolveInPlace zindaradsp_zdrSolveCholeskyf32Q;
ZdrSolveInPlace zindaradsp_zdrSolveLDLf32Q;

int32_t zindaradsp_zdrSolveLUf32Q(const float* matrix, uint32_t matrixLen, const float* rhs, uint32_t rhsLen,
                                  uint32_t order, uint8_t* outBytes, uint32_t outBytesLen, float* solution,
                                  uint32_t solutionLen, int32_t* status);

/* `matrix` holds `dim1` x `dim2` elements, `rhs` holds `dim2` and `solution` holds `dim1`. */
int32_t zindaradsp_zdrSolvef32Q(const float* matrix, uint32_t matrixLen, uint32_t dim1, uint32_t dim2, const float* rhs,
                                uint32_t rhsLen, float* solution, uint32_t solutionLen);

/* Solves for the 3 x 3 `transform` between two sets of four points, of 8 elements each. */
int32_t zindaradsp_zdrGetPerspectiveTransformf32Q(const float* points1, uint32_t points1Len, const float* points2,
                                                  uint32_t points2Len, float* transform, uint32_t transformLen);

ZDR_END_EXPORTS

#endif
