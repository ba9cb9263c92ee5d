/*
 * Wraps the FAST corner detectors, with and without a mask, scores and a work array. Every wrapper
 * gathers its common arguments in a Search, which judges first their form and then their sizes,
 * and adds checks for whatever else it takes. The call itself uses the original parameters, not
 * the Search. Four bodies serve the wrappers made with ZDR_DEFINE, and two scoring wrappers
 * without a work array are written out. A failed check returns RESULT_CHECK_FAILED.
 */
#include "zindaradsp/fast_corners.h"

#include "platform/vision/fast_corners.h"
#include "wrappers/corner_sizes.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// What every detector is given: the image to search and the list to fill.
struct Search {
  // All pointers here are borrowed for the length of one wrapper call.
  const u8* src;
  u32 srcLen, width, height, srcStride, border;
  // Read-only because Search just tests it. The vision function gets the writable pointer straight
  // from the wrapper, and the same goes for cornerCount.
  const u32* corners;
  u32 cornersLen, capacity;
  const u32* cornerCount;

  ZDR_INLINE Plane<u8> image() const { return {src, srcLen, width, height, srcStride}; }
  // A side must be at least 7 and keep one pixel or more between its two borders: side 7 allows
  // border 3, since 6 < 7, but not 4. Doubling in u32 would turn a border of 2^31 into 0 and
  // accept it.
  bool isLongEnough(u32 side) const { return side >= 7 && Size(border) * 2 < side; }

  // Holds what must be true before sizes are worth comparing. Scores, mask and work array are left
  // to the wrappers that have them.
  bool isWellFormed() const {
    return image().isWellFormed() && isLongEnough(width) && isLongEnough(height) && corners && cornerCount;
  }
  bool fits() const { return image().fitsSigned() && cornersFit(capacity, cornersLen); }

  // The factor of 4 makes this look like a size in bytes, but it is elements that callers have to provide.
  bool workFits(u32 workLen) const { return (Size(capacity) * 3 + height + 1) * 4 <= workLen; }
};

// The initializer follows the order of the fields in Search. Several neighbours are u32, so the
// compiler would not notice two that were swapped.
Result plain(Site self, vision::FastCorners* function, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
             u32 option1, u32 border, u32* corners, u32 cornersLen, u32 capacity, u32* cornerCount) {
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  ZDR_CHECK(self, search.isWellFormed());
  ZDR_CHECK(self, search.fits());
  return call(self, function, src, width, height, srcStride, option1, border, corners, capacity, cornerCount);
}

Result inMask(Site self, vision::FastCornersInMask* function, const u8* src, u32 srcLen, u32 width, u32 height,
              u32 srcStride, u32 option1, u32 border, u32* corners, u32 cornersLen, u32 capacity, u32* cornerCount,
              const u8* mask, u32 maskLen, u32 maskWidth, u32 maskHeight) {
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  // The mask is described as a plane too, so it goes through the same two stages as the image. Its
  // width and height are its own.
  const Plane bits = bitMask(mask, maskLen, maskWidth, maskHeight);
  ZDR_CHECK(self, search.isWellFormed() && bits.isWellFormed());
  ZDR_CHECK(self, search.fits() && bits.fitsSigned());
  return call(self, function, src, width, height, srcStride, option1, border, corners, capacity, cornerCount, mask,
              maskWidth, maskHeight);
}

Result withWork(Site self, vision::FastScoresWithWork* function, const u8* src, u32 srcLen, u32 width, u32 height,
                u32 srcStride, u32 option1, u32 border, u32* corners, u32 cornersLen, u32* scores, u32 scoresLen,
                u32 capacity, u32* cornerCount, u32 workFlag, u32* work, u32 workLen) {
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  ZDR_CHECK(self, search.isWellFormed() && scores);
  // Scores run parallel to corners, one for each, so their array must hold the full capacity.
  ZDR_CHECK(self, search.fits() && capacity <= scoresLen);
  // Any flag other than 0 makes the work array mandatory. With 0 it may be null or too short, and
  // it is passed on together with the flag either way.
  ZDR_CHECK(self, workFlag == 0 || (work && search.workFits(workLen)));
  return call(self, function, src, width, height, srcStride, option1, border, corners, scores, capacity, cornerCount,
              workFlag, work);
}

// Joins the checks of inMask and withWork. Keep it in step with both, as the code is repeated here
// and not shared.
Result inMaskWithWork(Site self, vision::FastScoresInMaskWithWork* function, const u8* src, u32 srcLen, u32 width,
                      u32 height, u32 srcStride, u32 option1, u32 border, u32* corners, u32 cornersLen, u32* scores,
                      u32 scoresLen, u32 capacity, u32* cornerCount, const u8* mask, u32 maskLen, u32 maskWidth,
                      u32 maskHeight, u32 workFlag, u32* work, u32 workLen) {
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  const Plane bits = bitMask(mask, maskLen, maskWidth, maskHeight);
  ZDR_CHECK(self, search.isWellFormed() && scores && bits.isWellFormed());
  ZDR_CHECK(self, search.fits() && capacity <= scoresLen && bits.fitsSigned());
  ZDR_CHECK(self, workFlag == 0 || (work && search.workFits(workLen)));
  return call(self, function, src, width, height, srcStride, option1, border, corners, scores, capacity, cornerCount,
              mask, maskWidth, maskHeight, workFlag, work);
}

}  // namespace

// The 9 and 10 variants differ in nothing but the function they name, so a change to a body
// affects both.
ZDR_DEFINE(zindaradsp_zdrCornerFast9u8Q, 11, kLogQ, plain, zdrCornerFast9u8);
ZDR_DEFINE(zindaradsp_zdrCornerFast10u8Q, 11, kLogQ, plain, zdrCornerFast10u8);

ZDR_DEFINE(zindaradsp_zdrCornerFast9InMasku8Q, 15, kLogQ, inMask, zdrCornerFast9InMasku8);
ZDR_DEFINE(zindaradsp_zdrCornerFast10InMasku8Q, 15, kLogQ, inMask, zdrCornerFast10InMasku8);

// The 16 parameters include the work flag, the work array and its length.
ZDR_DEFINE(zindaradsp_zdrCornerFast9Scoreu8_v2Q, 16, kLogQ, withWork, zdrCornerFast9Scoreu8_v2);
ZDR_DEFINE(zindaradsp_zdrCornerFast10Scoreu8Q, 16, kLogQ, withWork, zdrCornerFast10Scoreu8);

ZDR_DEFINE(zindaradsp_zdrCornerFast9InMaskScoreu8_v2Q, 20, kLogQ, inMaskWithWork, zdrCornerFast9InMaskScoreu8_v2);
ZDR_DEFINE(zindaradsp_zdrCornerFast10InMaskScoreu8Q, 20, kLogQ, inMaskWithWork, zdrCornerFast10InMaskScoreu8);

Result zindaradsp_zdrCornerFast9Scoreu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 option1,
                                         u32 border, u32* corners, u32 cornersLen, u32* scores, u32 scoresLen,
                                         u32 capacity, u32* cornerCount) {
  ZDR_SITE(self, kLogQ);
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  ZDR_CHECK(self, search.isWellFormed() && scores);
  // The same demands as in withWork, without those for a work array, which this signature lacks.
  ZDR_CHECK(self, search.fits() && capacity <= scoresLen);
  return call(self, zdrCornerFast9Scoreu8, src, width, height, srcStride, option1, border, corners, scores, capacity,
              cornerCount);
}

Result zindaradsp_zdrCornerFast9InMaskScoreu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                               u32 option1, u32 border, u32* corners, u32 cornersLen, u32* scores,
                                               u32 scoresLen, u32 capacity, u32* cornerCount, const u8* mask,
                                               u32 maskLen, u32 maskWidth, u32 maskHeight) {
  ZDR_SITE(self, kLogQ);
  const Search search{src, srcLen, width, height, srcStride, border, corners, cornersLen, capacity, cornerCount};
  const Plane bits = bitMask(mask, maskLen, maskWidth, maskHeight);
  ZDR_CHECK(self, search.isWellFormed() && scores && bits.isWellFormed());
  // Corners, scores and mask must all fit before the call, as their lengths are dropped there.
  ZDR_CHECK(self, search.fits() && capacity <= scoresLen && bits.fitsSigned());
  return call(self, zdrCornerFast9InMaskScoreu8, src, width, height, srcStride, option1, border, corners, scores,
              capacity, cornerCount, mask, maskWidth, maskHeight);
}
