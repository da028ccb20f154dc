#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/ogg_file.h"
#include "engine/data/node.h"

namespace engine {

// A recording, held as an Asset<SoundClip>. "ui/tap" names what the build has made of
// data/sounds/ui/tap.csd; a name that starts with "/" is an Ogg file anywhere in the data folder.
// The file is not opened until the clip is first used. A short clip is then decoded and kept, a long one
// is streamed whenever it plays, and one that cannot be decoded has no length. One that cannot be opened,
// for want of a descriptor say, has none until it can.
class SoundClip {
public:
    static SoundClip Load(const Node& name);

    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Format().frames) / Format().rate; }
    std::int64_t FrameAt(double seconds) const;

    const std::filesystem::path& File() const { return file_; }
    const SoundFormat& Format() const { return Opened().format; }
    bool IsStreamed() const { return Format().frames > 0 && Samples().empty(); }
    // Interleaved; empty for a streamed clip.
    std::span<const std::int16_t> Samples() const { return Opened().samples; }

private:
    struct Content {
        SoundFormat format;
        std::vector<std::int16_t> samples;
    };

    explicit SoundClip(std::filesystem::path file) : file_(std::move(file)) {}
    const Content& Opened() const;

    std::filesystem::path file_;
    mutable std::optional<Content> content_;
    mutable bool openingFailed_ = false;  // and said so
};

}  // namespace engine
