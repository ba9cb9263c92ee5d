/*
 * Declares image differences through one shared function type, with source and destination element
 * types given as template arguments.
 */
#pragma once

#include "platform/vision/shapes.h"

extern "C" {
vision::ImageDifference<u8, u8> zdrImageDiffu8_v2;
vision::ImageDifference<u8, s8> zdrImageDiffu8s8;
vision::ImageDifference<u8, f32> zdrImageDiffu8f32;
vision::ImageDifference<s16, s16> zdrImageDiffs16;
vision::ImageDifference<f32, f32> zdrImageDifff32;
}
