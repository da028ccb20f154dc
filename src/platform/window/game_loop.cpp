/*
 * Turns SDL's events and the clock into engine frames. Each pass of `Run` sleeps until the pacer's
 * next start, empties the event queue, and then gives the sensors and the engine the same elapsed
 * time. The picture comes back through `engine_.draw`, which the constructor points at `Draw` and
 * the destructor clears. Focus, background and window shape are remembered, so an event that only
 * repeats the present state goes no further.
 */
#include "platform/window/game_loop.h"

#include <csignal>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/services/device.h"
#include "engine/time/time.h"
#include "platform/sound/speakers.h"
#include "platform/window/desktop_services.h"
#include "platform/window/frame_pacer.h"

namespace platform {

using namespace engine;

namespace {

// Some fades count frames, so a faster display must not mean a faster game.
int PacedRate() { return std::clamp(Time::FrameRate(), 30, 60); }

constexpr Vec2 kReferenceScreen{1080, 1920};

// A closed terminal hangs up on the game, which then quits as an interrupt makes it: through its quit
// routine. A game started to outlive its terminal keeps ignoring the hang-up.
volatile std::sig_atomic_t hungUp = 0;

void HearHangUps() {
    struct sigaction action {};
    sigaction(SIGHUP, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;
    // A signal can arrive in the middle of anything, so the handler only sets a flag, and `Run`
    // acts on it between frames.
    action.sa_handler = [](int) { hungUp = 1; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

void FitLogicalScreen(Resolution window) {
    if (window.width < 1 || window.height < 1) return;  // a window of no size has no shape
    const Vec2 shape(window.width, window.height);
    // The larger ratio wins, so one side equals the reference and the other is never shorter than
    // it. A 1920x1080 window has ratios 0.5625 and 1.78, which gives a screen of 3413x1920.
    const Vec2 size =
        glm::round(shape * std::max(kReferenceScreen.x / shape.x, kReferenceScreen.y / shape.y));
    Screen::SetLogicalSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// The window's starting shape is only recorded here; the logical screen is not fitted to it.
GameLoop::GameLoop(Engine& engine, Window& window, const std::filesystem::path& screenshotFolder)
    : engine_(engine),
      window_(window),
      speakers_(OpenSpeakers()),
      gamepad_(Haptics::Provide<Gamepad>()),
      windowShape_(window.SizeInPoints()) {
    ProvideDesktopServices(renderer_, screenshotFolder);
    Shared<Audio>().SetOutput(speakers_.get());
    // The callback holds `this`, so the loop must stay where it was built for as long as the
    // engine can draw.
    engine_.draw = [this] { Draw(); };
    HearHangUps();
}

GameLoop::~GameLoop() {
    engine_.draw = nullptr;
    // This runs before the members are destroyed, so the audio lets go of the speakers while they
    // still exist.
    Shared<Audio>().SetOutput(nullptr);
}

void GameLoop::Run() {
    FramePacer pacer(FramePacer::Clock::now());
    const Device& device = Device::Get();
    while (!device.quitRequested) {
        // The rate is asked for on each pass, so a change counts from the next frame. A game that
        // wants 120 is paced at 60, and one that wants 20 at 30.
        const auto [start, seconds] = pacer.Next(FramePacer::Clock::now(), PacedRate());
        std::this_thread::sleep_until(start);

        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        // The loop's condition is tested only at the top, so a quit asked for here or by an event
        // still lets this pass finish.
        if (hungUp) Device::Get().Quit();
        // Pacing and events go on in the background, because an event is what brings the window
        // back.
        if (inBackground_) continue;

        sensors_.Read(seconds);
        engine_.Frame(seconds);
    }
    engine_.AnnounceQuit();
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::Get().Quit();
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return gamepad_.Reconnect();
        // The letterbox is made anew for each event, so a pointer is placed by the window's
        // present size.
        default: return controls_.Handle(event, Letterbox(window_.SizeInPoints()));
    }
}

void GameLoop::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowShape();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocus(false);
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetInBackground(false);
    }
}

void GameLoop::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) controls_.ReleaseAll();
    engine_.SetFocus(focused);
}

void GameLoop::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // The next real frame takes the voices up again where they stopped.
    if (inBackground && speakers_) speakers_->Play({});
    engine_.SetInBackground(inBackground);
}

void GameLoop::FollowWindowShape() {
    const Resolution shape = window_.SizeInPoints();
    if (std::exchange(windowShape_, shape) != shape) FitLogicalScreen(shape);
}

void GameLoop::Draw() {
    // Drawing counts in pixels, while shape and pointers count in points.
    const Resolution pixels = window_.SizeInPixels();
    Screen::SetDisplaySize(pixels.width, pixels.height);
    renderer_.Show(pixels.width, pixels.height);
    window_.Swap();
}

}  // namespace platform
