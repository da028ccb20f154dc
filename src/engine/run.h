#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

// One run of the game, from nothing to nothing; only one exists at a time. It has no loop and no device
// of its own: whoever owns it feeds it input, calls Frame and draws.
class Engine {
public:
    struct Options {
        // Earlier folders win.
        std::vector<std::filesystem::path> dataFolders;
        uint64_t seed = 1;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Simulates a frame of this many real seconds. Bad data in a scene that it loads is a DataError.
    void Frame(float seconds);

    void SetFocus(bool focused);
    void SetInBackground(bool inBackground);
    // Tells the game that the run is about to end.
    void AnnounceQuit();

    // Called in each frame when the picture is complete.
    std::function<void()> draw;

private:
    void AdvanceTime(float seconds);
    void StepPhysics();
};

}  // namespace engine
