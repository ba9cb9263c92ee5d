/* The whole interface: the remote entry and the wrappers, which other DSP code may call directly. */
#ifndef ZINDARADSP_H
#define ZINDARADSP_H

#include "zindaradsp/absolute_differences.h"
#include "zindaradsp/bit_counts.h"
#include "zindaradsp/bitwise.h"
#include "zindaradsp/channels.h"
#include "zindaradsp/colour.h"
#include "zindaradsp/colour_planes.h"
#include "zindaradsp/descriptor_searches.h"
#include "zindaradsp/descriptors.h"
#include "zindaradsp/housekeeping.h"
#include "zindaradsp/integrals.h"
#include "zindaradsp/affine.h"
#include "zindaradsp/bit_counts.h"
#include "zindaradsp/bitwise.h"
#include "zindaradsp/corners.h"
#include "zindaradsp/fast_corners.h"
#include "zindaradsp/housekeeping.h"
#include "zindaradsp/patch_search.h"
#include "zindaradsp/perspective.h"
#include "zindaradsp/products.h"
#include "zindaradsp/records.h"
#include "zindaradsp/scaling.h"
#include "zindaradsp/set_elements.h"
#include "zindaradsp/skel.h"
#include "zindaradsp/statistics.h"

#endif
