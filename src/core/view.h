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

}  // namespace game
