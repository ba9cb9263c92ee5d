// All arithmetic on a caller's sizes. No wrapper adds or multiplies them as plain integers.
#pragma once

#include <compare>

#include "platform/types.h"

namespace zdr {

// A number that cannot wrap. A result beyond 32 bits, or below 0, is oversize: it is above every count and equal to
// none, and stays so through all further arithmetic, except that 0 times anything is 0.
class Size {
 public:
  constexpr Size(u32 value) : value_(value) {}  // implicit, so that Size(width) * height * 3 reads as written

  ZDR_INLINE friend constexpr Size operator+(Size a, Size b) {
    return exact(a, b) ? of(a.value_ + b.value_) : oversize();
  }
  ZDR_INLINE friend constexpr Size operator-(Size a, Size b) {
    return exact(a, b) ? of(a.value_ - b.value_) : oversize();
  }
  ZDR_INLINE friend constexpr Size operator*(Size a, Size b) {
    if (exact(a, b)) return of(a.value_ * b.value_);
    return a == 0 || b == 0 ? 0 : oversize();
  }
  // Drops the remainder.
  ZDR_INLINE friend constexpr Size operator/(Size a, u32 divisor) {
    return exact(a, divisor) && divisor != 0 ? static_cast<u32>(a.value_) / divisor : oversize();
  }

  // The value, once it has been compared with a count and found no larger.
  constexpr u32 checkedValue() const { return static_cast<u32>(value_); }

  // A size is compared with a count, never with another size: two oversize values have no order.
  ZDR_INLINE friend constexpr bool operator==(Size a, u32 count) { return a.value_ == count; }
  ZDR_INLINE friend constexpr std::strong_ordering operator<=>(Size a, u32 count) { return a.value_ <=> u64{count}; }

 private:
  static constexpr bool exact(Size a, Size b) { return a.value_ <= UINT32_MAX && b.value_ <= UINT32_MAX; }
  static constexpr Size oversize() { return of(UINT64_MAX); }
  static constexpr Size of(u64 value) {
    Size size = 0;
    size.value_ = value;
    return size;
  }

  u64 value_;
};

// How many blocks of `block` it takes to cover `size`.
constexpr Size divideUp(Size size, u32 block) { return (size + (block - 1)) / block; }

// size <= count, where the count is read as signed: one of 2^31 or more holds nothing.
constexpr bool fitsSigned(Size size, u32 count) { return count <= INT32_MAX && size <= count; }

// An image plane and the array that is said to hold it. The element size is that of the array.
//
//   |<------- stride (bytes) ------->|
//   |<-- width (elements) -->|       |
//   +------------------------+-------+  -+
//   |                        |  gap  |   | height
//   +------------------------+ - - - +  -+
template <class T>
class Plane {
 public:
  // `width` counts elements, so that of an image with several channels is Size(pixels) * channels.
  ZDR_INLINE constexpr Plane(const T* data, u32 count, Size width, Size height, u32 stride = 0)
      : data_(data), count_(count), width_(width), height_(height), stride_(stride) {}

  // Elements from one row to the next. The remainder of a stride that is no multiple of the element size is dropped.
  ZDR_INLINE constexpr Size pitch() const { return stride_ != 0 ? stride_ / kElementSize : width_; }
  ZDR_INLINE constexpr Size size() const { return pitch() * height_; }

  // Rows do not overlap.
  ZDR_INLINE constexpr bool strideIsValid() const { return width_ <= stride_ / kElementSize || stride_ == 0; }

  // The last row ends inside the array. The gap behind it need not exist.
  ZDR_INLINE constexpr bool lastRowFits() const {
    if (stride_ == 0 || height_ == 0) return size() <= count_;
    return divideUp((height_ - 1) * stride_, kElementSize) + width_ <= count_;
  }

  // The plane test.
  ZDR_INLINE constexpr bool fits() const { return planeFits(count_, width_, height_, stride_); }
  ZDR_INLINE constexpr bool fitsExactly() const { return size() == count_ && fits(); }

  // For the few methods that divide by the element size last, and so count every row's remainder.
  constexpr bool fitsUnrounded() const { return Size(stride_) * height_ / kElementSize <= count_ && fits(); }

  // The two halves of the strict plane test, which goes with RESULT_CHECK_FAILED.
  ZDR_INLINE constexpr bool isWellFormed() const { return data_ && width_ != 0 && height_ != 0 && strideIsValid(); }
  ZDR_INLINE constexpr bool fitsSigned() const { return count_ <= INT32_MAX && fits(); }

 private:
  static constexpr u32 kElementSize = sizeof(T);

  // Takes the plane in registers. A ragged stride carries the rows further than size() says, hence the last clause.
  static constexpr bool planeFits(u32 count, Size width, Size height, u32 stride) {
    const Plane plane(nullptr, count, width, height, stride);
    return plane.strideIsValid() && plane.size() <= count && (stride % kElementSize == 0 || plane.lastRowFits());
  }

  const T* data_;
  u32 count_;
  Size width_;
  Size height_;
  u32 stride_;
};

template <class... T>
ZDR_INLINE constexpr bool allWellFormed(const Plane<T>&... planes) {
  return (planes.isWellFormed() && ...);
}

template <class... T>
ZDR_INLINE constexpr bool allFitSigned(const Plane<T>&... planes) {
  return (planes.fitsSigned() && ...);
}

// For the few methods that size a plane of bytes by the larger of stride and width rather than refuse a short stride.
ZDR_INLINE constexpr Size widerOf(u32 stride, u32 width) { return stride < width ? width : stride; }

}  // namespace zdr
