#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/audio/sound_output.h"
#include "engine/audio/sound_reader.h"
#include "platform/sound/openal.h"

namespace platform {

// An OpenAL source that plays one voice at a time, fed through a ring of small buffers. Effects and music
// take the same path, and a loop is seamless because its end and its start share a buffer.
class OpenAlChannel {
public:
    OpenAlChannel();
    ~OpenAlChannel();
    OpenAlChannel(const OpenAlChannel&) = delete;
    OpenAlChannel& operator=(const OpenAlChannel&) = delete;

    ALuint Source() const { return source_; }
    bool IsFree() const { return !reader_; }
    bool Holds(const engine::Voice& voice) const { return voice.id == voice_.id; }

    // Takes up `voice` or keeps up with it. True if the source is cued and waits to be started.
    [[nodiscard]] bool Follow(const engine::Voice& voice, ALuint filter);
    // For each frame after the voice has gone: lets the sound die without a click, then frees the channel.
    void Release(float seconds);

private:
    // Three quarters of a second in all, which outlasts the stall of a scene load.
    static constexpr std::size_t kBuffers = 8;
    static constexpr std::size_t kBufferFrames = 4096;

    ALint Get(ALenum property) const;
    void Cue();
    void Refill();
    void Clear();
    bool HasMore() const { return voice_.loop || !reader_->AtEnd(); }
    bool WasAboutToEnd() const;

    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    std::size_t nextBuffer_ = 0;
    engine::Voice voice_;
    std::optional<engine::SoundReader> reader_;
    float releasedFor_ = 0;
};

}  // namespace platform
