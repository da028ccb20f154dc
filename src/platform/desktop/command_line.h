// What the game and its driver have in common on the command line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/screen.h"
#include "engine/scene/scene_loader.h"

namespace CLI {
class App;
}

namespace platform {

struct LaunchOptions {
    std::optional<engine::Resolution> size;
    std::filesystem::path saveFolder;
    std::vector<std::filesystem::path> dataFolders;
    std::string scene;

    // Adds --size, --save-dir, --data and --scene.
    void AddTo(CLI::App& app);
};

// "WxH", each side within what a screen may have, or nothing.
std::optional<engine::Resolution> ParseScreenSize(std::string_view text);
std::string ScreenSizeRule();

// A listed scene by its name or index, or else any scene file by its path. With no name, the scene that
// the game starts in. Throws if there is none.
engine::SceneLoader::Scene FindScene(const std::string& name);

// Parses the arguments, calls `run` and returns the exit status: 0 if all went well, 1 if `run` threw,
// with the reason on the last line, and 2 for bad usage.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run);

}  // namespace platform
