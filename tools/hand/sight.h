// What a player can tell by looking at the screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace drive {

using namespace engine;

// From fractions of the screen to logical pixels.
inline Vec2 At(float x, float y) { return Vec2(x, y) * Screen::Size(); }

// An object by its name or the end of its path ("Pause", "Menu/Close"). Of several, the first that can
// be tapped, or else is shown, or else exists.
Object* FindObject(std::string_view path);
// The same, but a Failure if there is none.
Object& RequireObject(std::string_view path);

// Active and, if it is a widget, not faded out.
bool IsShown(const Object& object);
// In logical pixels. An object that is no widget is seen through the main camera. None if off the screen.
std::optional<Vec2> ScreenCentre(const Object& object);
// What keeps a touch at its centre from reaching it, such as "hidden"; empty if nothing does.
std::string ObstacleTo(const Object& object);

}  // namespace drive
