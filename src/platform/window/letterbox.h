#pragma once

#include <algorithm>

#include "engine/graphics/screen.h"

namespace platform {

// The logical screen as it lies in a window: as large as fits, centred between bars.
class Letterbox {
public:
    explicit Letterbox(engine::Resolution window)
        : window_(std::max(window.width, 1), std::max(window.height, 1)),
          scale_(std::min(window_.x / engine::Screen::Size().x, window_.y / engine::Screen::Size().y)) {}

    engine::Vec2 WindowSize() const { return window_; }

    // From the window's top left to the screen's bottom left. Points on the bars fall off the screen.
    engine::Vec2 ToScreen(engine::Vec2 point) const {
        const engine::Vec2 fromCentre = (point - window_ / 2.0f) / scale_;
        return engine::Screen::Size() / 2.0f + engine::Vec2(fromCentre.x, -fromCentre.y);
    }

private:
    engine::Vec2 window_;
    float scale_;
};

}  // namespace platform
