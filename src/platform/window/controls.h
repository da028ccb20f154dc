// Turns SDL's input events into the fingers and keys of a touch game. The left mouse button is the
// first finger, the right one adds a second mirrored about the centre, and the middle one presses hard.
#pragma once

#include <SDL.h>

#include "engine/input/input_feed.h"
#include "platform/window/letterbox.h"

namespace platform {

class Controls {
public:
    static constexpr float kHardPressure = 6.5f;

    Controls();

    // `letterbox` is that of the window's size in points.
    void Handle(const SDL_Event& event, const Letterbox& letterbox);
    void ReleaseAll();

private:
    void OnMouseButton(const SDL_MouseButtonEvent& event, engine::Vec2 position);
    void SetMouse(Uint32 buttons, engine::Vec2 position);
    void SetFinger(int id, bool wasDown, bool isDown, engine::Vec2 position, float pressure);
    void OnFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);
    void SetKey(engine::Key key, bool down);

    engine::InputFeed& feed_;
    Uint32 buttons_ = 0;
};

}  // namespace platform
