/*
 * Checks unsigned arithmetic that is exact up to 32 bits and marks anything beyond as oversize,
 * and the image plane tests that compare an element count with what width, height and stride need.
 */
#include "wrappers/size.h"

#include <gtest/gtest.h>

namespace zdr {
namespace {

constexpr u32 kMax = UINT32_MAX;

TEST(Size, IsExactUpTo32Bits) {
  EXPECT_TRUE(Size(0xFFFF) * 0x10001 == kMax);
  EXPECT_TRUE(Size(kMax - 1) + 1 == kMax);
  EXPECT_TRUE(Size(7) - 7 == 0);
  EXPECT_TRUE(Size(5) * 5 / 2 == 12);
  EXPECT_TRUE(divideUp(17, 16) == 2 && divideUp(16, 16) == 1 && divideUp(0, 16) == 0);
}

// Going below zero and dividing by zero count as oversize too. Later subtraction or division must
// not bring such a value back into range, or a length check could pass on a wrapped number.
TEST(Size, OversizeStaysOversizeUnlessMultipliedByZero) {
  const Size huge = Size(kMax) * kMax;
  for (const Size size : {Size(kMax) + 1, Size(0x10000) * 0x10000, Size(0) - 1, Size(1) / 0, huge * huge, huge + huge,
                          Size(1U << 31) * (1U << 31) * 4, divideUp(kMax, 8)}) {
    for (const Size derived : {size, size + 1, size - kMax, size * 1, size / kMax, Size(1) - size}) {
      EXPECT_TRUE(derived > kMax);
    }
    EXPECT_TRUE(size * 0 == 0 && Size(0) * size == 0);
  }
}

// Strides are in bytes and elements take 4 here. A stride of 41 gives 41 / 4 = 10 elements a row,
// or 60 for six rows, but 245 bytes need 62.
TEST(Plane, NeedsExactlyTheCountThatCoversEveryRow) {
  const struct {
    u32 width, height, stride, needed;
  } kCases[] = {
      {10, 2, 0, 20},  {10, 2, 40, 20}, {10, 2, 48, 24}, {10, 2, 50, 24},  // the remainder of the stride is dropped
      {10, 6, 41, 62},  // unless the last row would then overrun: it ends at byte 245
      {10, 1, 43, 10},
  };
  const s32 element = 0;
  for (const auto& [width, height, stride, needed] : kCases) {
    SCOPED_TRACE(stride);
    EXPECT_TRUE(Plane(&element, needed, width, height, stride).fits());
    EXPECT_FALSE(Plane(&element, needed - 1, width, height, stride).fits());
  }
  EXPECT_TRUE(Plane(&element, 0, 10, 0, 41).fits());
  // A row of 10 elements takes 40 bytes, so a stride of 39 fails whatever the count.
  EXPECT_FALSE(Plane(&element, kMax, 10, 2, 39).fits());
  EXPECT_FALSE(Plane(&element, kMax, 1U << 30, 1, 4).fits());  // 4 x width wraps to 0
  EXPECT_FALSE(Plane(&element, kMax, 0x10000, 0x10000).fits());
}

TEST(Plane, StrictTestRefusesEmptyImagesAndNegativeCounts) {
  const u16 element = 0;
  // A count of 0 passes, so this test judges the pointer, the dimensions and the stride but not
  // the count.
  EXPECT_TRUE(Plane(&element, 0, 3, 2, 6).isWellFormed());
  EXPECT_FALSE(Plane(&element, 6, 3, 2, 5).isWellFormed());
  EXPECT_FALSE(Plane(&element, 6, 0, 2).isWellFormed());
  EXPECT_FALSE(Plane(&element, 6, 3, 0).isWellFormed());
  EXPECT_FALSE(Plane<u16>(nullptr, 6, 3, 2).isWellFormed());
  EXPECT_TRUE(Plane(&element, INT32_MAX, 3, 2).fitsSigned());
  EXPECT_FALSE(Plane(&element, 1U << 31, 3, 2).fitsSigned());
}

}  // namespace
}  // namespace zdr
