// The first game controller that is plugged in, if any: the desktop's only way to give haptics.
#pragma once

#include <memory>

#include "engine/services/haptics.h"
#include "platform/window/subsystem.h"

namespace platform {

class Gamepad final : public engine::Haptics {
public:
    // Call it when a controller has come or gone.
    void Reconnect();
    void Pulse(engine::Impact impact) override;

private:
    Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
    std::unique_ptr<SDL_GameController, CloseWith<SDL_GameControllerClose>> controller_;
};

}  // namespace platform
