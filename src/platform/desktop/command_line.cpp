#include "platform/desktop/command_line.h"

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/file_reading.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/out_of_memory.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Blocks of this size or more are mapped apart from the heap.
constexpr int kLeastMappedBytes = 128 * 1024;

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

Resolution ParseSize(const std::string& text) {
    if (const auto size = ParseScreenSize(text)) return *size;
    throw CLI::ValidationError("--size", ScreenSizeRule());
}

}  // namespace

std::optional<Resolution> ParseScreenSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        const int pixels = ParseNumber<int>(digits).value_or(0);
        return pixels >= kShortestSide && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
    };
    const auto [width, height] = Split(text, 'x');
    const auto across = side(width), up = side(height);
    if (!across || !up) return std::nullopt;
    return Resolution{*across, *up};
}

std::string ScreenSizeRule() {
    return format("expected WxH, each from {} to {}", kShortestSide, kLongestSide);
}

void LaunchOptions::AddTo(CLI::App& app) {
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = ParseSize(text); }, "Size of the screen")
        ->type_name("WxH");
    app.add_option("--save-dir", saveFolder, "Keep progress in this folder")->type_name("DIR");
    app.add_option("--data", dataFolders,
                   "Use this folder's data; of several, the first that has a file wins")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_option("--scene", scene, "Start in this scene")->type_name("NAME|INDEX|FILE");
}

SceneLoader::Scene FindScene(const std::string& name) {
    const SceneLoader& loader = Shared<SceneLoader>();
    const int index =
        name.empty() ? loader.StartIndex() : ParseNumber<int>(name).value_or(Scenes::IndexOf(name));
    if (index >= 0 && index < Scenes::Count()) return loader.Listed()[index];

    const std::filesystem::path path = name;
    const auto text =
        path.extension() == ".yaml" ? ReadWholeFile(path, Node::kLargestText, name) : std::nullopt;
    if (!text) throw std::runtime_error(format("there is no scene '{}'", name));
    return {.name = path.stem().string(), .description = Node::Parse(*text, name)};
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    // Large blocks, such as a picture as it is rasterised, go straight back to the system when freed,
    // where by default each would raise the threshold and leave later ones in the heap.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    LeaveWhenOutOfMemory();
    // Past a limit on the size of files, a write fails as it does on a full disk, which every file the game
    // writes is ready for, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    app.set_version_flag("--version", format("{} {}", app.get_name(), Version()));
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::ParseError& usage) {
        return app.exit(usage) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& failure) {
        LogLine(failure.what());
        return kFailed;
    }
}

}  // namespace platform
