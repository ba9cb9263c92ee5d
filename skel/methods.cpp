// The method table. The order of the ids is the protocol.
#include "skel/methods.h"

#include "skel/nested.h"
#include "zindaradsp.h"

namespace zdr {
namespace {

// One row of the table below, pairing an id with the function that serves it. Rows are stored in
// the order they are written, which is not id order: 511 comes before 46, and 143 comes after 500.
// The position of a row therefore means nothing, and a row may move between groups without
// changing the protocol as long as its id stays the same.
struct Method {
  // The index this row takes in kMethodStubs. It must be below ZDR_METHOD_COUNT and appear in one
  // row only, because two rows with the same id would compete for one slot and the later one in
  // kMethods would win without a message. It also decides, by comparison with ZDR_EXTENDED_METHOD,
  // which way callers reach the method.
  u32 id;
  // Points at an instantiation of enter(), which has the same parameters for every method: the
  // call word and the entries. That common signature is what lets methods with quite different
  // argument lists sit in one array and be called the same way from the entry point.
  MethodStub stub;
};

// Methods with the same layout share a stub; all that is a method's own is this jump, which names its wrapper.
template <class Stub, typename Stub::Wrapper kWrapper>
Result enter(u32 word, const ArgumentEntry* entries) {
  // The wrapper is passed to run() as an ordinary argument rather than as part of the Stub type,
  // so run() does not have to be instantiated again for each method. Rows 46, 47, 48 and 50, for
  // example, have equal layouts; where their ids also give the same prefix, they have one Stub and
  // one run() between them and differ only in the enter() that supplies the wrapper. The result of
  // run() goes back to the caller unchanged.
  return Stub::run(word, entries, kWrapper);
}

// Builds a row from an id, a wrapper and the layout of its arguments. The first argument of Stub
// is the number of bytes the id takes up at the front of the first input: 0 for ids below
// ZDR_EXTENDED_METHOD, which travel in the call word, and sizeof kId, 4 bytes, from
// ZDR_EXTENDED_METHOD upwards. This split has to agree with the range test in
// skel_dispatch_extended. The wrapper must also convert to the Stub's Wrapper type at compile
// time, so a row whose wrapper does not fit is refused by the compiler.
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
    method<46, zindaradsp_zdrColorYCrCbH2V2toRGB888u8Q, Layout<In<u8>, U32, U32, InOut<u8>>>,
    method<47, zindaradsp_zdrColorYCrCbH2V1toRGB888u8Q, Layout<In<u8>, U32, U32, InOut<u8>>>,
    method<48, zindaradsp_zdrColorYCrCbH1V2toRGB888u8Q, Layout<In<u8>, U32, U32, InOut<u8>>>,
    method<49, zindaradsp_zdrColorRGB888toYCrCbu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<50, zindaradsp_zdrColorYCrCbH1V1toRGB888u8Q, Layout<In<u8>, U32, U32, InOut<u8>>>,
    method<51, zindaradsp_zdrColorYUV420toRGB565u8Q, Layout<In<u8>, U32, U32, InOut<u32>>>,
    method<52, zindaradsp_zdrColorRGB888ToGrayu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<53, zindaradsp_zdrColorYCrCb420PseudoPlanarToRGB8888u8Q, Layout<In<u8>, U32, U32, U32, U32, InOut<u32>, U32>>,
    method<54, zindaradsp_zdrColorYCbCr444PlanarToRGB565u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<55, zindaradsp_zdrColorYCbCr444PlanarToRGB888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<56, zindaradsp_zdrColorYCbCr444PlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<57, zindaradsp_zdrColorYCbCr422PlanarToRGB565u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<58, zindaradsp_zdrColorYCbCr422PlanarToRGB888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<59, zindaradsp_zdrColorYCbCr422PlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<60, zindaradsp_zdrColorYCbCr420PlanarToRGB565u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<61, zindaradsp_zdrColorYCbCr420PlanarToRGB888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<62, zindaradsp_zdrColorYCbCr420PlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<63, zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB565u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<64, zindaradsp_zdrColorYCbCr444PseudoPlanarToRGB888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<65, zindaradsp_zdrColorYCbCr444PseudoPlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<66, zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB565u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<67, zindaradsp_zdrColorYCbCr422PseudoPlanarToRGB888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<68, zindaradsp_zdrColorYCbCr422PseudoPlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<69, zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB565u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<70, zindaradsp_zdrColorYCbCr420PseudoPlanarToRGB888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<71, zindaradsp_zdrColorYCbCr420PseudoPlanarToRGBA8888u8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<72, zindaradsp_zdrColorRGBA8888ToLABu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<73, zindaradsp_zdrColorRGB565ToYCbCr444Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<74, zindaradsp_zdrColorRGB565ToYCbCr422Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<75, zindaradsp_zdrColorRGB565ToYCbCr420Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<76, zindaradsp_zdrColorRGB888ToYCbCr444Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<77, zindaradsp_zdrColorRGB888ToYCbCr422Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<78, zindaradsp_zdrColorRGB888ToYCbCr420Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<79, zindaradsp_zdrColorRGBA8888ToYCbCr444Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<80, zindaradsp_zdrColorRGBA8888ToYCbCr422Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<81, zindaradsp_zdrColorRGBA8888ToYCbCr420Planaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<82, zindaradsp_zdrColorRGB565ToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<83, zindaradsp_zdrColorRGB565ToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<84, zindaradsp_zdrColorRGB565ToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<85, zindaradsp_zdrColorRGB888ToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<86, zindaradsp_zdrColorRGB888ToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<87, zindaradsp_zdrColorRGB888ToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<88, zindaradsp_zdrColorRGBA8888ToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<89, zindaradsp_zdrColorRGBA8888ToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<90, zindaradsp_zdrColorRGBA8888ToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<91, zindaradsp_zdrColorRGB565ToRGB888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<92, zindaradsp_zdrColorRGB565ToRGBA8888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<93, zindaradsp_zdrColorRGB565ToBGR565u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<94, zindaradsp_zdrColorRGB565ToBGR888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<95, zindaradsp_zdrColorRGB565ToBGRA8888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<96, zindaradsp_zdrColorRGB888ToRGB565u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<97, zindaradsp_zdrColorRGB888ToRGBA8888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<98, zindaradsp_zdrColorRGB888ToBGR565u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<99, zindaradsp_zdrColorRGB888ToBGR888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<100, zindaradsp_zdrColorRGB888ToBGRA8888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<101, zindaradsp_zdrColorRGBA8888ToRGB565u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<102, zindaradsp_zdrColorRGBA8888ToRGB888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<103, zindaradsp_zdrColorRGBA8888ToBGR565u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<104, zindaradsp_zdrColorRGBA8888ToBGR888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<105, zindaradsp_zdrColorRGBA8888ToBGRA8888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<106, zindaradsp_zdrColorYCbCr444PlanarToYCbCr422Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<107, zindaradsp_zdrColorYCbCr444PlanarToYCbCr420Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<108, zindaradsp_zdrColorYCbCr444PlanarToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<109, zindaradsp_zdrColorYCbCr444PlanarToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<110, zindaradsp_zdrColorYCbCr444PlanarToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<111, zindaradsp_zdrColorYCbCr422PlanarToYCbCr444Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<112, zindaradsp_zdrColorYCbCr422PlanarToYCbCr420Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<113, zindaradsp_zdrColorYCbCr422PlanarToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<114, zindaradsp_zdrColorYCbCr422PlanarToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<115, zindaradsp_zdrColorYCbCr422PlanarToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<116, zindaradsp_zdrColorYCbCr420PlanarToYCbCr444Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<117, zindaradsp_zdrColorYCbCr420PlanarToYCbCr422Planaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<118, zindaradsp_zdrColorYCbCr420PlanarToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<119, zindaradsp_zdrColorYCbCr420PlanarToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<120, zindaradsp_zdrColorYCbCr420PlanarToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, In<u8>, U32, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<121, zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<122, zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<123, zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr444Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<124, zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr422Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<125, zindaradsp_zdrColorYCbCr444PseudoPlanarToYCbCr420Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<126, zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<127, zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<128, zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr444Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<129, zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr422Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<130, zindaradsp_zdrColorYCbCr422PseudoPlanarToYCbCr420Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<131, zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<132, zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32>>,
    method<133, zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr444Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<134, zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr422Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<135, zindaradsp_zdrColorYCbCr420PseudoPlanarToYCbCr420Planaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, InOut<u8>, U32, U32, U32>>,
    method<136, zindaradsp_zdrColorRGB888ToHSV888u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<353, zindaradsp_zdrDeinterleaveu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, InOut<u8>, U32>>,
    method<354, zindaradsp_zdrInterleaveu8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, U32>>,
    method<435, zindaradsp_zdrColorCbCrSwapu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<496, zindaradsp_zdrChannelCombine2Planesu8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, InOut<u8>, U32, Status>>,
    method<497, zindaradsp_zdrChannelCombine3Planesu8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, In<u8>, U32, InOut<u8>, U32, Status>>,
    method<498, zindaradsp_zdrChannelCombine4Planesu8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, In<u8>, U32, In<u8>, U32, InOut<u8>, U32, Status>>,
    method<499, zindaradsp_zdrChannelExtractu8Q, Layout<In<u8>, U32, U32, U32, In<u8>, U32, In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    // end of colour

    // filters

    // end of filters

    // features
    method<165, zindaradsp_zdrNCCPatchOnSquare8x8u8Q, Layout<In<u8>, In<u8>, U16, U16, U16, U16, U16, U32, Out<u16>, Out<u16>, Out<u32>, U32, Out<u32>, Out<u32>, Status>>,
    method<166, zindaradsp_zdrNCCPatchOnCircle8x8u8Q, Layout<In<u8>, In<u8>, U16, U16, U16, U16, U16, U32, Out<u16>, Out<u16>, Out<u32>, U32, Out<u32>, Out<u32>, Status>>,
    method<167, zindaradsp_zdrNCCPatchesOnRectu8Q, Layout<In<u8>, U32, U32, In<u8>, U32, U32, U32, In<u32>, In<u32>, U32, U32, U32, InOut<u32>, InOut<u32>, InOut<u32>, U32, InOut<u32>, InOut<u32>, U32, Status>>,
    method<168, zindaradsp_zdrCornerHarrisInMasku8Q, Layout<In<u8>, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, U32, In<u8>, U32, U32>>,
    method<169, zindaradsp_zdrCornerHarrisu8Q, Layout<In<u8>, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, U32>>,
    method<170, zindaradsp_zdrLocalHarrisMaxu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, Out<u32>, Out<u32>, Out<u32>, Status>>,
    method<171, zindaradsp_zdrCornerHarrisAdaptiveu8Q, Layout<In<u8>, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, U32>>,
    method<172, zindaradsp_zdrGoodFeatureToTracku8Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, Status>>,
    method<173, zindaradsp_zdrCornerHarrisScoreu8Q, Layout<In<u8>, U32, U32, U32, InOut<u32>, U32, InOut<u32>, U32, Out<u32>, U32, U32, U32, U32, U32, U32, U32, Status>>,
    method<174, zindaradsp_zdrImageIntensityHistogramQ, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>>>,
    method<177, zindaradsp_zdrImageIntensityStatsQ, Layout<In<u8>, U32, U32, U32, U32, U32, Out<u32>, Out<u32>>>,
    method<178, zindaradsp_zdrImageIntensityStats_v2Q, Layout<In<u8>, U32, U32, U32, U32, U32, Out<u32>, Out<u32>, U32, Status>>,
    method<179, zindaradsp_zdrTransformAffine8x8u8Q, Layout<In<u8>, U32, U32, U32, In<u32>, In<u32>, InOut<u8>, U32, Status>>,
    method<180, zindaradsp_zdrTransformAffineu8Q, Layout<In<u8>, U32, U32, U32, In<u32>, In<u32>, InOut<u8>, U32, U32, U32, Status>>,
    method<181, zindaradsp_zdrJacobianSE2f32Q, Layout<In<u8>, In<u16>, In<u8>, In<u16>, In<u16>, U32, U32, U32, InOut<f32>, InOut<f32>, InOut<f32>, Out<u32>>>,
    method<182, zindaradsp_zdrTransformAffineClippedu8Q, Layout<In<u8>, U32, U32, U32, In<u32>, InOut<u8>, U32, U32, U32, InOut<u32>>>,
    method<183, zindaradsp_zdrTransformAffineClippedu8_v2Q, Layout<In<u8>, U32, U32, U32, In<u32>, InOut<u8>, U32, U32, U32, InOut<u32>, U32, Status>>,
    method<184, zindaradsp_zdrTransformAffineClippedu8_v3Q, Layout<In<u8>, U32, U32, U32, In<u32>, InOut<u8>, U32, U32, U32, InOut<u32>, U32, U32, U8, Status>>,
    method<185, zindaradsp_zdrWarpPerspectiveu8Q, Layout<In<u8>, U32, U32, InOut<u8>, U32, U32, In<u32>>>,
    method<186, zindaradsp_zdrWarpPerspectiveu8_v2Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, In<u32>>>,
    method<187, zindaradsp_zdrWarpPerspectiveu8_v3Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, In<u32>, U32, Status>>,
    method<188, zindaradsp_zdrWarpPerspectiveu8_v4Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, In<u32>, U32, U32, U8, Status>>,
    method<189, zindaradsp_zdr2PlaneWarpPerspectiveu8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u8>, InOut<u8>, U32, U32, U32, U32, In<u32>, Status>>,
    method<190, zindaradsp_zdr3ChannelWarpPerspectiveu8Q, Layout<In<u8>, U32, U32, InOut<u8>, U32, U32, In<u32>>>,
    method<191, zindaradsp_zdr3ChannelWarpPerspectiveu8_v2Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, In<u32>>>,
    method<217, zindaradsp_zdrFindMultipleMaximau8Q, Layout<In<u8>, U32, U32, U32, In<u32>, In<u32>, U32, U32, U32, U32, OutArray<u32>, Out<u32>, Status>>,
    method<316, zindaradsp_zdrCopyRotated17x17u8Q, Layout<In<u8>, InOut<u8>, U32>>,
    method<355, zindaradsp_zdrCornerFast9InMaskScoreu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>, In<u8>, U32, U32>>,
    method<356, zindaradsp_zdrCornerFast9InMaskScoreu8_v2Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>, In<u8>, U32, U32, U32, InWritten<u32>>>,
    method<357, zindaradsp_zdrCornerFast9InMasku8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, In<u8>, U32, U32>>,
    method<358, zindaradsp_zdrCornerFast9Scoreu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>>>,
    method<359, zindaradsp_zdrCornerFast9Scoreu8_v2Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>, U32, InWritten<u32>>>,
    method<360, zindaradsp_zdrCornerFast9u8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>>>,
    method<361, zindaradsp_zdrSumOfAbsoluteDiffs8x8u8Q, Layout<In<u8>, U32, In<u8>, U32, U32, U32, InOut<u16>, U32>>,
    method<383, zindaradsp_zdrAverageu8Q, Layout<In<u8>, U32, U32, U32, Out<u32>>>,
    method<384, zindaradsp_zdrAverages32Q, Layout<In<s32>, U32, U32, U32, Out<u32>>>,
    method<385, zindaradsp_zdrCornerFast10u8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>>>,
    method<386, zindaradsp_zdrCornerFast10Scoreu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>, U32, InOut<u32>>>,
    method<387, zindaradsp_zdrCornerFast10InMasku8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, U32, Out<u32>, In<u8>, U32, U32>>,
    method<388, zindaradsp_zdrCornerFast10InMaskScoreu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>, U32, Out<u32>, In<u8>, U32, U32, U32, InOut<u32>>>,
    method<414, zindaradsp_zdrImageMomentsu8Q, Layout<In<u8>, U32, U32, U32, Out<ImageMomentsResult>, U8>>,
    method<415, zindaradsp_zdrImageMomentss32Q, Layout<In<s32>, U32, U32, U32, Out<ImageMomentsResult>, U8>>,
    method<416, zindaradsp_zdrImageMomentsf32Q, Layout<In<f32>, U32, U32, U32, Out<ImageMomentsResult>, U8>>,
    method<417, zindaradsp_zdr3ChannelTransformAffineClippedBCu8Q, Layout<In<u8>, U32, U32, U32, In<u32>, InOut<u8>, U32, U32, U32, InOut<u32>>>,
    method<423, zindaradsp_zdrImageHistogramEqualizeu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<424, zindaradsp_zdrImageSpatialHistogramu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, InOut<u32>>>,
    method<425, zindaradsp_zdrImageSpatialHistogramu8_v2Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, InOut<u32>, U32, Status>>,
    method<500, zindaradsp_zdrCornerRefineSubPixu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, U32, In<u32>, U32, InOut<u32>, Status>>,
    // end of features

    // scaling
    method<143, zindaradsp_zdrUpsampleVerticalu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<144, zindaradsp_zdrUpsampleHorizontalu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<145, zindaradsp_zdrUpsample2Du8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<146, zindaradsp_zdrUpsampleVerticalInterleavedu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<147, zindaradsp_zdrUpsampleHorizontalInterleavedu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<148, zindaradsp_zdrUpsample2DInterleavedu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<192, zindaradsp_zdrKMeansTreeSearch36x10s8Q, Layout<In<s8>, In<u32>, In<u32>, In<u8>, U32, In<s8>, Status>>,
    method<193, zindaradsp_zdrLinearSearch8x36s8Q, Layout<In<u32>, U32, In<s8>, In<u32>, In<u16>, U32, In<s8>, In<u32>, In<u32>, U32, In<u16>, U32, U32, InOut<u32>, InOut<u32>, InOut<u32>, U32, Seeded<u32>>>,
    method<194, zindaradsp_zdrLinearSearchPrepare8x36s8Q, Layout<In<u32>, U32, InOut<s8>, InOut<u32>, InOut<u16>, InOut<u32>, U32, Status>>,
    method<219, zindaradsp_zdrSetElementsu8Q, Layout<InOut<u8>, U32, U32, U32, U8, In<u8>, U32>>,
    method<220, zindaradsp_zdrSetElementss32Q, Layout<InWritten<s32>, InOut<s32>, U32, U32, U32, U32, In<u8>, U32>>,
    method<221, zindaradsp_zdrSetElementsf32Q, Layout<InWritten<f32>, InOut<f32>, U32, U32, U32, U32, In<u8>, U32>>,
    method<222, zindaradsp_zdrSetElementsc4u8Q, Layout<InWritten<u8>, InOut<u8>, U32, U32, U32, U8, U8, U8, U8, In<u8>, U32>>,
    method<223, zindaradsp_zdrSetElementsc4s32Q, Layout<InWritten<s32>, InOut<s32>, U32, U32, U32, U32, U32, U32, U32, In<u8>, U32>>,
    method<224, zindaradsp_zdrSetElementsc4f32Q, Layout<InWritten<f32>, InOut<f32>, U32, U32, U32, U32, U32, U32, U32, In<u8>, U32>>,
    method<225, zindaradsp_zdrSetElementsc3u8Q, Layout<InWritten<u8>, InOut<u8>, U32, U32, U32, U8, U8, U8, In<u8>, U32>>,
    method<226, zindaradsp_zdrSetElementsc3s32Q, Layout<InWritten<s32>, InOut<s32>, U32, U32, U32, U32, U32, U32, In<u8>, U32>>,
    method<227, zindaradsp_zdrSetElementsc3f32Q, Layout<InWritten<f32>, InOut<f32>, U32, U32, U32, U32, U32, U32, In<u8>, U32>>,
    method<230, zindaradsp_zdrIntegrateImageLineu8Q, Layout<In<u8>, U16, Out<u32>, Out<u32>>>,
    method<231, zindaradsp_zdrIntegrateImageLine64u8Q, Layout<In<u8>, Out<u16>, Out<u32>>>,
    method<232, zindaradsp_zdrIntegrateImageu8Q, Layout<In<u8>, U32, U32, U32, InOut<u32>, U32>>,
    method<233, zindaradsp_zdrIntegratePatch12x12u8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>>>,
    method<234, zindaradsp_zdrIntegratePatch18x18u8Q, Layout<In<u8>, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>>>,
    method<235, zindaradsp_zdrIntegratePatchu8Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, U32, InOut<u32>, InOut<u32>>>,
    method<236, zindaradsp_zdrIntegratePatchu8_v3Q, Layout<In<u8>, U32, U32, U32, U32, U32, U32, U32, InOut<u32>, U32, InOut<u32>, U32, Status>>,
    method<237, zindaradsp_zdrScaleu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, U32, Status>>,
    method<238, zindaradsp_zdrScaleu8_v2Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, U32, U32, U8, Status>>,
    method<239, zindaradsp_zdrScaleUpBy2Gaussian5x5u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<240, zindaradsp_zdrScaleDownBy2u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<241, zindaradsp_zdrScaleDownBy4u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<242, zindaradsp_zdrScaleDownBy2Gaussian5x5u8Q, Layout<In<u8>, U32, U32, InOut<u8>>>,
    method<243, zindaradsp_zdrScaleDownBy2Gaussian5x5u8_v2Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<244, zindaradsp_zdrScaleDownNNu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32, Status>>,
    method<245, zindaradsp_zdrScaleDown3To2u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<246, zindaradsp_zdrScaleUpPolyu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,
    method<247, zindaradsp_zdrScaleUpPolyInterleaveu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,
    method<248, zindaradsp_zdrScaleDownMNInterleaveu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,
    method<249, zindaradsp_zdrScaleDownMNu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,
    method<250, zindaradsp_zdrScaleDownu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,
    method<251, zindaradsp_zdrScaleDownBy2Gaussian3x3u8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, Status>>,
    method<252, zindaradsp_zdrDescriptor17x17u8To36s8Q, Layout<In<u8>, InOut<s8>, Out<u32>, Status>>,
    method<253, zindaradsp_zdrDescriptorSampledMeanAndVar36f32Q, Layout<In<f32>, S32, S32, In<s32>, InOut<f32>, InOut<f32>, InOut<f32>, Status>>,
    method<254, zindaradsp_zdrSumOfSquaredDiffs36x4s8Q, Layout<In<s8>, U32, In<s8>, In<s8>, In<s8>, In<s8>, In<u32>, InOut<u32>>>,
    method<255, zindaradsp_zdrSort8Scoresf32Q, Layout<In<f32>, InOut<f32>>>,
    method<257, zindaradsp_zdrAbsDiffu8Q, Layout<In<u8>, In<u8>, U32, U32, U32, InOut<u8>, U32>>,
    method<258, zindaradsp_zdrAbsDiffs32Q, Layout<In<s32>, In<s32>, U32, U32, U32, InOut<s32>, U32>>,
    method<259, zindaradsp_zdrAbsDifff32Q, Layout<In<f32>, In<f32>, U32, U32, U32, InOut<f32>, U32>>,
    method<260, zindaradsp_zdrAbsDiffVu8Q, Layout<In<u8>, U8, U32, U32, U32, InOut<u8>, U32>>,
    method<261, zindaradsp_zdrAbsDiffVs32Q, Layout<In<s32>, U32, U32, U32, U32, InOut<s32>, U32>>,
    method<262, zindaradsp_zdrAbsDiffVf32Q, Layout<In<f32>, U32, U32, U32, U32, InOut<f32>, U32>>,
    method<263, zindaradsp_zdrAbsDiffVc4u8Q, Layout<In<u8>, U8, U8, U8, U8, U32, U32, U32, InOut<u8>, U32>>,
    method<264, zindaradsp_zdrAbsDiffVc4s32Q, Layout<In<s32>, U32, U32, U32, U32, U32, U32, U32, InOut<s32>, U32>>,
    method<265, zindaradsp_zdrAbsDiffVc4f32Q, Layout<In<f32>, U32, U32, U32, U32, U32, U32, U32, InOut<f32>, U32>>,
    method<266, zindaradsp_zdrAbsDiffVc3u8Q, Layout<In<u8>, U8, U8, U8, U32, U32, U32, InOut<u8>, U32>>,
    method<267, zindaradsp_zdrAbsDiffVc3s32Q, Layout<In<s32>, U32, U32, U32, U32, U32, U32, InOut<s32>, U32>>,
    method<268, zindaradsp_zdrAbsDiffVc3f32Q, Layout<In<f32>, U32, U32, U32, U32, U32, U32, InOut<f32>, U32>>,
    method<269, zindaradsp_zdrTiltedIntegralsu8s32Q, Layout<In<u8>, U32, U32, U32, InOut<s32>, U32>>,
    method<367, zindaradsp_zdrVecNormalize36s8f32Q, Layout<In<s8>, U32, In<f32>, U32, U32, InOut<f32>, In<f32>, Status>>,
    method<399, zindaradsp_zdrIntegrateImageYCbCr420PseudoPlanaru8Q, Layout<In<u8>, In<u8>, U32, U32, U32, U32, InOut<u32>, InOut<u32>, InOut<u32>, U32, U32, U32>>,
    method<400, zindaradsp_zdrFindForegroundIntegrateImageYCbCr420u32Q, Layout<In<u32>, In<u32>, In<u32>, In<u32>, In<u32>, In<u32>, U32, U32, U32, U32, U32, InOut<u8>, U32, U32, U32, U32>>,
    method<433, zindaradsp_zdrIntegrateImageu8u64Q, Layout<In<u8>, U32, U32, U32, InOut<u32>, InOut<u64>, U32, U32>>,
    method<434, zindaradsp_zdrScaleDownBLu8Q, Layout<In<u8>, U32, U32, U32, InOut<u8>, U32, U32, U32>>,

    // end of scaling

    // geometry

    // end of geometry

    // arithmetic

    // end of arithmetic
};
// clang-format on

Result unknownMethod(u32 /*word*/, const ArgumentEntry* /*entries*/) { return RESULT_UNKNOWN_METHOD; }

}  // namespace

// Turns the rows into an array indexed directly by id, so finding a method costs one lookup
// however many rows there are. The lambda runs at compile time, which means the finished table is
// constant data that needs no start-up code and no locking. It also makes the compiler check the
// ids: a row with an id of ZDR_METHOD_COUNT or more would write outside the array, which a
// constant expression may not do, so the build fails. With 511 as the highest id, ZDR_METHOD_COUNT
// has to be at least 512.
constexpr std::array<MethodStub, ZDR_METHOD_COUNT> kMethodStubs = [] {
  // The empty braces make every slot a null pointer to begin with. None of these nulls is left in
  // the finished table, because the next step overwrites them all.
  std::array<MethodStub, ZDR_METHOD_COUNT> stubs{};
  // Ids without a row keep this stub, so callers can call through any slot below ZDR_METHOD_COUNT
  // without a null test. The ids do have gaps: there is no row for 137 to 142, 175, 176 or 489 to
  // 495, and a call to one of them returns RESULT_UNKNOWN_METHOD. The fill has to come before the
  // loop, or it would wipe out the rows already placed.
  stubs.fill(unknownMethod);
  // Each row goes to the slot named by its own id, not to the next free one. The row for 46
  // follows the one for 511 in kMethods, yet it lands in stubs[46]. Removing a row makes its id
  // unknown again and leaves the other ids where they are, so nothing has to be renumbered.
  for (const Method& row : kMethods) stubs[row.id] = row.stub;
  return stubs;
}();

}  // namespace zdr
