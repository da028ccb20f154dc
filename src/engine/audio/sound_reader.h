#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/ogg_file.h"

namespace engine {

class SoundClip;

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A cursor in a clip. It reads every clip as stereo, and hides whether the samples come from memory or
// straight from the file. Reading on is cheap; a seek in a streamed clip is not.
class SoundReader {
public:
    explicit SoundReader(const SoundClip& clip);

    const SoundClip& Clip() const { return *clip_; }
    std::int64_t Position() const { return position_; }
    bool AtEnd() const { return position_ >= format_.frames; }

    void Seek(std::int64_t frame);
    // Fills `frames`. At the clip's end it goes round if `loop` is set, and otherwise gives silence.
    void Read(std::span<StereoFrame> frames, bool loop);

private:
    void ReadBlock(std::span<StereoFrame> frames);

    const SoundClip* clip_;
    SoundFormat format_;
    std::unique_ptr<OggFile> stream_;
    std::int64_t position_ = 0;
};

}  // namespace engine
