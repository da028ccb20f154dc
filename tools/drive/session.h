// One run of the real game with no display or sound card, on a simulated clock. Nothing is drawn or
// mixed unless a picture or a recording is asked for, and the game cannot tell when one is.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/run.h"
#include "hand/hand.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/temporary_folder.h"

namespace platform {
class GlRenderer;
class Window;
}  // namespace platform

namespace drive {

// Thorough goes for all three keys and Hasty straight for the core. Blind is a yardstick for level design: it
// launches at the core, shoots whenever it can, never swipes, and gives up at a death or the speed key's
// limit.
enum class PlayStyle { Thorough, Hasty, Blind };

// With no save folder, a fresh temporary one. The data folders are used just as given.
struct Options : platform::LaunchOptions {
    uint64_t seed = 1;
    int framesPerSecond = 60;
    Preferences::Table preferences;
    bool hardcore = false;
    PlayStyle style = PlayStyle::Thorough;
    // Which answer the bot gives to a riddle or a choice, from 1.
    int answer = 1;
    bool nameKeys = false;
    // Whether play checks the layout in each scene's first seconds and as it is left.
    bool layout = false;
    // Real seconds between a danger in a fight coming near and the bot moving away from it.
    float reaction = 0.25f;
    // Where to write each value just before the store commits it, for a test of being killed.
    std::filesystem::path journal;
};

// "key=value", as `print prefs` and the journal give it.
std::string StoredText(std::string_view key, const Preferences::Value& value);

// Where each value goes just before the store commits it. Each line goes out in one unbuffered write, so
// that a kill leaves no line half written; after a write that fails, it says so and writes no more, since a
// journal with a gap would be believed.
class Journal {
public:
    explicit Journal(const std::filesystem::path& file);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Write(std::string_view key, const Preferences::Value& value);
    bool Broken() const { return broken_; }

private:
    std::filesystem::path file_;
    int descriptor_;
    bool broken_ = false;
};

class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    // Opens the scene that the options name.
    void Start();

    // Once the game has quit, frames do nothing.
    bool HasQuit() const { return Device::Get().quitRequested; }
    void Frames(int count = 1);
    // Real seconds.
    void Wait(float seconds) { Frames(FramesIn(seconds)); }
    // False if the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // Another shape of screen, as a window takes in a player's hands; the scene hears of it in the next
    // frame.
    static void Resize(Resolution size) { Screen::SetLogicalSize(size.width, size.height); }

    Hand& GetHand() { return hand_; }
    Engine& GetEngine() { return engine_; }
    const Options& GetOptions() const { return options_; }

    // The first call makes the graphics context.
    platform::GlRenderer& Renderer();
    void SaveShot(const std::filesystem::path& file);
    // Whatever sounds while `passTime` runs.
    void Record(const std::filesystem::path& file, FunctionRef<void()> passTime);

    // If set, it is handed each frame to run, for timing.
    std::function<void(FunctionRef<void()>)> aroundFrame;

    // Throws if the journal could not take every value so far.
    void CheckJournal() const;

private:
    float FrameSeconds() const { return 1.0f / float(options_.framesPerSecond); }
    int FramesIn(float seconds) const { return int(std::lround(seconds / FrameSeconds())); }

    Options options_;
    std::optional<platform::TemporaryFolder> temporaryFolder_;
    // Before the engine, so that it is still open for what the game stores as it shuts down.
    std::optional<Journal> journal_;
    Engine engine_;
    Hand hand_;
    std::unique_ptr<platform::Window> context_;
    std::unique_ptr<platform::GlRenderer> renderer_;
};

}  // namespace drive
