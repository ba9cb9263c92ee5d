/* The methods that serve the interface itself. None of them checks anything or fails. */
#ifndef ZINDARADSP_HOUSEKEEPING_H
#define ZINDARADSP_HOUSEKEEPING_H

#include "zindaradsp/types.h"

ZDR_BEGIN_EXPORTS

/* Estimates the processor clock with a busy loop. */
int32_t zindaradsp_zdrK3GetClk(uint64_t* hertz);

int32_t zindaradsp_zdrK3SessionInit(void);
int32_t zindaradsp_zdrK3SessionDeInit(void);

/* From now on every vision call is made `loops` times and timed; 0 switches that off. Mode 0 clears the totals.
 * `micros` receives the time measured since they were last cleared. */
int32_t zindaradsp_probeK3Time(uint32_t mode, uint32_t loops, uint64_t* micros);

/* These do nothing here: their effect is what the remote-call runtime does with the output buffers of any call. */
int32_t zindaradsp_zdrInvalidateOutputBufferQ(uint8_t* a, uint32_t aLen);
int32_t zindaradsp_zdrInvalidateOutputBuffer2Q(uint8_t* a, uint32_t aLen, uint8_t* b, uint32_t bLen);
int32_t zindaradsp_zdrInvalidateOutputBuffer3Q(uint8_t* a, uint32_t aLen, uint8_t* b, uint32_t bLen, uint8_t* c,
                                               uint32_t cLen);
int32_t zindaradsp_zdrInvalidateOutputBuffer4Q(uint8_t* a, uint32_t aLen, uint8_t* b, uint32_t bLen, uint8_t* c,
                                               uint32_t cLen, uint8_t* d, uint32_t dLen);
int32_t zindaradsp_zdrInvalidateOutputBuffer5Q(uint8_t* a, uint32_t aLen, uint8_t* b, uint32_t bLen, uint8_t* c,
                                               uint32_t cLen, uint8_t* d, uint32_t dLen, uint8_t* e, uint32_t eLen);
int32_t zindaradsp_zdrInvalidateOutputBuffer6Q(uint8_t* a, uint32_t aLen, uint8_t* b, uint32_t bLen, uint8_t* c,
                                               uint32_t cLen, uint8_t* d, uint32_t dLen, uint8_t* e, uint32_t eLen,
                                               uint8_t* f, uint32_t fLen);

/* Copies as many bytes as both buffers hold. */
int32_t zindaradsp_cache_flush_invalidateQ(const uint8_t* src, uint32_t srcLen, uint8_t* dst, uint32_t dstLen);

/* Ignores `flag` and reports 0. */
int32_t zindaradsp_zdrUpdateDSPMsgFlagQ(uint32_t flag, int32_t* result);

/* The vision library's leak report and its version text. */
int32_t zindaradsp_zdrCheckMemoryLeaksQ(void);
int32_t zindaradsp_zdrGetVersionQ(uint8_t* text, uint32_t textLen);

ZDR_END_EXPORTS

#endif
