#pragma once

#include "platform/vision/shapes.h"

extern "C" {
vision::ImageToImage<u8, s16> zdrDWTHaaru8, zdrDWTHaarTransposeu8, zdrDCTu8;
vision::ImageToImage<s16, u8> zdrIDWTHaars16, zdrIDWTHaarTransposes16, zdrIDCTs16;
vision::ImageToImage<s16, s16> zdrDWT53Tabs16, zdrDWT53TabTransposes16, zdrIDWT53Tabs16, zdrIDWT53TabTransposes16;
vision::ImageToImageWithStatus<u8, f32> zdrFFTu8;
vision::ImageToImageWithStatus<f32, u8> zdrIFFTf32;
}
