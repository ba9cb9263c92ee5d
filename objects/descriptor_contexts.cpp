#include "zindaradsp/descriptor_contexts.h"

#include "objects/lifecycle.h"
#include "platform/vision/descriptor_contexts.h"

using namespace zdr;

namespace {

constexpr ObjectKind kKind = ObjectKind::kDescriptorContext;

}  // namespace

Result zindaradsp_zdrHOGInitQ(u32 hogParam1, u32 hogParam2, u32 hogParam3, u32 hogParam4, u32 hogParam5, u32 hogParam6,
                              u32 hogParam7, u32* hogWord, HOGHandle* handleOut, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, handleOut);
  const auto create = [=](u32* handleWord) {
    return zdrHOGInit(hogParam1, hogParam2, hogParam3, hogParam4, hogParam5, hogParam6, lowByte(hogParam7), hogWord,
                      handleWord);
  };
  return createObject(self, kKind, create, zdrHOGDeInit, *handleOut, status);
}

Result zindaradsp_zdrExtractHOGu16Q(const u16* src1, u32 src1Len, u32 width, u32 height, u32 src1Stride,
                                    const u16* src2, u32 src2Len, u32 src2Stride, u32 extractParam1, u32 extractParam2,
                                    u32 extractParam3, u32 extractParam4, u32 extractByte, u16* dst, u32 /*dstLen*/,
                                    u32 extractWord, HOGHandle handle, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, src1 && src2 && dst);
  ZDR_REQUIRE(self, src1Stride != 0 || width == 0);  // a width of 0 is the next line's to report
  ZDR_REQUIRE(self, width != 0 && src2Stride != 0);
  ZDR_REQUIRE(self, Plane(src1, src1Len, width, height, src1Stride).fitsUnrounded());
  ZDR_REQUIRE(self, Plane(src2, src2Len, width, height, src2Stride).fitsUnrounded());
  const ObjectTable::Use use = gZdrObjects.use(kKind, handle);
  ZDR_REQUIRE(self, use);
  return call(self, zdrExtractHOGu16, src1, width, height, src1Stride, src2, src2Stride, extractParam1, extractParam2,
              extractParam3, extractParam4, lowByte(extractByte), dst, extractWord, handle, status);
}

Result zindaradsp_zdrHOGDeInitQ(HOGHandle handle) {
  ZDR_SITE(self, kLogQ);
  return releaseObject(self, kKind, handle, [=] { zdrHOGDeInit(handle); });
}
