#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/base/roster.h"

namespace engine {

class AudioSource;

// What stands behind the Mixer functions.
struct MixerState {
    float level = 0;
    float muffling = 0;
    float targetMuffling = 0;
    float mufflingPerSecond = 0;

    void Advance(float seconds);
    float Gain() const;
};

// The sound system: once a frame it moves every source on and tells the output what is sounding.
class Audio {
public:
    // Not owned, and there may be none. An output serves one run of the engine.
    void SetOutput(SoundOutput* output) { output_ = output; }

    // Takes the frame's whole real length, since a sound device plays on through a stall.
    void Update(float seconds);

private:
    friend class AudioSource;

    Roster<AudioSource> sources_;
    std::vector<Voice> voices_;
    std::uint64_t lastVoiceId_ = 0;
    SoundOutput* output_ = nullptr;
};

}  // namespace engine
