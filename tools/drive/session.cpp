/*
 * Sets up the game from the options, moves it on frame by frame, and saves pictures and sound on
 * request. The constructor settles the save folder, the journal and the screen size; Start then
 * stores the arrival and the preferences before it opens the scene. Wait, WaitUntil and the hand's
 * callback all pass time through Frames, so a quit or an aroundFrame hook takes effect for all of
 * them.
 */
#include "drive/session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/progress/arrival.h"
#include "core/progress/upgrade_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/on_exit.h"
#include "hand/failure.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/save_folder.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sound/sound_recorder.h"
#include "platform/window/window.h"

namespace drive {
namespace {

// A bare file name has no folder to make, and a folder that already exists is no error.
void MakeFolderFor(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

}  // namespace

// Appends, so lines from an earlier run stay in the file.
Journal::Journal(const std::filesystem::path& file)
    : file_(file), descriptor_(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw Failure("cannot write {}", file.string());
}

Journal::~Journal() { close(descriptor_); }

void Journal::Write(std::string_view key, const Preferences::Value& value) {
    if (broken_) return;
    const std::string line = StoredText(key, value) + '\n';
    // A short write counts as a failure too. It is remembered rather than thrown, and CheckJournal
    // raises it later.
    if (write(descriptor_, line.data(), line.size()) == ssize_t(line.size())) return;
    broken_ = true;
    Log("cannot write {}: {}; it stops before {}", file_.string(), std::strerror(errno), key);
}

Session::Session(const Options& options)
    : options_(options),
      engine_({.dataFolders = options.dataFolders, .seed = options.seed}),
      hand_(FrameSeconds(), [this] { Frames(); }) {
    if (!options.journal.empty()) journal_.emplace(options.journal);
    // The temporary folder is a member declared before the engine, so it outlives the engine.
    platform::KeepFilesIn(options.saveFolder.empty() ? temporaryFolder_.emplace().Path()
                                                     : options.saveFolder);
    auto* store = dynamic_cast<platform::PreferenceFile*>(&Preferences::Get());
    if (journal_ && store) {
        store->beforeWriting = [this](std::string_view key, const Preferences::Value& value) {
            journal_->Write(key, value);
        };
    }
    Device::Get().version = platform::Version();
    const Resolution size = options.size.value_or(Resolution{Screen::Width(), Screen::Height()});
    Screen::SetLogicalSize(size.width, size.height);
}

// The body runs before any member is destroyed, so the game hears of the quit while engine and
// journal still work.
Session::~Session() { engine_.AnnounceQuit(); }

void Session::CheckJournal() const {
    if (journal_ && journal_->Broken()) throw Failure("the journal misses values");
}

std::string StoredText(std::string_view key, const Preferences::Value& value) {
    const std::string text = std::visit([&](const auto& held) { return format("{}={}", key, held); }, value);
    std::string oneLine;
    // A line break becomes a backslash and an n, so one value always fills one line.
    for (const char c : text) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
    return oneLine;
}

void Session::Start() {
    SceneLoader::Scene scene = platform::FindScene(options_.scene);
    game::StoreArrivalAt(scene.index);
    if (options_.hardcore)
        game::UpgradeManager::SetUpgradesVector(game::UpgradeManager::Upgrades::NormalMod, false);
    // After the arrival and the upgrade, so that the options have the last word on a key these
    // also store, and before the scene opens, so that it starts with them.
    for (const auto& [key, value] : options_.preferences) Preferences::Set(key, value);
    Shared<SceneLoader>().Open(std::move(scene));
}

void Session::Frames(int count) {
    const auto frame = [this] { engine_.Frame(FrameSeconds()); };
    // The quit is looked for before each frame, so one in mid-count stops the rest. A hook has to
    // call the frame it is handed, or no time passes.
    for (int i = 0; i < count && !HasQuit(); ++i) aroundFrame ? aroundFrame(frame) : frame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 s at 60 frames
    // a second is 3 frames and up to 4 tests.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

platform::GlRenderer& Session::Renderer() {
    // The renderer needs the context to exist first; as the later member it is also destroyed
    // first.
    if (!context_) context_ = std::make_unique<platform::Window>(platform::Window::Offscreen());
    if (!renderer_) renderer_ = std::make_unique<platform::GlRenderer>();
    return *renderer_;
}

void Session::SaveShot(const std::filesystem::path& file) {
    Renderer().Render();
    MakeFolderFor(file);
    if (!Renderer().ReadPixels().SavePng(file)) throw Failure("cannot write {}", file.string());
}

void Session::Record(const std::filesystem::path& file, FunctionRef<void()> passTime) {
    platform::SoundRecorder recorder;
    Shared<Audio>().SetOutput(&recorder);
    // Detaches the recorder even if passTime throws. Declared after the recorder, it runs before
    // that is destroyed, so the audio is not left pointing at it.
    const OnExit detach([] { Shared<Audio>().SetOutput(nullptr); });
    passTime();
    MakeFolderFor(file);
    recorder.SaveWav(file);
}

}  // namespace drive
