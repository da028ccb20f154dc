// The screen as the game sees it. Its logical size, in pixels from the bottom left, is fixed at start.
// A resolution is asked for in those same pixels and only changes how finely the picture is rendered:
// half the logical size renders at half of whatever the display has.
#pragma once

#include <vector>

#include "engine/graphics/filtering.h"
#include "engine/maths/maths.h"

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

    // For the platform: the logical size, once at start, and the pixels the picture covers on the display.
    // The store must be open by then: the resolution, samples and filtering chosen in an earlier run
    // apply again.
    static void SetLogicalSize(int width, int height);
    static void SetDisplaySize(int width, int height);
    // The pixels really rendered.
    static Resolution RenderSize();
};

}  // namespace engine
