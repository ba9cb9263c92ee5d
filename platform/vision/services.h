// The vision library's services. The other headers of this folder declare its vision functions, family by family.
// A function whose result no wrapper keeps is declared void.
#pragma once

#include "platform/types.h"

extern "C" {
void zdr_err_printf(const char* name, s32 line);
void zdrShowleak();
void zdrGetVersion(u8* text, u32 length);
}
