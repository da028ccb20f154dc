// The built-in meshes, and the lathe that makes most of them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/meshes/mesh.h"

namespace engine {

// Turns a profile of (radius, z) points, given from front to back, about the z axis in `sides` steps.
// One side is level at the bottom. Ends that stop short of the axis are capped.
Polyhedron Lathe(std::span<const Vec2> profile, int sides);

std::optional<Mesh> BuiltInMesh(std::string_view name);

}  // namespace engine
