/*
 * Moves the mixer and every source on by the frame, output or none, then hands over the voices
 * that still sound.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"

namespace engine {

void Audio::Update(float seconds) {
    MixerState& mixer = Shared<MixerState>();
    mixer.Advance(seconds);

    voices_.clear();
    sources_.ForEach([&](AudioSource& source) {
        if (const auto& voice = source.Advance(seconds)) voices_.push_back(*voice);
    });
    if (output_) output_->Play({voices_, mixer.Gain(), mixer.muffling, seconds});
}

}  // namespace engine
