/*
 * Finds a clip's file by name and opens it on first use, through Opened, which the other queries
 * rest on. What it finds is kept in content_, so a file is judged and decoded once. Long clips
 * keep their format but no samples.
 */
#include "engine/audio/sound_clip.h"

#include <cmath>
#include <utility>

#include "engine/base/shared.h"
#include "engine/data/files.h"

namespace engine {
namespace {

constexpr double kLongestKeptSeconds = 5;

}  // namespace

SoundClip SoundClip::Load(const Node& name) {
    const std::string& text = name.Text();
    // "ui/tap" becomes sounds/ui/tap.ogg, and "/ui/tap" becomes ui/tap.ogg.
    const std::string path = text.starts_with('/') ? text.substr(1) : "sounds/" + text;
    const auto file = Shared<DataFiles>().Locate(path + ".ogg");
    if (!file)
        name.Fail("there is no sound '{}': expected {}.ogg, which the build makes from a .csd", text, path);
    return SoundClip(*file);
}

std::int64_t SoundClip::FrameAt(double seconds) const { return std::llround(seconds * Format().rate); }

const SoundClip::Content& SoundClip::Opened() const {
    if (content_) return *content_;
    std::error_code error;
    const auto ogg = OggFile::Open(file_, error);
    // Nothing is kept of a file that failed only to open: it is tried again as the clip is next used.
    if (error) {
        if (!std::exchange(openingFailed_, true))
            Log("{} cannot be opened: {}", file_.string(), error.message());
        static const Content kNone;
        return kNone;
    }
    openingFailed_ = false;
    // This has to be filled before Length() is called below, which comes back into Opened and
    // would otherwise open the file again without end.
    Content& content = content_.emplace();
    if (!ogg) {
        Log("{} is not mono or stereo Ogg Vorbis", file_.string());
        // The content left here has 0 frames, so the clip has no length and the file is not tried
        // again.
        return content;
    }
    content.format = ogg->Format();
    if (Length() <= kLongestKeptSeconds) {
        content.samples.resize(static_cast<std::size_t>(content.format.frames * content.format.channels));
        ogg->Read(content.samples);
    }
    return content;
}

}  // namespace engine
