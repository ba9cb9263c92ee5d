/*
 * Declares operations on depth data: fusion into s16 blocks, conversion from disparity,
 * registration, point cloud generation and the error terms for aligning depth with points. Apart
 * from the fusion, they read const inputs and write to separate f32 outputs.
 */
#pragma once

#include "platform/types.h"
#include "zindaradsp/records.h"

extern "C" {
/* data2 is the only writable pointer, so the fusion can deliver its result to the caller only
   there. */
s32 zdrDepthFusion8x8x8xNs16(const DepthFusionRecord* data1, s16* data2, u32 blockCount, u32 fusionParam,
                             const u32* plane, u32 planeWidth, u32 planeHeight, u32 planeStride, const u32* data3,
                             s16 fusionWord);
/* dst is the only output and is followed by one more u32, so it is not the last argument. */
s32 zdrUndistortDisparityConvertDepthf32(const f32* src, u32 param1, u32 param2, u32 param3, const u8* data1,
                                         u32 param4, const f32* data2, u32 param5, u32 param6, const f32* data3,
                                         const f32* data4, f32* dst, u32 param7);
s32 zdrRegisterDepthImagef32(const f32* src, u32 param1, u32 param2, u32 param3, const f32* data1, const f32* data2,
                             const f32* data3, const f32* data4, f32* dst, u32 param4);
s32 zdrConvertDepthImageToPointCloudf32(const f32* src, u32 param1, u32 param2, u32 param3, const f32* data, f32* dst,
                                        u32 param4);
/* The same function is declared in icp.h. Both declarations must stay identical, or a source file
   that includes both will not compile. */
s32 zdrICPJacobianErrorSE3f32(const u16* src, u32 width, u32 height, u32 srcStride, const f32* pointData,
                              u32 pointCount, const f32* matrix12, const f32* vector6, u32 option1, f32* perPoint1,
                              f32* perPoint2, f32* perPoint6);
}
