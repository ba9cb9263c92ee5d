/* Affine transforms and homographies, fitted to a set of point correspondences or evaluated against one. `recordCount`
 * is 1, and no pointer may be null. A call that cannot get heap memory returns RESULT_NO_MEMORY. */
#ifndef ZINDARADSP_MODEL_FITS_H
#define ZINDARADSP_MODEL_FITS_H

#include "zindaradsp/records.h"

ZDR_BEGIN_EXPORTS

/* `model` holds exactly 9, for an affine transform too. */
typedef int32_t ZdrModelFit(const CorrespondenceRecord* records, uint32_t recordCount, uint32_t* model,
                            uint32_t modelLen);
ZdrModelFit zindaradsp_zdrGeomAffineFitf32Q;
ZdrModelFit zindaradsp_zdrGeomHomographyFitf32Q;

typedef int32_t ZdrTunedModelFit(const CorrespondenceRecord* records, uint32_t recordCount, uint32_t* model,
                                 uint32_t modelLen, uint32_t fitParam1, int32_t* status);
ZdrTunedModelFit zindaradsp_zdrGeomHomographyRobustFitf32Q;
ZdrTunedModelFit zindaradsp_zdrGeomHomographyFitf32_v2Q;

int32_t zindaradsp_zdrGeomHomographyRobustFitf32_v2Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                                     uint32_t* model, uint32_t modelLen, uint32_t fitParam1,
                                                     uint32_t fitParam2, int32_t* status);

typedef int32_t ZdrModelEvaluation(const CorrespondenceRecord* records, uint32_t recordCount, const uint32_t* model,
                                   uint32_t modelLen, uint32_t evalParam, uint16_t* indicesOut, uint32_t indicesOutLen,
                                   uint32_t* countOut, int32_t* status);

/* `model` holds at least 6, and `indicesOut` at least the record's `pairCount`, which must not be 0. */
ZdrModelEvaluation zindaradsp_zdrGeomAffineEvaluatef32Q;

/* `model` holds exactly 9; `indicesOut` and `valuesOut` hold exactly the record's `pairCount`. */
ZdrModelEvaluation zindaradsp_zdrGeomHomographyEvaluatef32Q;
int32_t zindaradsp_zdrGeomHomographyEvaluatef32_v2Q(const CorrespondenceRecord* records, uint32_t recordCount,
                                                    const uint32_t* model, uint32_t modelLen, uint32_t evalParam,
                                                    uint16_t* indicesOut, uint32_t indicesOutLen, uint32_t* valuesOut,
                                                    uint32_t valuesOutLen, uint32_t* countOut, int32_t* status);

/* `src` holds exactly 9, and `dst` at least 6. */
int32_t zindaradsp_zdrInvertAffineTransformf32Q(const float* src, uint32_t srcLen, float* dst, uint32_t dstLen,
                                                int32_t* status);

ZDR_END_EXPORTS

#endif
