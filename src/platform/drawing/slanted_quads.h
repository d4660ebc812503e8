#pragma once

#include "engine/draw/draw_list.h"
#include "platform/drawing/bitmap.h"

namespace platform {

/// Resamples a quad whose sides do not run along the screen's into the pixels of `into`, which are
/// clear, from their top left. A slanted side would be a staircase, so a whole sprite fades out
/// over the pixel that its side crosses. A slice meets its neighbours as they are.
void ResampleSlanted(const engine::DrawQuad& quad, const Bitmap& source, Bitmap& into);

}  // namespace platform
