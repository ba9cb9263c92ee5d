#pragma once

#include "platform/types.h"

extern "C" {
s32 zdrKDTreeCreate36s8f32(const s8* vectors, const f32* values, u32 count, u32* handleWord);
s32 zdrKDTreeQuery36s8f32(u32 handle, const s8* query, u32 queryParam1, u32 queryParam2, u32 queryParam3,
                          u32 queryParam4, const u8* auxBytes, u32* foundCount, u32* results1, u32* results2);
s32 zdrKDTreeDestroy36s8f32(u32 handle);
}
