#pragma once

#include "engine/engine.h"

namespace game {

// The main camera, for what cannot work without one. A scene that has none is bad data.
inline engine::Camera& RequireCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        engine::Reject("the scene {} needs a camera tagged MainCamera", engine::Scenes::ActiveName());
    return *camera;
}

// The widest field that a level is played in, as its width over its height. A level is laid out for a phone
// held upright; on a wider screen the field keeps this shape in the middle, so that its walls, gaps and
// border lasers stand where they would on a tablet held upright, and the sides are left to the interface.
inline constexpr float kWidestField = 0.75f;

// Half the field's width and height, about the middle of the main camera's view.
inline engine::Vec2 FieldHalfExtents() {
    const engine::Vec2 view = RequireCamera().HalfExtents();
    return {std::min(view.x, view.y * kWidestField), view.y};
}

}  // namespace game
