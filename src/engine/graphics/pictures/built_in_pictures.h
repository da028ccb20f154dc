// Pictures computed instead of drawn: the soft ones, which vector gradients would band.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/pictures/picture.h"

namespace engine {

std::optional<Picture> BuiltInPicture(std::string_view name);

}  // namespace engine
