// The screen as the game sees it. Its logical size, in pixels from the bottom left, follows the window's
// shape: a change is told to the scene at the start of the next frame. A resolution is asked for in those
// same pixels and only changes how finely the picture is rendered: half the logical size renders at half of
// whatever the display has.
#pragma once

#include <vector>

#include "engine/graphics/filtering.h"
#include "engine/maths/maths.h"
#include "engine/scene/event.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static constexpr float kReferenceHeight = 1920;  // of the screen that art is drawn for

    static constexpr int kLowQuality = 0;  // half the particles, no full-screen passes, no multisampling
    static constexpr int kHighQuality = 1;

    // Raised at the start of the frame after the logical size has changed. What has taken its measure from
    // the screen measures again: what others measure against (a camera, the level's hub) listens from
    // its creation, so that it has done so before those that listen from their first frame.
    static inline Event<> ShapeChangedEvent;

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();

    static Resolution CurrentResolution();
    // Kept for later runs too.
    static void SetResolution(int width, int height);
    static std::vector<Resolution> SupportedResolutions();  // ascending

    static int Quality();
    static void SetQuality(int level);

    // Samples per pixel; 0 for none. Edges are already smoothed without it. Kept for later runs too.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);
    // Held in `Shared<Filtering>()`; kept for later runs too.
    static void SetAnisotropy(Filtering::Anisotropy mode);

    // For the platform: the logical size, at start and whenever the window takes another shape, and the
    // pixels the picture covers on the display. The store must be open by then: the resolution, samples and
    // filtering chosen in an earlier run apply again. A logical size of no area is ignored.
    static void SetLogicalSize(int width, int height);
    static void SetDisplaySize(int width, int height);
    // For the engine: whether the logical size has changed since the last call.
    static bool TakeShapeChange();
    // The pixels really rendered.
    static Resolution RenderSize();
};

}  // namespace engine
