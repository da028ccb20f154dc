// Runs an engine in a window: events in, a frame, picture and sound out, until the player or the game
// quits. While the window is minimised nothing runs, as on a phone. A window that takes another shape, by
// the player's hand or in or out of full screen, gives the game a screen of that shape.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sound_output.h"
#include "engine/run.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/controls.h"
#include "platform/window/gamepad.h"
#include "platform/window/motion_sensors.h"
#include "platform/window/window.h"

namespace platform {

// Gives the game a logical screen of the window's shape, at the scale the game was tuned for, so that a swipe
// does the same in any window.
void FitLogicalScreen(engine::Resolution window);

class GameLoop {
public:
    // Connects the devices and services; open the first scene afterwards.
    GameLoop(engine::Engine& engine, Window& window, const std::filesystem::path& screenshotFolder);
    ~GameLoop();

    void Run();

private:
    void Handle(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void SetFocus(bool focused);
    void SetInBackground(bool inBackground);
    void FollowWindowShape();
    void Draw();

    engine::Engine& engine_;
    Window& window_;
    GlRenderer renderer_;
    std::unique_ptr<engine::SoundOutput> speakers_;
    Controls controls_;
    MotionSensors sensors_;
    Gamepad& gamepad_;
    bool focused_ = true;
    bool inBackground_ = false;
    // What the logical screen was last fitted to. A full screen started at another shape keeps that shape
    // until the window itself changes.
    engine::Resolution windowShape_;
};

}  // namespace platform
