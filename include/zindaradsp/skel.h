/* The remote entry, as the DSP's remote-call runtime sees it. */
#ifndef ZINDARADSP_SKEL_H
#define ZINDARADSP_SKEL_H

#include "zindaradsp/types.h"

/* The call word:
 *
 *    31   29 28    24 23      16 15       8 7       4 3       0
 *   | ignored | method |  input   |  output  |  input  | output  |
 *   |         | number | buffers  | buffers  | handles | handles |
 */
#define ZDR_CALL_WORD(number, inputs, outputs) ((number) << 24 | (inputs) << 16 | (outputs) << 8)
#define ZDR_CALL_NUMBER(word) ((word) >> 24 & 0x1FU)
#define ZDR_CALL_INPUTS(word) ((word) >> 16 & 0xFFU)
#define ZDR_CALL_OUTPUTS(word) ((word) >> 8 & 0xFFU)
#define ZDR_CALL_COUNTS 0xFFFFFFU /* all four counts; no method takes a handle */

/* Methods 0 to 30 are their own method number. This number says that the id is the first word of input buffer 0. */
#define ZDR_EXTENDED_METHOD 31U
#define ZDR_METHOD_COUNT 512U

/* One buffer of a call, as the runtime mapped it. */
typedef struct ArgumentEntry {
  uint32_t address;
  uint32_t length; /* bytes */
} ArgumentEntry;
ZDR_ASSERT_SIZE(ArgumentEntry, 8);

typedef struct VersionNote {
  uint32_t nameSize;
  uint32_t descriptorSize;
  uint32_t type;
  char name[100];
} VersionNote;
ZDR_ASSERT_SIZE(VersionNote, 112);

ZDR_BEGIN_EXPORTS

/* Runs one remote call. `entries` holds the input buffers, then the output buffers, as many as `callWord` says. */
int32_t zindaradsp_skel_invoke(uint32_t callWord, const ArgumentEntry* entries);

extern const VersionNote so_ver;
extern const char libzindaradsp_skel_engg_ts[87];          /* when the library was built */
extern const uint32_t zindaradsp_skel_invoke_mezo_version; /* the interface compiler whose wire rules it follows */

ZDR_END_EXPORTS

#endif
