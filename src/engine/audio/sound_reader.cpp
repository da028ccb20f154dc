/*
 * Reads a clip from its kept samples or, if it is streamed, from an OggFile of the reader's own,
 * so that several readers can stand at different places in one clip. Read cuts a request into
 * blocks, and ReadBlock fetches each and moves position_ on. A request for 3000 frames takes
 * blocks of 1024, 1024 and 952.
 */
#include "engine/audio/sound_reader.h"

#include <algorithm>
#include <array>

#include "engine/audio/sound_clip.h"

namespace engine {
namespace {

constexpr std::int64_t kBlockFrames = 1024;

void Widen(std::span<const std::int16_t> samples, std::size_t channels, std::span<StereoFrame> frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // With one channel both indices are the same, so a mono sample goes to both sides.
        frames[i] = {samples[i * channels], samples[i * channels + channels - 1]};
    }
}

}  // namespace

SoundReader::SoundReader(const SoundClip& clip) : clip_(&clip), format_(clip.Format()) {
    if (!clip.IsStreamed()) return;
    std::error_code error;
    stream_ = OggFile::Open(clip.File(), error);
    if (error) Log("{} cannot be opened: {}", clip.File().string(), error.message());
    // Without a stream the format has 0 frames, so the reader is at its end from the start and
    // gives silence.
    format_ = stream_ ? stream_->Format() : SoundFormat{};
}

void SoundReader::Seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, format_.frames);
    if (stream_ && frame != position_) stream_->Seek(frame);
    position_ = frame;
}

void SoundReader::Read(std::span<StereoFrame> frames, bool loop) {
    while (!frames.empty()) {
        if (AtEnd() && loop) Seek(0);
        // Asked again after the seek, because an empty clip is still at its end at frame 0 and
        // would loop for ever.
        if (AtEnd()) break;
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>({std::ssize(frames), format_.frames - position_, kBlockFrames}));
        ReadBlock(frames.first(count));
        frames = frames.subspan(count);
    }
    std::ranges::fill(frames, StereoFrame{});
}

void SoundReader::ReadBlock(std::span<StereoFrame> frames) {
    const auto channels = static_cast<std::size_t>(format_.channels);
    if (stream_) {
        std::array<std::int16_t, kBlockFrames * 2> samples;
        stream_->Read(std::span(samples).first(frames.size() * channels));
        Widen(samples, channels, frames);
    } else {
        Widen(clip_->Samples().subspan(static_cast<std::size_t>(position_) * channels), channels, frames);
    }
    position_ += std::ssize(frames);
}

}  // namespace engine
