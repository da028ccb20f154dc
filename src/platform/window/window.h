// A window with a current OpenGL ES 3 context, or just the context for those who only read pictures
// back. With no display or no such context, making one throws a one-line std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/screen.h"
#include "platform/window/subsystem.h"

namespace platform {

class Window {
public:
    struct Settings {
        std::string title;
        engine::Resolution size;
        bool shrinkToFit = false;  // keeps the shape
        bool fullscreen = false;
    };
    struct Offscreen {
        engine::Resolution size{1, 1};  // of a framebuffer that only a test reads
    };

    explicit Window(const Settings& settings);
    explicit Window(Offscreen);

    // Pointer events come in points; a dense display has several pixels to the point.
    engine::Resolution SizeInPoints() const;
    engine::Resolution SizeInPixels() const;
    void Swap();
    void SetIcon(const std::filesystem::path& picture);

private:
    void Open(const std::string& title, engine::Resolution size, Uint32 flags);

    Subsystem video_;
    std::unique_ptr<SDL_Window, CloseWith<SDL_DestroyWindow>> window_;
    std::unique_ptr<void, CloseWith<SDL_GL_DeleteContext>> context_;
};

}  // namespace platform
