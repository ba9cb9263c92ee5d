// The pixel formats of the colour conversions, each described by the room that one of its planes takes.
#pragma once

#include "wrappers/size.h"

namespace zdr {

enum class Columns : u8 {
  kAll,
  kHalf,  // (width + 1) / 2
};

// 4:2:0 chroma is sized in two ways, which differ when the height is even. Callers' buffer sizes rest on both.
enum class Rows : u8 {
  kAll,
  kHalf,       // row x (height + 1) / 2, halved last: half a row more than the samples take
  kHalfTight,  // row x ((height + 1) / 2): only for the sources of the conversions to RGB
};

struct alignas(u32) PlaneFormat {  // the alignment lets it travel as one word
  u8 bytesPerColumn;
  Columns columns = Columns::kAll;
  Rows rows = Rows::kAll;

  // The plane test, for this plane of an image of width x height pixels.
  constexpr bool fits(u32 count, u32 width, u32 height, u32 stride) const {
    // A side that cannot be rounded up is refused even when the other side is 0.
    if ((columns != Columns::kAll && width == UINT32_MAX) || (rows != Rows::kAll && height == UINT32_MAX)) return false;

    const Size row = (columns == Columns::kHalf ? divideUp(width, 2) : width) * bytesPerColumn;
    const Plane<u8> plane(nullptr, count, row, rows == Rows::kHalfTight ? divideUp(height, 2) : height, stride);
    if (rows == Rows::kHalf) return plane.strideIsValid() && plane.pitch() * (Size(height) + 1) / 2 <= count;
    return plane.fits();
  }
};

constexpr PlaneFormat kLuma{1};
constexpr PlaneFormat kRgb565{2}, kBgr565{2};
constexpr PlaneFormat kRgb888{3}, kBgr888{3}, kHsv888{3};
constexpr PlaneFormat kRgba8888{4}, kBgra8888{4}, kLab{4};

// The Cb plane or the Cr plane of a planar image.
constexpr PlaneFormat kPlanar444{1};
constexpr PlaneFormat kPlanar422{1, Columns::kHalf};
constexpr PlaneFormat kPlanar420{1, Columns::kHalf, Rows::kHalf};
constexpr PlaneFormat kPlanar420Tight{1, Columns::kHalf, Rows::kHalfTight};

// The interleaved CbCr plane of a pseudo-planar image. A subsampled row of odd width is not widened to whole pairs.
constexpr PlaneFormat kPseudo444{2};
constexpr PlaneFormat kPseudo422{1};
constexpr PlaneFormat kPseudo420{1, Columns::kAll, Rows::kHalf};
constexpr PlaneFormat kPseudo420Tight{1, Columns::kAll, Rows::kHalfTight};

}  // namespace zdr
