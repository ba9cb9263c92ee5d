/* The records that wrappers take. They have the same size on every target: an address in a record is 32 bits. */
#ifndef ZINDARADSP_RECORDS_H
#define ZINDARADSP_RECORDS_H

#include "zindaradsp/types.h"

/* Objects kept on the DSP between calls. 0 is no object. */
typedef uint32_t MserHandle;
typedef uint32_t KDTreeHandle;
typedef uint32_t HOGHandle;

/* One level of an image pyramid. */
typedef struct LevelEntry {
  uint32_t address;
  uint32_t length; /* bytes, whatever the pixel type */
  uint32_t width;
  uint32_t height;
  uint32_t stride;
} LevelEntry;
ZDR_ASSERT_SIZE(LevelEntry, 20);

/* One vector of a vector list. */
typedef struct VectorEntry {
  uint32_t address;
  uint32_t count; /* elements */
} VectorEntry;
ZDR_ASSERT_SIZE(VectorEntry, 8);

/* A set of point correspondences. */
typedef struct CorrespondenceRecord {
  uint32_t ptsA; /* address of 4-byte elements */
  uint32_t ptsALen;
  uint32_t ptsB; /* address of 4-byte elements */
  uint32_t ptsBLen;
  uint32_t paramA;
  uint32_t paramB;
  uint32_t pairCount;
  uint32_t indices; /* address of 2-byte elements */
  uint32_t indicesLen;
  uint32_t indexCount;
} CorrespondenceRecord;
ZDR_ASSERT_SIZE(CorrespondenceRecord, 40);

/* Records whose fields are the vision library's business. This library only counts, clears and copies them. */
#define ZDR_OPAQUE_RECORD(name, size) \
  typedef struct name {               \
    uint32_t words[(size) / 4];       \
  } name;                             \
  ZDR_ASSERT_SIZE(name, size)

ZDR_OPAQUE_RECORD(ConAdaTrackResult, 20);
ZDR_OPAQUE_RECORD(DepthFusionRecord, 60);
ZDR_OPAQUE_RECORD(FloodfillResult, 24);
ZDR_OPAQUE_RECORD(HoughCircleRecord, 12);
ZDR_OPAQUE_RECORD(HoughLineRecord, 16);
ZDR_OPAQUE_RECORD(ImageMomentsResult, 72);
ZDR_OPAQUE_RECORD(LineSegmentRecord, 36);
ZDR_OPAQUE_RECORD(TrackLimits, 8);
ZDR_OPAQUE_RECORD(TrackWindow, 16);

#undef ZDR_OPAQUE_RECORD

#endif
