/* What every zindaradsp header shares: result codes, status values and the conventions of the wrappers.
 *
 * A wrapper takes each array as a pointer followed by a count of its elements (`src`, `srcLen`). Widths and heights
 * are in pixels. Strides are in bytes, and a stride of 0 means rows without gaps. A float passed by value travels as
 * its 32 bits.
 *
 * "Holds its plane" means: the stride is 0 or at least one row, and the count covers stride x height.
 *
 * A wrapper returns RESULT_OK once the vision function has run, whatever that function thought of the call: its
 * verdict goes to the `status` or `result` word, which may be null unless the family says otherwise. */
#ifndef ZINDARADSP_TYPES_H
#define ZINDARADSP_TYPES_H

#include <stdint.h>

#define RESULT_OK 0
#define RESULT_CHECK_FAILED 3                     /* a failed check, in the families that say so */
#define RESULT_NO_MEMORY (-1)                     /* the heap is exhausted */
#define RESULT_BAD_ARGUMENTS (INT32_MIN + 0x40E)  /* 0x8000040E: a malformed call, or any other failed check */
#define RESULT_UNKNOWN_METHOD (INT32_MIN + 0x414) /* 0x80000414: an extended id outside 31 to 511 */

#define STATUS_FAILED 1       /* what a preset status word holds until the vision function has run */
#define STATUS_NO_MEMORY (-1) /* a create method could not keep its object */

/* The commonest parameters: one image in, one image out. */
#define ZDR_IMAGE_TO_IMAGE(Src, Dst)                                                                               \
  const Src *src, uint32_t srcLen, uint32_t width, uint32_t height, uint32_t srcStride, Dst *dst, uint32_t dstLen, \
      uint32_t dstStride

#ifdef __cplusplus
#define ZDR_BEGIN_EXPORTS \
  extern "C" {            \
  _Pragma("GCC visibility push(default)")
#define ZDR_END_EXPORTS         \
  _Pragma("GCC visibility pop") \
  }
#define ZDR_ASSERT_SIZE(type, size) static_assert(sizeof(type) == (size), #type " has a fixed size")
#else
#define ZDR_BEGIN_EXPORTS
#define ZDR_END_EXPORTS
#define ZDR_ASSERT_SIZE(type, size) _Static_assert(sizeof(type) == (size), #type " has a fixed size")
#endif

#endif
