#include <CLI/CLI.hpp>
#include <random>

#include "engine/run.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/save_folder.h"
#include "platform/window/game_loop.h"

namespace {

using namespace engine;
using namespace platform;

constexpr Resolution kDefaultWindow{540, 960};
constexpr Vec2 kReferenceScreen{1080, 1920};

// The window's shape at the scale the game was tuned for, so that a swipe does the same in any window.
void FixLogicalScreen(Resolution window) {
    const Vec2 shape(window.width, window.height);
    const Vec2 size =
        glm::round(shape * std::max(kReferenceScreen.x / shape.x, kReferenceScreen.y / shape.y));
    Screen::SetLogicalSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Play(const LaunchOptions& options, bool fullscreen) {
    const auto saveFolder = options.saveFolder.empty() ? DefaultSaveFolder("calvorinth") : options.saveFolder;
    const Resolution size = options.size.value_or(kDefaultWindow);

    Engine engine({.dataFolders = DataFolders(options.dataFolders), .seed = std::random_device()()});
    KeepFilesIn(saveFolder);
    FixLogicalScreen(size);

    Window window(
        {.title = "Calvorinth", .size = size, .shrinkToFit = !options.size, .fullscreen = fullscreen});
    GameLoop loop(engine, window, saveFolder);
    Shared<SceneLoader>().Open(FindScene(options.scene));
    loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bounce through the machine mind and strike its core.", "calvorinth");
    LaunchOptions options;
    options.AddTo(app);
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Fill the display");
    return RunProgram(app, argc, argv, [&] { Play(options, fullscreen); });
}
