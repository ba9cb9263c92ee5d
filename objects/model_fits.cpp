#include "zindaradsp/model_fits.h"

#include "objects/correspondence_set.h"
#include "platform/vision/model_fits.h"

using namespace zdr;

namespace {

constexpr u32 kMatrixLen = 3 * 3;
constexpr u32 kAffineLen = 2 * 3;

enum class NoMemory { kReported, kSilent };

// `tail` is the fit's parameters and its status word, if it has them. An affine fit takes a whole matrix too.
template <class Function, class... Tail>
Result fit(Site self, Function* function, NoMemory noMemory, const CorrespondenceRecord* records, u32 recordCount,
           u32* model, u32 modelLen, Tail... tail) {
  ZDR_REQUIRE(self, records && model && statusIsPresent(tail...));
  ZDR_REQUIRE(self, recordCount == 1);
  ZDR_REQUIRE(self, modelLen == kMatrixLen);
  CorrespondenceSet set;
  if (!set) return noMemory == NoMemory::kReported ? reportNoMemory(__LINE__, self) : RESULT_NO_MEMORY;
  return call(self, function, set.fill(load(records)), model, tail...);
}

}  // namespace

ZDR_DEFINE(zindaradsp_zdrGeomAffineFitf32Q, 4, kLogBare, fit, zdrGeomAffineFitf32, NoMemory::kReported);
ZDR_DEFINE(zindaradsp_zdrGeomHomographyFitf32Q, 4, kLogQ, fit, zdrGeomHomographyFitf32, NoMemory::kReported);
ZDR_DEFINE(zindaradsp_zdrGeomHomographyFitf32_v2Q, 6, kLogQ, fit, zdrGeomHomographyFitf32_v2, NoMemory::kReported);
ZDR_DEFINE(zindaradsp_zdrGeomHomographyRobustFitf32Q, 6, kLogQ, fit, zdrGeomHomographyRobustFitf32, NoMemory::kSilent);
ZDR_DEFINE(zindaradsp_zdrGeomHomographyRobustFitf32_v2Q, 7, kLogQ, fit, zdrGeomHomographyRobustFitf32_v2,
           NoMemory::kSilent);

Result zindaradsp_zdrGeomAffineEvaluatef32Q(const CorrespondenceRecord* records, u32 recordCount, const u32* model,
                                            u32 modelLen, u32 evalParam, u16* indicesOut, u32 indicesOutLen,
                                            u32* countOut, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, records && model && indicesOut && countOut && status);
  ZDR_REQUIRE(self, recordCount == 1);
  const CorrespondenceRecord record = load(records);
  ZDR_REQUIRE(self, record.pairCount != 0);
  ZDR_REQUIRE(self, modelLen >= kAffineLen);
  ZDR_REQUIRE(self, indicesOutLen >= record.pairCount);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  return call(self, zdrGeomAffineEvaluatef32, set.fill(record), model, evalParam, indicesOut, countOut, status);
}

Result zindaradsp_zdrGeomHomographyEvaluatef32Q(const CorrespondenceRecord* records, u32 recordCount, const u32* model,
                                                u32 modelLen, u32 evalParam, u16* indicesOut, u32 indicesOutLen,
                                                u32* countOut, s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, records && model && indicesOut && countOut && status);
  ZDR_REQUIRE(self, recordCount == 1);
  ZDR_REQUIRE(self, modelLen == kMatrixLen);
  const CorrespondenceRecord record = load(records);
  ZDR_REQUIRE(self, indicesOutLen == record.pairCount);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  return call(self, zdrGeomHomographyEvaluatef32, set.fill(record), model, evalParam, indicesOut, countOut, status);
}

Result zindaradsp_zdrGeomHomographyEvaluatef32_v2Q(const CorrespondenceRecord* records, u32 recordCount,
                                                   const u32* model, u32 modelLen, u32 evalParam, u16* indicesOut,
                                                   u32 indicesOutLen, u32* valuesOut, u32 valuesOutLen, u32* countOut,
                                                   s32* status) {
  ZDR_SITE(self, kLogQ);
  ZDR_REQUIRE(self, records && model && indicesOut && valuesOut && countOut && status);
  ZDR_REQUIRE(self, recordCount == 1);
  ZDR_REQUIRE(self, modelLen == kMatrixLen);
  const CorrespondenceRecord record = load(records);
  ZDR_REQUIRE(self, indicesOutLen == record.pairCount);
  ZDR_REQUIRE(self, valuesOutLen == indicesOutLen);
  CorrespondenceSet set;
  if (!set) return reportNoMemory(__LINE__, self);
  return call(self, zdrGeomHomographyEvaluatef32_v2, set.fill(record), model, evalParam, indicesOut, valuesOut,
              countOut, status);
}

Result zindaradsp_zdrInvertAffineTransformf32Q(const f32* src, u32 srcLen, f32* dst, u32 dstLen, s32* status) {
  ZDR_SITE(self, kLogBare);
  ZDR_REQUIRE(self, src && dst && status);
  ZDR_REQUIRE(self, srcLen == kMatrixLen);
  ZDR_REQUIRE(self, dstLen >= kAffineLen);
  return call(self, zdrInvertAffineTransformf32, src, dst, status);
}
