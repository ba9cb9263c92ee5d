/*
 * Checks matrices and blocks as planes before a product is formed, in two rounds: first that all
 * are well formed, then that all fit their arrays.
 */
#include "zindaradsp/matrices.h"

#include "platform/vision/matrices.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

template <class Src, class Dst>
Result multiply(Site self, vision::MatrixMultiply<Src, Dst>* function, const Src* src1, u32 src1Len, u32 src1Width,
                u32 src1Height, u32 src1Stride, const Src* src2, u32 src2Len, u32 src2Width, u32 src2Stride, Dst* dst,
                u32 dstLen, u32 dstStride) {
  const Plane left(src1, src1Len, src1Width, src1Height, src1Stride);
  // The right matrix has as many rows as the left has columns, so no height is asked for. A left
  // of 3 columns and 2 rows with a right of 4 columns gives a product of 4 columns and 2 rows.
  const Plane right(src2, src2Len, src2Width, src1Width, src2Stride);
  const Plane product(dst, dstLen, src2Width, src1Height, dstStride);
  ZDR_CHECK(self, allWellFormed(left, right, product));
  ZDR_CHECK(self, allFitSigned(left, right, product));
  return call(self, function, src1, src1Width, src1Height, src1Stride, src2, src2Width, src2Stride, dst, dstStride);
}

// Passed as largestArea, this turns the limit off instead of allowing only empty blocks.
constexpr u32 kAnyArea = 0;
constexpr u32 kLargestByteBlock = 65536;

template <class T>
Result blockDot(Site self, vision::BlockDotProduct<T>* function, u32 largestArea, const T* src1, u32 src1Len, u32 width,
                u32 height, u32 src1Stride, const T* src2, u32 src2Len, u32 src2Stride, s32* result) {
  const Plane left(src1, src1Len, width, height, src1Stride);
  const Plane right(src2, src2Len, width, height, src2Stride);
  // The area counts elements, without stride padding: with a limit of 65536, 256 x 256 passes and
  // 257 x 256 does not. Size keeps a huge product from wrapping below the limit.
  const bool areaIsValid = largestArea == kAnyArea || Size(width) * height <= largestArea;
  ZDR_CHECK(self, allWellFormed(left, right) && areaIsValid);
  ZDR_CHECK(self, allFitSigned(left, right));
  return call(self, function, src1, width, height, src1Stride, src2, src2Stride, result);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrMatrixMultiplys8s32Q, 12, kLogC, multiply, zdrMatrixMultiplys8s32);
ZDR_DEFINE(zindaradsp_zdrMatrixMultiplyf32Q, 12, kLogC, multiply, zdrMatrixMultiplyf32);

ZDR_DEFINE(zindaradsp_zdrBlockDotProductu8Q, 9, kLogC, blockDot, zdrBlockDotProductu8, kLargestByteBlock);
ZDR_DEFINE(zindaradsp_zdrBlockDotProductf32Q, 9, kLogC, blockDot, zdrBlockDotProductf32, kAnyArea);
