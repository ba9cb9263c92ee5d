/*
 * Checks images and their summed tables before the vision functions fill or read them. A table has
 * one more entry each way than the pixels it covers, and tableFits keeps that rule for whole
 * images, patches and halved colour planes alike. Fixed patches use a plain entry count instead,
 * and the line functions compare the source length exactly. In each wrapper the pointers are
 * tested before the sizes, and the call comes last.
 */
#include "zindaradsp/integrals.h"

#include "platform/vision/integrals.h"
#include "wrappers/frame.h"

using namespace zdr;

namespace {

// The table of width x height pixels has one more entry each way.
template <class T>
bool tableFits(const T* table, u32 count, u32 width, u32 height, u32 stride = 0) {
  // A 640 x 480 image needs 641 x 481 = 308321 entries, and an empty one still needs a single
  // entry. Adding in Size keeps the largest u32 side from wrapping to 0. Wrappers without a stride
  // parameter leave the stride at 0.
  return Plane(table, count, Size(width) + 1, Size(height) + 1, stride).fits();
}

// The patch size is built into the vision function, so the caller of this helper supplies the
// matching number of table entries.
Result squarePatch(Site self, vision::IntegrateSquarePatch* function, u32 entries, const u8* src, u32 srcLen, u32 width,
                   u32 height, u32 srcStride, u32 patchX, u32 patchY, u32* out1, u32 out1Len, u32* out2, u32 out2Len) {
  ZDR_REQUIRE(self, src && out1 && out2);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // Neither table has a stride, so a bare count is enough, and each length is measured against the
  // same number.
  ZDR_REQUIRE(self, fitsSigned(entries, out1Len));
  ZDR_REQUIRE(self, fitsSigned(entries, out2Len));
  return call(self, function, src, width, height, srcStride, patchX, patchY, out1, out2);
}

}  // namespace

// The width is 16 bits wide, so a line holds at most 65535 pixels. out1 and out2 come without
// lengths, so their size is for the caller to ensure.
Result zindaradsp_zdrIntegrateImageLineu8Q(const u8* src, u32 srcLen, u16 width, u32* out1, u32* out2) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && out1 && out2);
  ZDR_REQUIRE(self, srcLen == width);
  return call(self, zdrIntegrateImageLineu8, src, width, out1, out2);
}

Result zindaradsp_zdrIntegrateImageLine64u8Q(const u8* src, u32 srcLen, u16* out1, u32* out2) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && out1 && out2);
  // The vision function takes no width at all, so any other length is refused, longer ones
  // included.
  ZDR_REQUIRE(self, srcLen == 64);
  return call(self, zdrIntegrateImageLine64u8, src, out1, out2);
}

Result zindaradsp_zdrIntegrateImageu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32* dst,
                                       u32 dstLen, u32 dstStride) {
  ZDR_SITE(self, kLogV2);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // The table is measured with its own stride and its extra row and column, not with the shape of
  // the source.
  ZDR_REQUIRE(self, tableFits(dst, dstLen, width, height, dstStride));
  return call(self, zdrIntegrateImageu8_v2, src, width, height, srcStride, dst, dstStride);
}

// The two tables differ in element type and stride, so each is checked with its own pair. Both
// strides follow both tables, in the parameter list as in the call.
Result zindaradsp_zdrIntegrateImageu8u64Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32* dst1,
                                          u32 dst1Len, u64* dst2, u32 dst2Len, u32 dst1Stride, u32 dst2Stride) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && dst1 && dst2);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, tableFits(dst1, dst1Len, width, height, dst1Stride));
  ZDR_REQUIRE(self, tableFits(dst2, dst2Len, width, height, dst2Stride));
  return call(self, zdrIntegrateImageu8u64, src, width, height, srcStride, dst1, dst2, dst1Stride, dst2Stride);
}

// Only the exported name has the plural.
Result zindaradsp_zdrTiltedIntegralsu8s32Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, s32* dst,
                                           u32 /*dstLen*/, u32 dstStride) {
  // The log name is written out because the vision function has the singular, so it cannot be
  // derived from the exported name.
  constexpr LogName kLogSingular{"", "zdrTiltedIntegralu8s32", "Q"};
  ZDR_SITE(self, kLogSingular);
  ZDR_REQUIRE(self, src && dst);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  return call(self, zdrTiltedIntegralu8s32, src, width, height, srcStride, dst, dstStride);
}

// The last argument becomes `entries`: 12 x 12 pixels give 13 * 13 = 169, and 18 x 18 below give
// 19 * 19 = 361. It must follow the patch size of the function beside it.
ZDR_DEFINE(zindaradsp_zdrIntegratePatch12x12u8Q, 11, kLogV2, squarePatch, zdrIntegratePatch12x12u8_v2, 13 * 13);
ZDR_DEFINE(zindaradsp_zdrIntegratePatch18x18u8Q, 11, kLogV2, squarePatch, zdrIntegratePatch18x18u8_v2, 19 * 19);

Result zindaradsp_zdrIntegratePatchu8Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 patchX,
                                       u32 patchY, u32 patchWidth, u32 patchHeight, u32* out1, u32 out1Len, u32* out2,
                                       u32 out2Len) {
  ZDR_SITE(self, kLogV2);
  ZDR_REQUIRE(self, src && out1 && out2);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  // The tables follow the patch, not the image: a patch of 16 x 8 needs 17 x 9 = 153 entries in
  // each, however large the source is.
  ZDR_REQUIRE(self, tableFits(out1, out1Len, patchWidth, patchHeight));
  ZDR_REQUIRE(self, tableFits(out2, out2Len, patchWidth, patchHeight));
  return call(self, zdrIntegratePatchu8_v2, src, width, height, srcStride, patchX, patchY, patchWidth, patchHeight,
              out1, out2);
}

// In this revision each table has a stride, placed right after its length, and a status word ends
// the list. The status is passed on without a null test.
Result zindaradsp_zdrIntegratePatchu8_v3Q(const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride, u32 patchX,
                                          u32 patchY, u32 patchWidth, u32 patchHeight, u32* out1, u32 out1Len,
                                          u32 out1Stride, u32* out2, u32 out2Len, u32 out2Stride, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && out1 && out2);
  ZDR_REQUIRE(self, Plane(src, srcLen, width, height, srcStride).fits());
  ZDR_REQUIRE(self, tableFits(out1, out1Len, patchWidth, patchHeight, out1Stride));
  ZDR_REQUIRE(self, tableFits(out2, out2Len, patchWidth, patchHeight, out2Stride));
  return call(self, zdrIntegratePatchu8_v3, src, width, height, srcStride, patchX, patchY, patchWidth, patchHeight,
              out1, out1Stride, out2, out2Stride, status);
}

Result zindaradsp_zdrIntegrateImageYCbCr420PseudoPlanaru8Q(const u8* luma, u32 lumaLen, const u8* chroma, u32 chromaLen,
                                                           u32 width, u32 height, u32 lumaStride, u32 chromaStride,
                                                           u32* y, u32 yLen, u32* cb, u32 cbLen, u32* cr, u32 crLen,
                                                           u32 yStride, u32 cbStride, u32 crStride) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, luma && chroma && y && cb && cr);
  ZDR_REQUIRE(self, Plane(luma, lumaLen, width, height, lumaStride).fits());
  // Half of `height` rows, where the colour conversions ask for half of `height` + 1.
  const Plane fullHeight(chroma, chromaLen, width, height, chromaStride);
  // fits() would ask for all `height` rows, so the stride and the halved size are tested apart. At
  // 640 x 480 with a stride of 640, 307200 / 2 = 153600 bytes are enough.
  ZDR_REQUIRE(self, fullHeight.strideIsValid() && fullHeight.size() / 2 <= chromaLen);
  ZDR_REQUIRE(self, tableFits(y, yLen, width, height, yStride));
  // Cb and Cr are each half as wide and half as high, rounded down before the extra entry is
  // added: 640 x 480 gives 321 x 241 = 77361 entries.
  ZDR_REQUIRE(self, tableFits(cb, cbLen, width / 2, height / 2, cbStride));
  ZDR_REQUIRE(self, tableFits(cr, crLen, width / 2, height / 2, crStride));
  return call(self, zdrIntegrateImageYCbCr420PseudoPlanaru8, luma, chroma, width, height, lumaStride, chromaStride, y,
              cb, cr, yStride, cbStride, crStride);
}

// Compares two sets of three tables. Both sets share the image shape and the three strides, but
// every table has its own length and is checked separately.
Result zindaradsp_zdrFindForegroundIntegrateImageYCbCr420u32Q(const u32* y1, u32 y1Len, const u32* cb1, u32 cb1Len,
                                                              const u32* cr1, u32 cr1Len, const u32* y2, u32 y2Len,
                                                              const u32* cb2, u32 cb2Len, const u32* cr2, u32 cr2Len,
                                                              u32 width, u32 height, u32 yStride, u32 cbStride,
                                                              u32 crStride, u8* dst, u32 dstLen, u32 dstWidth,
                                                              u32 dstHeight, u32 dstStride, u32 option) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, y1 && cb1 && cr1 && y2 && cb2 && cr2 && dst);
  ZDR_REQUIRE(self, tableFits(y1, y1Len, width, height, yStride));
  ZDR_REQUIRE(self, tableFits(y2, y2Len, width, height, yStride));
  ZDR_REQUIRE(self, tableFits(cb1, cb1Len, width / 2, height / 2, cbStride));
  ZDR_REQUIRE(self, tableFits(cb2, cb2Len, width / 2, height / 2, cbStride));
  ZDR_REQUIRE(self, tableFits(cr1, cr1Len, width / 2, height / 2, crStride));
  ZDR_REQUIRE(self, tableFits(cr2, cr2Len, width / 2, height / 2, crStride));
  // The destination has its own width and height, which are checked against its length alone and
  // not against the shape of the tables.
  ZDR_REQUIRE(self, Plane(dst, dstLen, dstWidth, dstHeight, dstStride).fits());
  return call(self, zdrFindForegroundIntegrateImageYCbCr420u32, y1, cb1, cr1, y2, cb2, cr2, width, height, yStride,
              cbStride, crStride, dst, dstWidth, dstHeight, dstStride, option);
}
