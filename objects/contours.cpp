// The vision library knows a contour by the address of its first point, the caller by that point's offset in the point
// buffer. These wrappers rewrite the one into the other: found starts in the caller's own array, starts to draw in a
// table of their own, whose addresses the caller's array receives afterwards.
#include "zindaradsp/contours.h"

#include "platform/address.h"
#include "platform/vision/contours.h"
#include "wrappers/frame.h"
#include "wrappers/heap.h"

using namespace zdr;

namespace {

// Checks contour calls and passes them to the vision library, translating contour starts on the
// way. The finders end in `findAsOffsets`, which runs the vision function first and converts its
// output afterwards. The drawers share `draw`, which converts before the call and hands the
// addresses back after it. A starts array that has been through a successful draw therefore holds
// addresses, and needs its offsets written afresh before the next one.
constexpr u32 kAuxLen = 16;
constexpr u32 kMaxNestedContours = 126;

// Profiles a finding function, then turns the addresses that it wrote into offsets.
template <class Find>
Result findAsOffsets(Site self, u32 maxContours, const u32* numContours, u32* contourStarts, const u32* pointBuffer,
                     Find find) {
  // Taken before the vision function runs, so a point buffer without a usable address fails the
  // call while the outputs are still untouched.
  const std::optional<u32> base = toAddress(pointBuffer);
  ZDR_CHECK(self, base.has_value());
  profile(self, find);
  // The reported count may exceed the room given. The bound on `maxContours` keeps the loop inside
  // `contourStarts`, whose length the callers have matched to it: with room for 10 and a count of
  // 12, ten starts are converted.
  for (u32 i = 0; i < maxContours && i < load(numContours); ++i) {
    // The difference is in bytes and the offset in four-byte elements: base 0x1000 and start
    // 0x1010 give 16, then 4. The signed type lets a start below the base stay negative through
    // the shift, so 0x0FFC gives -4, then -1, stored as 0xFFFFFFFF.
    const auto bytes = static_cast<s32>(load(contourStarts, i) - *base);
    store(contourStarts, i, static_cast<u32>(bytes >> 2));
  }
  return RESULT_OK;
}

// Body shared by the two finders that fill a second info array. `findAsOffsets` does no length
// checks of its own, so those on `contourStarts` and `numContours` must come before it.
Result findNested(Site self, vision::FindNestedContours* function, const u8* src, u32 srcLen, u32 width, u32 height,
                  u32 srcStride, u32 maxContours, u32* numContours, u32 numContoursLen, u32* contourInfoA,
                  u32 contourInfoALen, u32* contourInfoB, u32 contourInfoBLen, u32* contourStarts, u32 contourStartsLen,
                  u32* pointBuffer, u32 pointBufferLen, u32 pointBufferCapacity, u32* contourInfo4, u32 contourInfo4Len,
                  const u32* aux16, u32 aux16Len) {
  const Plane image(src, srcLen, width, height, srcStride);
  const bool noneIsNull =
      numContours && contourInfoA && contourInfoB && contourStarts && pointBuffer && contourInfo4 && aux16;
  // A `maxContours` of 0 passes the limit, but the arrays must be non-null even then.
  ZDR_CHECK(self, image.isWellFormed() && maxContours <= kMaxNestedContours && noneIsNull);
  ZDR_CHECK(self, image.fitsSigned());
  ZDR_CHECK(self, numContoursLen == 1);
  ZDR_CHECK(self, contourInfoALen == maxContours);
  ZDR_CHECK(self, contourInfoBLen == maxContours);
  ZDR_CHECK(self, contourStartsLen == maxContours);
  ZDR_CHECK(self, pointBufferLen == pointBufferCapacity);
  // Four elements for one contour, so the limit of 126 needs exactly 504.
  ZDR_CHECK(self, Size(maxContours) * 4 == contourInfo4Len);
  ZDR_CHECK(self, aux16Len == kAuxLen);
  return findAsOffsets(self, maxContours, numContours, contourStarts, pointBuffer, [&] {
    function(src, width, height, srcStride, maxContours, numContours, contourInfoA, contourInfoB, contourStarts,
             pointBuffer, pointBufferLen, contourInfo4, aux16);
  });
}

// Loads each start once, and keeps the address made of it where the caller cannot reach: the vision library follows
// these, and the caller may rewrite its array, or let `dst` cover it, during the call.
bool startsToAddresses(u32* addresses, const u32* contourStarts, u32 nContours, const u32* pointBuffer,
                       u32 pointBufferLen) {
  for (u32 i = 0; i < nContours; ++i) {
    const u32 offset = load(contourStarts, i);
    // The range test comes before the pointer is formed. With 8 elements, offset 7 becomes the
    // base plus 28 bytes and offset 8 is refused; an empty buffer refuses any offset.
    const std::optional<u32> address = offset < pointBufferLen ? toAddress(pointBuffer + offset) : std::nullopt;
    // The table may be partly filled here. The caller must then give up the draw, as `draw` does
    // before the vision function sees any address.
    if (!address) return false;
    addresses[i] = *address;
  }
  return true;
}

// Factors that `draw` applies to the width and height when it checks the size of `dst`. The vision
// function still gets the plain width and height.
struct Canvas {
  u8 channels;  // side by side in a row
  u8 planes;    // one below the other
};
constexpr Canvas kGrey{1, 1};
constexpr Canvas kInterleaved{3, 1};
constexpr Canvas kPlanar{1, 3};

// `drawParams` go to the vision function unchecked and in the order given, after the shared
// arguments. This lets one body serve drawing functions with different numbers of trailing values.
template <class Function, class... DrawParam>
Result draw(Site self, Function* function, Canvas canvas, u8* dst, u32 dstLen, u32 width, u32 height, u32 dstStride,
            u32 nContours, const u32* holeFlags, u32 holeFlagsLen, const u32* contourInfoA, u32 contourInfoALen,
            u32* contourStarts, u32 contourStartsLen, u32 pointBufferBytes, const u32* pointBuffer, u32 pointBufferLen,
            const u32* contourInfo4, u32 contourInfo4Len, DrawParam... drawParams) {
  ZDR_REQUIRE(self, dst && contourInfoA && contourStarts && pointBuffer && contourInfo4);
  // For 100 x 50 pixels, the interleaved canvas is checked as 50 rows of 300 bytes and the planar
  // one as 150 rows of 100.
  ZDR_REQUIRE(self, Plane(dst, dstLen, Size(width) * canvas.channels, Size(height) * canvas.planes, dstStride).fits());
  // The flags are optional: a null pointer must come with a length of 0, any other with exactly
  // `nContours`.
  ZDR_REQUIRE(self, holeFlagsLen == (holeFlags ? nContours : 0));
  ZDR_REQUIRE(self, contourInfoALen == nContours);
  ZDR_REQUIRE(self, contourStartsLen == nContours);
  // One size is in bytes and the other in elements, so 32 bytes go with a length of 8.
  ZDR_REQUIRE(self, pointBufferLen == pointBufferBytes / 4);
  ZDR_REQUIRE(self, Size(nContours) * 4 == contourInfo4Len);
  // Allocated only after the length checks, so a mismatched count asks for no memory.
  const CallTable<u32> addresses(nContours, contourStarts);
  if (!addresses) return logMallocFailure(self, __LINE__);
  ZDR_REQUIRE(self, startsToAddresses(addresses.ownedOrNull(), contourStarts, nContours, pointBuffer, pointBufferLen));
  call(self, function, dst, width, height, dstStride, nContours, holeFlags, contourInfoA, addresses.data(),
       pointBufferBytes, pointBuffer, contourInfo4, drawParams...);
  // Reached only after the call. On an earlier failure the caller's array keeps its offsets.
  copyArray(contourStarts, nContours, addresses.data(), nContours);
  return RESULT_OK;
}

}  // namespace

// Has no second info array and, unlike the nested finders, no upper limit on `maxContours`. The
// product with 4 is therefore taken as a `Size`: in 32 bits, 0x40000001 x 4 would wrap round to 4.
Result zindaradsp_zdrFindContoursExternalu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                             u32 maxContours, u32* numContours, u32 numContoursLen, u32* contourInfoA,
                                             u32 contourInfoALen, u32* contourStarts, u32 contourStartsLen,
                                             u32* pointBuffer, u32 pointBufferLen, u32 pointBufferCapacity,
                                             u32* contourInfo4, u32 contourInfo4Len, const u32* aux16, u32 aux16Len) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  const bool noneIsNull = numContours && contourInfoA && contourStarts && pointBuffer && contourInfo4 && aux16;
  ZDR_CHECK(self, image.isWellFormed() && noneIsNull);
  ZDR_CHECK(self, image.fitsSigned() && numContoursLen == 1 && contourInfoALen == maxContours &&
                      contourStartsLen == maxContours && pointBufferLen == pointBufferCapacity &&
                      Size(maxContours) * 4 == contourInfo4Len && aux16Len == kAuxLen);
  return findAsOffsets(self, maxContours, numContours, contourStarts, pointBuffer, [&] {
    zdrFindContoursExternalu8(src, width, height, srcStride, maxContours, numContours, contourInfoA, contourStarts,
                              pointBuffer, pointBufferLen, contourInfo4, aux16);
  });
}

// Takes no `contourInfo4`, so the check of four elements to a contour is absent here.
Result zindaradsp_zdrFindContoursListu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                         u32 maxContours, u32* numContours, u32 numContoursLen, u32* contourInfoA,
                                         u32 contourInfoALen, u32* contourStarts, u32 contourStartsLen,
                                         u32* pointBuffer, u32 pointBufferLen, u32 pointBufferCapacity,
                                         const u32* aux16, u32 aux16Len) {
  ZDR_SITE(self, kLogQ);
  const Plane image(src, srcLen, width, height, srcStride);
  ZDR_CHECK(self, image.isWellFormed() && numContours && contourInfoA && contourStarts && pointBuffer && aux16);
  ZDR_CHECK(self, image.fitsSigned() && numContoursLen == 1 && contourInfoALen == maxContours &&
                      contourStartsLen == maxContours && pointBufferLen == pointBufferCapacity && aux16Len == kAuxLen);
  return findAsOffsets(self, maxContours, numContours, contourStarts, pointBuffer, [&] {
    zdrFindContoursListu8(src, width, height, srcStride, maxContours, numContours, contourInfoA, contourStarts,
                          pointBuffer, pointBufferLen, aux16);
  });
}

// The number 21 equals the parameters of `findNested` after `self` and `function`; keep the two in
// step when changing the signature.
ZDR_DEFINE(zindaradsp_zdrFindContoursCcompu8Q, 21, kLogQ, findNested, zdrFindContoursCcompu8);
ZDR_DEFINE(zindaradsp_zdrFindContoursTreeu8Q, 21, kLogQ, findNested, zdrFindContoursTreeu8);

ZDR_DEFINE(zindaradsp_zdrDrawContouru8Q, 21, kLogCAllocating, draw, zdrDrawContouru8, kGrey);
ZDR_DEFINE(zindaradsp_zdrDrawContourInterleavedu8Q, 25, kLogCAllocating, draw, zdrDrawContourInterleavedu8,
           kInterleaved);
ZDR_DEFINE(zindaradsp_zdrDrawContourPlanaru8Q, 25, kLogCAllocating, draw, zdrDrawContourPlanaru8, kPlanar);
