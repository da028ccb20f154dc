// Draws the running engine's scene with OpenGL ES 3. The picture is rendered off screen at
// Screen::RenderSize(), then shown in a window or read back; or, where nothing needs it off screen, straight
// into the window. A context must be current for as long as
// the renderer lives; its constructor throws std::runtime_error if that context cannot run the shaders.
#pragma once

#include <memory>

#include "engine/graphics/pictures/bitmap.h"
#include "engine/maths/maths.h"

namespace platform {

// Where a picture lies in a window's framebuffer, in pixels from its bottom left, and the window's size.
struct Frame {
    glm::ivec2 low, size, window;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    // Renders the scene as it stands. Call it between frames, and only for those that will be seen.
    void Render();

    // Renders the scene into the window's framebuffer, whose size in pixels is given, centred between black
    // bars: straight there, unless a filter reads the picture, it is multisampled or it is rendered at a
    // resolution other than the window's. Tell Screen::SetDisplaySize of the window first.
    void Show(int windowWidth, int windowHeight);
    bool DrewStraight() const;  // the last picture

    // Shows the last picture in the window's framebuffer, whose size in pixels is given, centred
    // between black bars. Tell Screen::SetDisplaySize of the window too, so that it is rendered to fit.
    void Present(int windowWidth, int windowHeight);

    // The last picture, opaque. One that went straight to the window is drawn again off screen.
    engine::Bitmap ReadPixels();

    // Waits for the device; for timing.
    void Finish();
    int DrawCalls() const;  // of the last picture
    // Of the last picture, in screens of fragments: how many times over its pixels were shaded.
    double Overdraw() const;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
