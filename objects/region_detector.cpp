// The detecting wrappers look alike, but no two test their counts in the same order, and the order decides which line
// a refusal reports. That is why they share no body.
#include "zindaradsp/region_detector.h"

#include "objects/lifecycle.h"
#include "platform/vision/region_detector.h"

using namespace zdr;

namespace {

// Creation, lookup and release all name this one kind. If one of them named another, a handle made
// here would be looked up as something else.
constexpr ObjectKind kKind = ObjectKind::kRegionDetector;

// Body shared by the two init entry points, which differ in the library function they pass as
// `function`. It binds the seven parameters into a callback that needs a handle word alone, and
// leaves running it to createObject.
Result init(Site self, vision::RegionDetectorInit* function, u32 mserParam1, u32 mserParam2, u32 mserParam3,
            u32 mserParam4, u32 mserParam5, u32 mserParam6, u32 mserParam7, MserHandle* handleOut, s32* status) {
  // Has to come first, because *handleOut is evaluated in the call to createObject below. status
  // is not tested here; it is passed on as it came.
  ZDR_REQUIRE(self, handleOut);
  const auto create = [=](u32* handleWord) {
    return function(mserParam1, mserParam2, mserParam3, mserParam4, mserParam5, mserParam6, mserParam7, handleWord);
  };
  // zdrMserRelease goes along with the callback, so createObject is given the means to undo a
  // creation as well as to make one.
  return createObject(self, kKind, create, zdrMserRelease, *handleOut, status);
}

}  // namespace

// The 9 is the number of init's parameters after self and function: seven mserParams, handleOut
// and status. It has to change with that list.
ZDR_DEFINE(zindaradsp_zdrMserInitQ, 9, kLogQ, init, zdrMserInit);
// Objects from this variant have the same kind as those above, and go through the same release
// entry point.
ZDR_DEFINE(zindaradsp_zdrMserNN8InitQ, 9, kLogQ, init, zdrMserNN8Init);

Result zindaradsp_zdrMserReleaseQ(MserHandle handle) {
  ZDR_SITE(self, kLogQ);
  // The library's release sits in the callback, so releaseObject decides whether and when it runs.
  // Calling zdrMserRelease directly would leave releaseObject out.
  return releaseObject(self, kKind, handle, [=] { zdrMserRelease(handle); });
}

// The tests go from pointers to image size to array lengths, and the handle comes last. The
// library receives neither srcLen nor regionArray1Len, so it could not make these comparisons
// itself.
Result zindaradsp_zdrMseru8Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                             u32 regionCapacity, u32* regionCount, u32* regionArray1, u32 regionArray1Len,
                             u32 listCapacity, u32* list, u32 listLen) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionArray1 && list);
  // The source must hold height rows of the size that widerOf picks. With width and srcStride both
  // 640 and height 480, srcLen has to be at least 307200.
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  // An exact match, not a lower bound: with listCapacity 1000, a listLen of 1001 is refused just
  // as 999 is.
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  // The Use stays in a named local until the function returns, so it outlives the library call
  // below. A temporary inside the test would be gone before that call began.
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMseru8, handle, src, width, height, srcStride, regionCapacity, regionCount, regionArray1,
              listLen, list);
}

// Adds four u32 arrays, each as long as regionCapacity. listCapacity follows listLen here, while
// the other wrappers with a list put it before the list pointer. Both are u32, so a swap would
// compile unnoticed.
Result zindaradsp_zdrMserExtu8Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                u32 regionCapacity, u32* regionCount, u32* regionArray1, u32 regionArray1Len, u32* list,
                                u32 listLen, u32 listCapacity, u32* regionArray2, u32 regionArray2Len,
                                u32* regionArray3, u32 regionArray3Len, u32* regionArray4, u32 regionArray4Len,
                                u32* regionArray5, u32 regionArray5Len) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(
      self, src && regionCount && regionArray1 && list && regionArray2 && regionArray3 && regionArray4 && regionArray5);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  // The array lengths are tested one by one rather than in one condition, so the line of a refusal
  // tells which array was wrong.
  ZDR_REQUIRE(self, regionArray2Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray4Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray5Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  // zdrMserExtu8 takes the list pointer before its length, the reverse of the other library
  // functions here that take a list.
  return call(self, zdrMserExtu8, handle, src, width, height, srcStride, regionCapacity, regionCount, regionArray1,
              list, listLen, regionArray2, regionArray3, regionArray4, regionArray5);
}

Result zindaradsp_zdrMseru8_v2Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                u32 regionCapacity, u32* regionCount, u16* regionQuads, u32 regionQuadsLen,
                                u32* regionArray1, u32 regionArray1Len, u32 listCapacity, u16* list, u32 listLen,
                                s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionQuads && regionArray1 && list && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  // Four entries for each region: a capacity of 100 needs a length of 400. Converting first makes
  // this Size arithmetic; in u32, a capacity of 0x40000000 would give 0 and match an empty array.
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMseru8_v2, handle, src, width, height, srcStride, regionCapacity, regionCount, regionQuads,
              regionArray1, listLen, list, status);
}

// `status` is required but never written: remote callers read 0 there.
Result zindaradsp_zdrMserNN8u8Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                u32 regionCapacity, u32* regionCount, u16* regionQuads, u32 regionQuadsLen,
                                u32* regionArray1, u32 regionArray1Len, u32 listCapacity, u16* list, u32 listLen,
                                s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionQuads && regionArray1 && list && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMserNN8u8, handle, src, width, height, srcStride, regionCapacity, regionCount, regionQuads,
              regionArray1, listLen, list);
}

// Joins the quads and the u16 list of the v2 form with the four extra arrays of the extended form.
// regionArray3 holds u8 here, not u32 as in zindaradsp_zdrMserExtu8Q.
Result zindaradsp_zdrMserExtu8_v2Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                   u32 regionCapacity, u32* regionCount, u16* regionQuads, u32 regionQuadsLen,
                                   u32* regionArray1, u32 regionArray1Len, u32 listCapacity, u16* list, u32 listLen,
                                   u32* regionArray2, u32 regionArray2Len, u8* regionArray3, u32 regionArray3Len,
                                   u32* regionArray4, u32 regionArray4Len, u32* regionArray5, u32 regionArray5Len,
                                   s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionQuads && regionArray1 && list && regionArray2 && regionArray3 &&
                        regionArray4 && regionArray5 && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray2Len == regionCapacity);
  // No factor for the narrower element type: for 100 regions this u8 array needs a length of 100,
  // as the u32 arrays do.
  ZDR_REQUIRE(self, regionArray3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray4Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray5Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMserExtu8_v2, handle, src, width, height, srcStride, regionCapacity, regionCount, regionQuads,
              regionArray1, listLen, list, regionArray2, regionArray3, regionArray4, regionArray5, status);
}

// Its parameters match those of zindaradsp_zdrMserExtu8_v2Q in type and order, so the compiler
// would not notice one called in place of the other.
Result zindaradsp_zdrMserExtNN8u8Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                   u32 regionCapacity, u32* regionCount, u16* regionQuads, u32 regionQuadsLen,
                                   u32* regionArray1, u32 regionArray1Len, u32 listCapacity, u16* list, u32 listLen,
                                   u32* regionArray2, u32 regionArray2Len, u8* regionArray3, u32 regionArray3Len,
                                   u32* regionArray4, u32 regionArray4Len, u32* regionArray5, u32 regionArray5Len,
                                   s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionQuads && regionArray1 && list && regionArray2 && regionArray3 &&
                        regionArray4 && regionArray5 && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  // regionArray1, then the list, then the quads: the reverse of the wrapper above. If all three
  // are wrong, this is the line reported.
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  ZDR_REQUIRE(self, regionArray2Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray4Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray5Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMserExtNN8u8, handle, src, width, height, srcStride, regionCapacity, regionCount, regionQuads,
              regionArray1, listLen, list, regionArray2, regionArray3, regionArray4, regionArray5, status);
}

// Adds one u32 array between regionArray1 and the list, and the later arrays are numbered one
// higher for it: the u8 array that is regionArray3 in the v2 form is regionArray4 here.
Result zindaradsp_zdrMserExtu8_v3Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                   u32 regionCapacity, u32* regionCount, u16* regionQuads, u32 regionQuadsLen,
                                   u32* regionArray1, u32 regionArray1Len, u32* regionArray2, u32 regionArray2Len,
                                   u32 listCapacity, u16* list, u32 listLen, u32* regionArray3, u32 regionArray3Len,
                                   u8* regionArray4, u32 regionArray4Len, u32* regionArray5, u32 regionArray5Len,
                                   u32* regionArray6, u32 regionArray6Len, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && regionCount && regionQuads && regionArray1 && regionArray2 && list && regionArray3 &&
                        regionArray4 && regionArray5 && regionArray6 && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  ZDR_REQUIRE(self, listLen == listCapacity);
  ZDR_REQUIRE(self, regionArray2Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray4Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray5Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray6Len == regionCapacity);
  // Tested last, although regionArray1 comes first in the signature. Moving it up would change the
  // line reported when another array is wrong too.
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrMserExtu8_v3, handle, src, width, height, srcStride, regionCapacity, regionCount, regionQuads,
              regionArray1, regionArray2, listLen, list, regionArray3, regionArray4, regionArray5, regionArray6,
              status);
}

// Has two sets of region arrays, the second marked B, each with its own count but both sized by
// the one regionCapacity. Two u16 arrays are sized by splitCapacity instead, and there is no list.
// For regionCapacity 50, each quad array needs a length of 200 and each of the eight u32 arrays
// 50.
Result zindaradsp_zdrMserSplitExtu8Q(MserHandle handle, const u8* src, u32 srcLen, u32 width, u32 height, u32 srcStride,
                                     u32 splitCapacity, u16* splitArray1, u32 splitArray1Len, u16* splitArray2,
                                     u32 splitArray2Len, u32 regionCapacity, u32* regionCount, u32* regionArray1,
                                     u32 regionArray1Len, u16* regionQuads, u32 regionQuadsLen, u32* regionArray2,
                                     u32 regionArray2Len, u32* regionArray3, u32 regionArray3Len, u32* regionArray4,
                                     u32 regionArray4Len, u32* regionCountB, u32* regionArrayB1, u32 regionArrayB1Len,
                                     u16* regionQuadsB, u32 regionQuadsBLen, u32* regionArrayB2, u32 regionArrayB2Len,
                                     u32* regionArrayB3, u32 regionArrayB3Len, u32* regionArrayB4, u32 regionArrayB4Len,
                                     s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src && splitArray1 && splitArray2 && regionCount && regionArray1 && regionQuads && regionArray2 &&
                        regionArray3 && regionArray4 && regionCountB && regionArrayB1 && regionQuadsB &&
                        regionArrayB2 && regionArrayB3 && regionArrayB4 && status);
  ZDR_REQUIRE(self, widerOf(srcStride, width) * height <= srcLen);
  ZDR_REQUIRE(self, splitArray1Len == splitCapacity);
  ZDR_REQUIRE(self, splitArray2Len == splitCapacity);
  ZDR_REQUIRE(self, regionArray1Len == regionCapacity);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsLen);
  ZDR_REQUIRE(self, regionArray2Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArray4Len == regionCapacity);
  ZDR_REQUIRE(self, regionArrayB1Len == regionCapacity);
  ZDR_REQUIRE(self, Size(regionCapacity) * 4 == regionQuadsBLen);
  ZDR_REQUIRE(self, regionArrayB2Len == regionCapacity);
  ZDR_REQUIRE(self, regionArrayB3Len == regionCapacity);
  ZDR_REQUIRE(self, regionArrayB4Len == regionCapacity);
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  // The B set repeats the pointer types of the first set in the same order, so exchanging the two
  // would compile. In both, the quads come after the first array, not before it as in the other
  // wrappers.
  return call(self, zdrMserSplitExtu8, handle, src, width, height, srcStride, splitCapacity, splitArray1, splitArray2,
              regionCapacity, regionCount, regionArray1, regionQuads, regionArray2, regionArray3, regionArray4,
              regionCountB, regionArrayB1, regionQuadsB, regionArrayB2, regionArrayB3, regionArrayB4, status);
}
