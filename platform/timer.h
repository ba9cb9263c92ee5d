// The free-running 19.2 MHz counter.
#pragma once

#include "platform/types.h"

// On a workstation the loading process supplies it. A port replaces this line with an inline read of its own counter.
extern "C" u64 freeRunningTimer();
