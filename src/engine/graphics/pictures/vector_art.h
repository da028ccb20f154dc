#pragma once

#include "engine/graphics/pictures/picture.h"

namespace engine {

// data/art/NAME.svg, checked now and rasterised when first drawn.
Picture LoadVectorArt(const Node& name);

}  // namespace engine
