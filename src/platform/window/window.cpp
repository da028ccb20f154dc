#include "platform/window/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace platform {

using engine::Resolution;

namespace {

constexpr int kTitleBarAllowance = 48;
constexpr int kSmallestSide = 160;
constexpr int kSlowestRefreshToWaitFor = 59;

bool videoWasUsed = false;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// SDL's own last resorts show nothing, and a game running where nobody can see it looks hung. So
// only real displays are tried, unless the environment names a driver.
Uint32 VisibleVideo() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        const bool unseen = name == "offscreen" || name == "dummy" || name == "evdev";
        // Looking for a compositor that cannot be there prints a complaint of its own.
        const bool absent = name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR");
        if (!unseen && !absent) drivers += fmt::format("{},", name);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // Staying awake is for the game to ask.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_INIT_VIDEO;
}

Uint32 OffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no event loop to hear of it, an interrupt must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

Resolution ShrunkToDisplay(Resolution size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const double scale =
        std::min({1.0, double(room.w) / size.width, double(room.h - kTitleBarAllowance) / size.height});
    return {int(size.width * scale), int(size.height * scale)};
}

// A full screen is the display's size from the start: with no window manager to resize it, it would stay the
// size of a window.
Resolution WholeDisplay(Resolution otherwise) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return otherwise;
    return {mode.w, mode.h};
}

// Waiting for a slow display would slow the game with it.
bool DisplayKeepsUp(SDL_Window* window) {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
           mode.refresh_rate >= kSlowestRefreshToWaitFor;
}

}  // namespace

Window::Window(const Settings& settings) : video_(VisibleVideo()) {
    if (!video_.Started()) throw std::runtime_error("there is no display to open a window on");
    const Uint32 mode = settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    const Resolution size = settings.fullscreen    ? WholeDisplay(settings.size)
                            : settings.shrinkToFit ? ShrunkToDisplay(settings.size)
                                                   : settings.size;
    Open(settings.title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(DisplayKeepsUp(window_.get()) ? 1 : 0);
    SDL_StopTextInput();  // or an input method may swallow the keys
}

Window::Window(Offscreen offscreen) : video_(OffscreenVideo()) {
    if (!video_.Started()) Fail("cannot draw without a display");
    Open("", offscreen.size, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, Resolution size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);  // for pictures drawn straight into the window

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | flags));
    videoWasUsed = true;
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3 is not available");
}

Resolution Window::SizeInPoints() const {
    Resolution size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

Resolution Window::SizeInPixels() const {
    Resolution size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::Swap() { SDL_GL_SwapWindow(window_.get()); }

void Window::SetIcon(const std::filesystem::path& picture) {
    const std::unique_ptr<SDL_Surface, CloseWith<SDL_FreeSurface>> icon(IMG_Load(picture.c_str()));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers are unloaded with memory still in hand and no names left to suppress it by, so leaks
// are looked for only in runs that open no window.
extern "C" int __lsan_is_turned_off() { return platform::videoWasUsed; }
#endif
