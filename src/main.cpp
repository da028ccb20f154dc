#include <CLI/CLI.hpp>
#include <random>

#include "core/progress/arrival.h"
#include "engine/data/files.h"
#include "engine/run.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/save_folder.h"
#include "platform/window/game_loop.h"

namespace {

using namespace engine;
using namespace platform;

constexpr char kTitle[] = "Calvorinth";
constexpr Resolution kDefaultWindow{540, 960};

struct GameOptions : LaunchOptions {
    bool fullscreen = false;
    bool alerts = false;
};

// Whoever starts the game from an icon has no terminal to read.
void Alert(const GameOptions& options, const std::string& trouble) {
    if (options.alerts && !trouble.empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, trouble.c_str(), nullptr);
}

void Play(const GameOptions& options) {
    const auto saveFolder = options.saveFolder.empty() ? DefaultSaveFolder("calvorinth") : options.saveFolder;
    const Resolution size = options.size.value_or(kDefaultWindow);

    Engine engine({.dataFolders = DataFolders(options.dataFolders), .seed = std::random_device()()});
    Alert(options, KeepFilesIn(saveFolder));
    // One box a run is enough, as the game puts up its own notice for each spell of trouble; and none
    // on the way out, where it would only hold up the quitting.
    const Connection writesFailing =
        Preferences::Get().StoppedKeeping.Connect([&, told = false](const std::string& trouble) mutable {
            if (!Device::Get().quitRequested && !std::exchange(told, true)) Alert(options, trouble);
        });
    FitLogicalScreen(size);

    Window window(
        {.title = kTitle, .size = size, .shrinkToFit = !options.size, .fullscreen = options.fullscreen});
    // A full screen has the display's shape, unless the player asked for another.
    if (options.fullscreen && !options.size) FitLogicalScreen(window.SizeInPoints());
    if (const auto icon = Shared<DataFiles>().Locate("art/icon.svg")) window.SetIcon(*icon);
    GameLoop loop(engine, window, saveFolder);
    SceneLoader::Scene scene = FindScene(options.scene);
    game::StoreArrivalAt(scene.index);
    Shared<SceneLoader>().Open(std::move(scene));
    loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bounce through the machine mind and strike its core.", "calvorinth");
    GameOptions options;
    options.AddTo(app);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_flag("--alerts", options.alerts, "Also show trouble in a message box");
    return RunProgram(app, argc, argv, [&] {
        try {
            Play(options);
        } catch (const std::exception& failure) {
            Alert(options, failure.what());
            throw;
        }
    });
}
