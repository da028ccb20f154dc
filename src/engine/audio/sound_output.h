#pragma once

#include <cstdint>
#include <span>

namespace engine {

class SoundClip;

// One playing of a clip.
struct Voice {
    std::uint64_t id = 0;  // Never zero and never reused: playing a clip again makes a new voice.
    const SoundClip* clip = nullptr;
    double position = 0;  // Seconds into the clip.
    float volume = 1;     // 0 to 1.
    float pitch = 1;      // 0 to 3; the clip stands still at 0.
    bool loop = false;
};

// All that should be heard from one frame to the next.
struct SoundFrame {
    std::span<const Voice> voices;
    float gain = 1;      // The mixer's level, as a factor.
    float muffling = 0;  // 0 is clear, 1 is fully muffled.
    float seconds = 0;   // Real time since the frame before.
};

// Where sound goes. The engine keeps time for every voice itself and tells the output once a frame what
// is sounding; the output starts the voices that are new to it and ends those that have gone. Nothing
// flows back, so the game runs the same with any output or none.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(const SoundFrame& frame) = 0;
};

}  // namespace engine
