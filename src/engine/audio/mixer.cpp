/*
 * Keeps one shared level and muffling for all sound, which the Mixer functions set and
 * Audio::Update moves on each frame.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/shared.h"
#include "engine/maths/maths.h"

namespace engine {

void MixerState::Advance(float seconds) {
    muffling = MoveTowards(muffling, targetMuffling, mufflingPerSecond * seconds);
}

float MixerState::Gain() const {
    // -20 decibels gives a factor of 0.1; a level above 0 counts as 0.
    return level > Mixer::kSilentLevel ? std::pow(10.0f, std::min(level, 0.0f) / 20) : 0;
}

float Mixer::Level() { return Shared<MixerState>().level; }

void Mixer::SetLevel(float decibels) { Shared<MixerState>().level = decibels; }

void Mixer::BlendSnapshots(float normal, float muffled, float seconds) {
    MixerState& mixer = Shared<MixerState>();
    // Weights 1 and 3 give 3 / 4 = 0.75. Reached from 0 in 3 seconds, that is 0.25 a second.
    mixer.targetMuffling = muffled > 0 ? Clamp01(muffled / (normal + muffled)) : 0;
    if (seconds > 0) {
        mixer.mufflingPerSecond = std::abs(mixer.targetMuffling - mixer.muffling) / seconds;
    } else {
        mixer.muffling = mixer.targetMuffling;
    }
}

float Mixer::Muffling() { return Shared<MixerState>().muffling; }

}  // namespace engine
