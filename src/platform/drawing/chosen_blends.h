#pragma once

#include "platform/drawing/blending.h"
#include "platform/drawing/blending_sse2.h"

namespace platform {

/// The twin of the blends that the painter uses: four pixels at once where the processor can, and
/// else, or when the build says CARDTABLE_SCALAR_PIXELS, one at a time.
#if defined(__SSE2__) && !defined(CARDTABLE_SCALAR_PIXELS)
namespace blends = sse2;
#else
namespace blends = scalar;
#endif

}  // namespace platform
