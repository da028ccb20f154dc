/*
 * Supplies the engine's clock, device and sharing services from the desktop it runs on.
 * ProvideDesktopServices installs them and fills in the language, version and consent region.
 * Sharing keeps a reference to the renderer, from which it takes screenshots, so the renderer must
 * outlive its use.
 */
#include "platform/window/desktop_services.h"

#include <SDL.h>

#include <ctime>

#include "engine/base/file_writing.h"
#include "engine/base/log.h"
#include "engine/services/clock.h"
#include "engine/services/device.h"
#include "engine/services/sharing.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/locale.h"
#include "platform/gl/gl_renderer.h"

namespace platform {

namespace chrono = std::chrono;
namespace fs = std::filesystem;
using namespace engine;

namespace {

class RealClock final : public Clock {
    DateTime LocalTime() const override {
        const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
        const std::time_t seconds = chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        // Shifts the time by the offset from UTC in force at that moment, daylight saving
        // included, so it reads as local time: 12:00 UTC with an offset of 7200 seconds becomes
        // 14:00.
        return DateTime(now.time_since_epoch() + chrono::seconds(local.tm_gmtoff));
    }

    // Unlike LocalTime, this does not jump when the system's clock is set; only differences
    // between two readings mean anything.
    double SteadySeconds() const override {
        return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// The internet stays unreachable: nothing on a desktop is fetched or sent.
class Desktop final : public Device {
    void KeepAwake() override { SDL_DisableScreenSaver(); }
};

class DesktopSharing final : public Sharing {
public:
    DesktopSharing(GlRenderer& renderer, fs::path folder) : renderer_(renderer), folder_(std::move(folder)) {}

private:
    // SDL hands the address to the desktop's opener as one argument, with no shell between.
    bool Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log("cannot open {}: {}", url, SDL_GetError());
        return false;
    }

    fs::path Capture(const fs::path& fileName) override {
        const fs::path file = folder_ / fileName;
        WrittenFile out(file, WrittenFile::Mode::replace);
        // The path is returned only once the picture is encoded and the file has closed without
        // error; an empty path tells the caller of failure.
        if (out && renderer_.ReadPixels().SavePng(out.Descriptor()) && out.Close()) return file;
        // The file's own account of the trouble comes first; the general message serves when it
        // has none.
        LogLine(out.Trouble().empty() ? format("cannot write {}", file.string()) : out.Trouble());
        return {};
    }

    // A desktop has no share sheet; the saved picture is the player's to pass on.
    void Share(Post post) override {
        if (!post.image.empty()) Log("the picture to share is {}", post.image.string());
    }

    GlRenderer& renderer_;
    fs::path folder_;
};

}  // namespace

void ProvideDesktopServices(GlRenderer& renderer, const fs::path& screenshotFolder) {
    const Locale locale = Locale::OfThisMachine();
    Device& device = Device::Provide<Desktop>();
    // These fields belong to the object that Provide has just returned, so they can only be set
    // after it.
    device.language = locale.LanguageName();
    device.version = Version();
    Consent::Get().region = locale.ConsentRegion();
    Clock::Provide<RealClock>();
    Sharing::Provide<DesktopSharing>(renderer, screenshotFolder);
}

}  // namespace platform
