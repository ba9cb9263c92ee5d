// One body for each pairing of packed, planar and pseudo-planar. For a YCbCr image, `from` or `to` is its chroma.
#include "zindaradsp/colour_planes.h"

#include "platform/vision/colour_planes.h"
#include "wrappers/frame.h"
#include "wrappers/pixel_formats.h"

using namespace zdr;

namespace {

// Measures a three-plane YCbCr source and a packed destination against the lengths that the caller
// sent, then hands the pointers to `function`. The platform call takes no lengths, so these tests
// are the only place where they meet the width, height and strides. ZDR_DEFINE supplies
// `function`, `from` and `to` for each entry point; the parameters from srcY on come from the
// caller.
Result planarToPacked(Site self, vision::ColourPlanarToPacked* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcCb, u32 srcCbLen, const u8* srcCr, u32 srcCrLen,
                      u32 width, u32 height, u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dst, u32 dstLen,
                      u32 dstStride) {
  // The pointers need a test of their own, because fits sees only a length and the geometry and
  // cannot notice a null plane.
  ZDR_REQUIRE(self, srcY && srcCb && srcCr && dst);
  // Luma has one sample for each pixel whatever the chroma sampling, so its format is fixed here
  // and does not come from the table.
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  // `from` describes one chroma plane, yet it is given the size of the whole image, so any
  // reduction for subsampling has to come from the format. In 4:2:0 a 640x480 image has 320x240
  // samples in its Cb plane, but 640 and 480 are what is passed. Halving them here as well would
  // count the reduction twice.
  ZDR_REQUIRE(self, from.fits(srcCbLen, width, height, srcCbStride));
  // Cr has its own length and stride, so a Cb plane that fits says nothing about this one.
  ZDR_REQUIRE(self, from.fits(srcCrLen, width, height, srcCrStride));
  ZDR_REQUIRE(self, to.fits(dstLen, width, height, dstStride));
  // The strides follow the size in the platform's order. All of them are u32, so swapping two
  // would compile and walk a plane with the row step of another.
  return call(self, function, srcY, srcCb, srcCr, width, height, srcYStride, srcCbStride, srcCrStride, dst, dstStride);
}

// Cb and Cr lie interleaved in srcC, so one pointer, one length and one stride cover both. That
// takes three parameters off the fourteen of planarToPacked and leaves eleven.
Result pseudoToPacked(Site self, vision::ColourPseudoToPacked* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcC, u32 srcCLen, u32 width, u32 height, u32 srcYStride,
                      u32 srcCStride, u8* dst, u32 dstLen, u32 dstStride) {
  ZDR_REQUIRE(self, srcY && srcC && dst);
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  // `from` has to be a pseudo-planar format. In 4:2:0 a chroma row for 640 pixels holds 320 pairs,
  // which is 640 bytes; a planar format would count 320 samples and let a plane of half the needed
  // size through.
  ZDR_REQUIRE(self, from.fits(srcCLen, width, height, srcCStride));
  // For a packed image the format stands for whole pixels: 640 of them take 1280 bytes in RGB565,
  // 1920 in RGB888 and 2560 in RGBA8888.
  ZDR_REQUIRE(self, to.fits(dstLen, width, height, dstStride));
  return call(self, function, srcY, srcC, width, height, srcYStride, srcCStride, dst, dstStride);
}

// The way back from planarToPacked, so the RGB side is now `from` and the chroma side `to`. Both
// have the same type: swapping them in a ZDR_DEFINE line compiles, but then the RGB image is
// measured by a chroma rule.
Result packedToPlanar(Site self, vision::ColourPackedToPlanar* function, PlaneFormat from, PlaneFormat to,
                      const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dstY, u32 dstYLen, u8* dstCb,
                      u32 dstCbLen, u8* dstCr, u32 dstCrLen, u32 dstYStride, u32 dstCbStride, u32 dstCrStride) {
  ZDR_REQUIRE(self, src && dstY && dstCb && dstCr);
  ZDR_REQUIRE(self, from.fits(srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  // One `to` serves both chroma planes, since Cb and Cr are sampled alike, but each is held
  // against its own length and stride.
  ZDR_REQUIRE(self, to.fits(dstCbLen, width, height, dstCbStride));
  ZDR_REQUIRE(self, to.fits(dstCrLen, width, height, dstCrStride));
  // The lengths drop out here, so the argument order differs from the parameter order: the three
  // destination pointers stand together and their strides follow in the same Y, Cb, Cr order.
  return call(self, function, src, width, height, srcStride, dstY, dstCb, dstCr, dstYStride, dstCbStride, dstCrStride);
}

// Destinations are measured just as sources are, because the platform writes through dstY and dstC
// without being told how long they are.
Result packedToPseudo(Site self, vision::ColourPackedToPseudo* function, PlaneFormat from, PlaneFormat to,
                      const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u8* dstY, u32 dstYLen, u8* dstC,
                      u32 dstCLen, u32 dstYStride, u32 dstCStride) {
  ZDR_REQUIRE(self, src && dstY && dstC);
  ZDR_REQUIRE(self, from.fits(srcLen, width, height, srcStride));
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  // dstC needs room for Cb and Cr together. At 4:4:4 that is two bytes for each pixel, so 1280
  // bytes for a row of 640.
  ZDR_REQUIRE(self, to.fits(dstCLen, width, height, dstCStride));
  return call(self, function, src, width, height, srcStride, dstY, dstC, dstYStride, dstCStride);
}

// Both sides are YCbCr, so `from` and `to` both describe chroma and kLuma measures the two Y
// planes. Six planes with a pointer, a length and a stride each, plus width and height, make the
// twenty parameters that the table counts.
Result planarToPlanar(Site self, vision::ColourPlanarToPlanar* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcCb, u32 srcCbLen, const u8* srcCr, u32 srcCrLen,
                      u32 width, u32 height, u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dstY, u32 dstYLen,
                      u8* dstCb, u32 dstCbLen, u8* dstCr, u32 dstCrLen, u32 dstYStride, u32 dstCbStride,
                      u32 dstCrStride) {
  ZDR_REQUIRE(self, srcY && srcCb && srcCr && dstY && dstCb && dstCr);
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  ZDR_REQUIRE(self, from.fits(srcCbLen, width, height, srcCbStride));
  ZDR_REQUIRE(self, from.fits(srcCrLen, width, height, srcCrStride));
  // The source and destination share one width and height, as the conversion changes the chroma
  // sampling and not the picture size. Only the length and the stride are the destination's own.
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  // The two sides can need very different room. From 4:4:4 to 4:2:0, a 640x480 image has 307200
  // samples in each source chroma plane and 76800 in each destination one, so passing the `from`
  // tests proves nothing about `to`.
  ZDR_REQUIRE(self, to.fits(dstCbLen, width, height, dstCbStride));
  ZDR_REQUIRE(self, to.fits(dstCrLen, width, height, dstCrStride));
  return call(self, function, srcY, srcCb, srcCr, width, height, srcYStride, srcCbStride, srcCrStride, dstY, dstCb,
              dstCr, dstYStride, dstCbStride, dstCrStride);
}

// The chroma goes from two planes to one interleaved plane, and its sampling may change on the
// way. This body only compares sizes; the merging is left to `function`.
Result planarToPseudo(Site self, vision::ColourPlanarToPseudo* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcCb, u32 srcCbLen, const u8* srcCr, u32 srcCrLen,
                      u32 width, u32 height, u32 srcYStride, u32 srcCbStride, u32 srcCrStride, u8* dstY, u32 dstYLen,
                      u8* dstC, u32 dstCLen, u32 dstYStride, u32 dstCStride) {
  ZDR_REQUIRE(self, srcY && srcCb && srcCr && dstY && dstC);
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  ZDR_REQUIRE(self, from.fits(srcCbLen, width, height, srcCbStride));
  ZDR_REQUIRE(self, from.fits(srcCrLen, width, height, srcCrStride));
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  // With 4:2:0 on both sides, a 640x480 image brings 76800 samples of Cb and as many of Cr, and
  // dstC has to take all 153600.
  ZDR_REQUIRE(self, to.fits(dstCLen, width, height, dstCStride));
  return call(self, function, srcY, srcCb, srcCr, width, height, srcYStride, srcCbStride, srcCrStride, dstY, dstC,
              dstYStride, dstCStride);
}

// Four planes and the image size make fourteen parameters, the same count as for planarToPacked
// and packedToPlanar but with other meanings. The count in a ZDR_DEFINE line therefore does not
// show by itself that the right body was named.
Result pseudoToPseudo(Site self, vision::ColourPseudoToPseudo* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcC, u32 srcCLen, u32 width, u32 height, u32 srcYStride,
                      u32 srcCStride, u8* dstY, u32 dstYLen, u8* dstC, u32 dstCLen, u32 dstYStride, u32 dstCStride) {
  ZDR_REQUIRE(self, srcY && srcC && dstY && dstC);
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  ZDR_REQUIRE(self, from.fits(srcCLen, width, height, srcCStride));
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  ZDR_REQUIRE(self, to.fits(dstCLen, width, height, dstCStride));
  return call(self, function, srcY, srcC, width, height, srcYStride, srcCStride, dstY, dstC, dstYStride, dstCStride);
}

// Takes the interleaved chroma apart, the opposite of planarToPseudo. The source brings one chroma
// length and stride, the destination two of each.
Result pseudoToPlanar(Site self, vision::ColourPseudoToPlanar* function, PlaneFormat from, PlaneFormat to,
                      const u8* srcY, u32 srcYLen, const u8* srcC, u32 srcCLen, u32 width, u32 height, u32 srcYStride,
                      u32 srcCStride, u8* dstY, u32 dstYLen, u8* dstCb, u32 dstCbLen, u8* dstCr, u32 dstCrLen,
                      u32 dstYStride, u32 dstCbStride, u32 dstCrStride) {
  ZDR_REQUIRE(self, srcY && srcC && dstY && dstCb && dstCr);
  ZDR_REQUIRE(self, kLuma.fits(srcYLen, width, height, srcYStride));
  ZDR_REQUIRE(self, from.fits(srcCLen, width, height, srcCStride));
  ZDR_REQUIRE(self, kLuma.fits(dstYLen, width, height, dstYStride));
  // Each destination plane is measured alone, so a caller may give Cb and Cr different strides.
  ZDR_REQUIRE(self, to.fits(dstCbLen, width, height, dstCbStride));
  ZDR_REQUIRE(self, to.fits(dstCrLen, width, height, dstCrStride));
  return call(self, function, srcY, srcC, width, height, srcYStride, srcCStride, dstY, dstCb, dstCr, dstYStride,
              dstCbStride, dstCrStride);
}

}  // namespace

// The number counts what the caller sends, not all that the body takes: planarToPacked has
// eighteen parameters, less self, function, from and to, which leaves 14. It has to follow any
// change to the body's signature. The two formats at the end become `from` and `to`, in that
// order.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToRGB565u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr444PlanarToRGB565u8,
           kPlanar444, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToRGB888u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr444PlanarToRGB888u8,
           kPlanar444, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToRGBA8888u8Q, 14, kLogC, planarToPacked,
           zdrColorYCbCr444PlanarToRGBA8888u8, kPlanar444, kRgba8888);
// 4:2:2 halves the chroma width and keeps the height, so a 640x480 image has 320x480 samples in
// each chroma plane.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToRGB565u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr422PlanarToRGB565u8,
           kPlanar422, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToRGB888u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr422PlanarToRGB888u8,
           kPlanar422, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToRGBA8888u8Q, 14, kLogC, planarToPacked,
           zdrColorYCbCr422PlanarToRGBA8888u8, kPlanar422, kRgba8888);
// 4:2:0 sources that go to RGB take the Tight formats, here and in the pseudo-planar group below.
// Conversions from RGB or between YCbCr layouts take kPlanar420 or kPseudo420. The entry point's
// name does not show the difference, so mind it when copying a line.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToRGB565u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr420PlanarToRGB565u8,
           kPlanar420Tight, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToRGB888u8Q, 14, kLogC, planarToPacked, zdrColorYCbCr420PlanarToRGB888u8,
           kPlanar420Tight, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToRGBA8888u8Q, 14, kLogC, planarToPacked,
           zdrColorYCbCr420PlanarToRGBA8888u8, kPlanar420Tight, kRgba8888);

// The functions of this group share one type, so the compiler accepts each of them with any pair
// of formats. Whether a line is right shows only when its name, function and formats are read side
// by side.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB565u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr444PseudoPlanarToRGB565u8, kPseudo444, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr444PseudoPlanarToRGB888u8, kPseudo444, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToRGBA8888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr444PseudoPlanarToRGBA8888u8, kPseudo444, kRgba8888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB565u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr422PseudoPlanarToRGB565u8, kPseudo422, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr422PseudoPlanarToRGB888u8, kPseudo422, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToRGBA8888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr422PseudoPlanarToRGBA8888u8, kPseudo422, kRgba8888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB565u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr420PseudoPlanarToRGB565u8, kPseudo420Tight, kRgb565);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr420PseudoPlanarToRGB888u8, kPseudo420Tight, kRgb888);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToRGBA8888u8Q, 11, kLogC, pseudoToPacked,
           zdrColorYCbCr420PseudoPlanarToRGBA8888u8, kPseudo420Tight, kRgba8888);

// The 14 is made up differently here: five parameters for the packed image, six for the
// destination pointers and lengths, and three for the strides.
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr444Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB565ToYCbCr444Planaru8,
           kRgb565, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr422Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB565ToYCbCr422Planaru8,
           kRgb565, kPlanar422);
// As a destination, 4:2:0 takes kPlanar420 and not the Tight format that the way back to RGB uses.
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr420Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB565ToYCbCr420Planaru8,
           kRgb565, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr444Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB888ToYCbCr444Planaru8,
           kRgb888, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr422Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB888ToYCbCr422Planaru8,
           kRgb888, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr420Planaru8Q, 14, kLogC, packedToPlanar, zdrColorRGB888ToYCbCr420Planaru8,
           kRgb888, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr444Planaru8Q, 14, kLogC, packedToPlanar,
           zdrColorRGBA8888ToYCbCr444Planaru8, kRgba8888, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr422Planaru8Q, 14, kLogC, packedToPlanar,
           zdrColorRGBA8888ToYCbCr422Planaru8, kRgba8888, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr420Planaru8Q, 14, kLogC, packedToPlanar,
           zdrColorRGBA8888ToYCbCr420Planaru8, kRgba8888, kPlanar420);

ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr444PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB565ToYCbCr444PseudoPlanaru8, kRgb565, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr422PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB565ToYCbCr422PseudoPlanaru8, kRgb565, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorRGB565ToYCbCr420PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB565ToYCbCr420PseudoPlanaru8, kRgb565, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr444PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB888ToYCbCr444PseudoPlanaru8, kRgb888, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr422PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB888ToYCbCr422PseudoPlanaru8, kRgb888, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorRGB888ToYCbCr420PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGB888ToYCbCr420PseudoPlanaru8, kRgb888, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr444PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGBA8888ToYCbCr444PseudoPlanaru8, kRgba8888, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr422PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGBA8888ToYCbCr422PseudoPlanaru8, kRgba8888, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorRGBA8888ToYCbCr420PseudoPlanaru8Q, 11, kLogC, packedToPseudo,
           zdrColorRGBA8888ToYCbCr420PseudoPlanaru8, kRgba8888, kPseudo420);

// Every pair in this group changes the sampling. Pairs that keep it stand only in the groups that
// also change the layout.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToYCbCr422Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr444PlanarToYCbCr422Planaru8, kPlanar444, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToYCbCr420Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr444PlanarToYCbCr420Planaru8, kPlanar444, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToYCbCr444Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr422PlanarToYCbCr444Planaru8, kPlanar422, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToYCbCr420Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr422PlanarToYCbCr420Planaru8, kPlanar422, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToYCbCr444Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr420PlanarToYCbCr444Planaru8, kPlanar420, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToYCbCr422Planaru8Q, 20, kLogC, planarToPlanar,
           zdrColorYCbCr420PlanarToYCbCr422Planaru8, kPlanar420, kPlanar422);

// Equal samplings are listed here too, because such a line still has work to do: it interleaves Cb
// and Cr.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToYCbCr444PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr444PlanarToYCbCr444PseudoPlanaru8, kPlanar444, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToYCbCr422PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr444PlanarToYCbCr422PseudoPlanaru8, kPlanar444, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PlanarToYCbCr420PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr444PlanarToYCbCr420PseudoPlanaru8, kPlanar444, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToYCbCr444PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr422PlanarToYCbCr444PseudoPlanaru8, kPlanar422, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToYCbCr422PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr422PlanarToYCbCr422PseudoPlanaru8, kPlanar422, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PlanarToYCbCr420PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr422PlanarToYCbCr420PseudoPlanaru8, kPlanar422, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToYCbCr444PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr420PlanarToYCbCr444PseudoPlanaru8, kPlanar420, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToYCbCr422PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr420PlanarToYCbCr422PseudoPlanaru8, kPlanar420, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PlanarToYCbCr420PseudoPlanaru8Q, 17, kLogC, planarToPseudo,
           zdrColorYCbCr420PlanarToYCbCr420PseudoPlanaru8, kPlanar420, kPseudo420);

// The layout stays and only the sampling changes. From 4:4:4 to 4:2:2, a chroma row for 640 pixels
// shrinks from 1280 bytes to 640.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8, kPseudo444, kPseudo422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8, kPseudo444, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8, kPseudo422, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8, kPseudo422, kPseudo420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8, kPseudo420, kPseudo444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8Q, 14, kLogC, pseudoToPseudo,
           zdrColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8, kPseudo420, kPseudo422);

// Lines of this group that write kPlanar444 use kLogExportedC, whatever the source sampling; the
// others use kLogC like the rest of the table. Keep that split when copying a line.
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr444Planaru8Q, 17, kLogExportedC, pseudoToPlanar,
           zdrColorYCbCr444PseudoPlanarToYCbCr444Planaru8, kPseudo444, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr444PseudoPlanarToYCbCr422Planaru8, kPseudo444, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr444PseudoPlanarToYCbCr420Planaru8, kPseudo444, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444Planaru8Q, 17, kLogExportedC, pseudoToPlanar,
           zdrColorYCbCr422PseudoPlanarToYCbCr444Planaru8, kPseudo422, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr422Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr422PseudoPlanarToYCbCr422Planaru8, kPseudo422, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr422PseudoPlanarToYCbCr420Planaru8, kPseudo422, kPlanar420);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444Planaru8Q, 17, kLogExportedC, pseudoToPlanar,
           zdrColorYCbCr420PseudoPlanarToYCbCr444Planaru8, kPseudo420, kPlanar444);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr420PseudoPlanarToYCbCr422Planaru8, kPseudo420, kPlanar422);
ZDR_DEFINE(zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr420Planaru8Q, 17, kLogC, pseudoToPlanar,
           zdrColorYCbCr420PseudoPlanarToYCbCr420Planaru8, kPseudo420, kPlanar420);
