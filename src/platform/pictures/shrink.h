#pragma once

#include "platform/pictures/image.h"

namespace platform {

/// A copy that is no larger, each pixel being the mean of the area that it covers. Clear pixels at
/// the edge of a shape take its colour, so that filtering gives the shape no dark fringe.
Image Shrink(const Image& image, int width, int height);

}  // namespace platform
