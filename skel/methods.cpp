// The method table. The order of the ids is the protocol.
#include "skel/methods.h"

#include "skel/nested.h"
#include "zindaradsp.h"

namespace zdr {
namespace {

struct Method {
  u32 id;
  MethodStub stub;
};

// Methods with the same layout share a stub; all that is a method's own is this jump, which names its wrapper.
template <class Stub, typename Stub::Wrapper kWrapper>
Result enter(u32 word, const ArgumentEntry* entries) {
  return Stub::run(word, entries, kWrapper);
}

template <u32 kId, auto kWrapper, class Layout>
constexpr Method method{kId, enter<Stub<(kId < ZDR_EXTENDED_METHOD ? 0 : sizeof kId), Layout>, kWrapper>};

// clang-format off
constexpr Method kMethods[] = {
    method<0, zindaradsp_zdrK3GetClk, Layout<Out<u64>>>,
    method<1, zindaradsp_zdrK3SessionInit, Layout<>>,
    method<2, zindaradsp_zdrK3SessionDeInit, Layout<>>,
    method<3, zindaradsp_probeK3Time, Layout<U32, U32, Out<u64>>>,
    method<4, zindaradsp_zdrDotProducts8Q, Layout<In<s8>, In<s8>, U32, Status>>,
    method<5, zindaradsp_zdrDotProductu8Q, Layout<In<u8>, In<u8>, U32, Status>>,
    method<6, zindaradsp_zdrDotProduct36x1s8Q, Layout<In<s8>, In<s8>, Status>>,
    method<7, zindaradsp_zdrDotProduct36x4s8Q, Layout<In<s8>, In<s8>, In<s8>, In<s8>, In<s8>, InOut<u32>>>,
    method<8, zindaradsp_zdrDotProductNorm36x4s8Q, Layout<In<s8>, U32, In<s8>, In<s8>, In<s8>, In<s8>, In<u32>, InOut<u32>>>,
    method<9, zindaradsp_zdrDotProduct36x1u8Q, Layout<In<u8>, In<u8>, Status>>,
    method<10, zindaradsp_zdrDotProduct36x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<11, zindaradsp_zdrDotProductNorm36x4u8Q, Layout<In<u8>, U32, In<u8>, In<u8>, In<u8>, In<u8>, In<u32>, InOut<u32>>>,
    method<12, zindaradsp_zdrDotProduct64x1s8Q, Layout<In<s8>, In<s8>, Status>>,
    method<13, zindaradsp_zdrDotProduct64x4s8Q, Layout<In<s8>, In<s8>, In<s8>, In<s8>, In<s8>, InOut<u32>>>,
    method<14, zindaradsp_zdrDotProductNorm64x4s8Q, Layout<In<s8>, U32, In<s8>, In<s8>, In<s8>, In<s8>, In<u32>, InOut<u32>>>,
    method<15, zindaradsp_zdrDotProduct64x1u8Q, Layout<In<u8>, In<u8>, Status>>,
    method<16, zindaradsp_zdrDotProduct64x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<17, zindaradsp_zdrDotProductNorm64x4u8Q, Layout<In<u8>, U32, In<u8>, In<u8>, In<u8>, In<u8>, In<u32>, InOut<u32>>>,
    method<18, zindaradsp_zdrDotProduct128x1s8Q, Layout<In<s8>, In<s8>, Status>>,
    method<19, zindaradsp_zdrDotProduct128x4s8Q, Layout<In<s8>, In<s8>, In<s8>, In<s8>, In<s8>, InOut<u32>>>,
    method<20, zindaradsp_zdrDotProductNorm128x4s8Q, Layout<In<s8>, U32, In<s8>, In<s8>, In<s8>, In<s8>, In<u32>, InOut<u32>>>,
    method<21, zindaradsp_zdrDotProduct128x1u8Q, Layout<In<u8>, In<u8>, Status>>,
    method<22, zindaradsp_zdrDotProduct128x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<23, zindaradsp_zdrDotProductNorm128x4u8Q, Layout<In<u8>, U32, In<u8>, In<u8>, In<u8>, In<u8>, In<u32>, InOut<u32>>>,
    method<24, zindaradsp_zdrDotProduct8x8u8Q, Layout<In<u8>, In<u8>, U16, U16, U32, U32, U32, InOut<u32>>>,
    method<25, zindaradsp_zdrDotProduct11x12u8Q, Layout<In<u8>, In<u8>, U16, U16, U32, U32, InOut<u32>>>,
    method<26, zindaradsp_zdrCrossProduct3x1f32Q, Layout<In<f32>, In<f32>, InOut<f32>, U32, Status>>,
    method<27, zindaradsp_zdrBitCountu8Q, Layout<In<u8>, U32, Status>>,
    method<28, zindaradsp_zdrBitCount32x1u8Q, Layout<In<u8>, Status>>,
    method<29, zindaradsp_zdrBitCount32x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<30, zindaradsp_zdrBitCount64x1u8Q, Layout<In<u8>, Status>>,
    method<31, zindaradsp_zdrBitCount64x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<32, zindaradsp_zdrBitCountu32Q, Layout<In<u32>, U32, Status>>,
    method<33, zindaradsp_zdrHammingDistanceu8Q, Layout<In<u8>, In<u8>, U32, Status>>,
    method<34, zindaradsp_zdrHammingDistance32x1u8a4Q, Layout<In<u8>, In<u8>, Status>>,
    method<35, zindaradsp_zdrHammingDistance64x1u8a4Q, Layout<In<u8>, In<u8>, Status>>,
    method<36, zindaradsp_zdrHammingDistance32x1u8Q, Layout<In<u8>, In<u8>, Status>>,
    method<37, zindaradsp_zdrHammingDistance64x1u8Q, Layout<In<u8>, In<u8>, Status>>,
    method<38, zindaradsp_zdrHammingDistance32x4u8a4Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<39, zindaradsp_zdrHammingDistance64x4u8a4Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<40, zindaradsp_zdrHammingDistance64x4u8Q, Layout<In<u8>, In<u8>, In<u8>, In<u8>, In<u8>, InOut<u32>>>,
    method<41, zindaradsp_zdrBitwiseOru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, InOut<u8>, U32, In<u8>, U32>>,
    method<42, zindaradsp_zdrBitwiseOrs32Q, Layout<In<s32>, In<s32>, U32, U32, U32, InOut<s32>, U32, In<u8>, U32>>,
    method<43, zindaradsp_zdrBitwiseAndu8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, InOut<u8>, U32, Status>>,
    method<44, zindaradsp_zdrBitwiseXoru8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, InOut<u8>, U32, Status>>,
    method<45, zindaradsp_zdrBitwiseNotu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<483, zindaradsp_zdrInvalidateOutputBufferQ, Layout<OutArray<u8>>>,
    method<484, zindaradsp_zdrInvalidateOutputBuffer2Q, Layout<OutArray<u8>, OutArray<u8>>>,
    method<485, zindaradsp_zdrInvalidateOutputBuffer3Q, Layout<OutArray<u8>, OutArray<u8>, OutArray<u8>>>,
    method<486, zindaradsp_zdrInvalidateOutputBuffer4Q, Layout<OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>>>,
    method<487, zindaradsp_zdrInvalidateOutputBuffer5Q, Layout<OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>>>,
    method<488, zindaradsp_zdrInvalidateOutputBuffer6Q, Layout<OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>, OutArray<u8>>>,
    method<508, zindaradsp_cache_flush_invalidateQ, Layout<In<u8>, OutArray<u8>>>,
    method<509, zindaradsp_zdrUpdateDSPMsgFlagQ, Layout<U32, Status>>,
    method<510, zindaradsp_zdrCheckMemoryLeaksQ, Layout<>>,
    method<511, zindaradsp_zdrGetVersionQ, Layout<InOut<u8>>>,

    // nested

    // end of nested

    // objects

    // end of objects

    // colour

    // end of colour

    // filters

    // end of filters

    // features

    // end of features

    // scaling

    // end of scaling

    // geometry

    // end of geometry

    // arithmetic

    // end of arithmetic
};
// clang-format on

Result unknownMethod(u32 /*word*/, const ArgumentEntry* /*entries*/) { return RESULT_UNKNOWN_METHOD; }

}  // namespace

constexpr std::array<MethodStub, ZDR_METHOD_COUNT> kMethodStubs = [] {
  std::array<MethodStub, ZDR_METHOD_COUNT> stubs{};
  stubs.fill(unknownMethod);
  for (const Method& row : kMethods) stubs[row.id] = row.stub;
  return stubs;
}();

}  // namespace zdr
