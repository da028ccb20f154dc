#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/sound_reader.h"

struct kiss_fftr_state;

namespace engine {

// Looks at the last few milliseconds of a clip's left channel before a play position. It reads the clip
// for itself, so it needs no sound device and gives the same answer on every run.
class Analyser {
public:
    static constexpr std::size_t kBands = 64;

    explicit Analyser(const SoundClip& clip);

    const SoundClip& Clip() const { return reader_.Clip(); }
    void MoveTo(double seconds);

    float LastSample() const { return window_.back(); }
    // Equal bands up to half the sample rate, unwindowed. A sine in a band reads as half its amplitude.
    std::array<float, kBands> Spectrum() const;

private:
    static constexpr std::size_t kWindow = kBands * 2;

    struct FreePlan {
        void operator()(kiss_fftr_state* plan) const;
    };

    void ReadOn(std::size_t count);

    SoundReader reader_;
    std::unique_ptr<kiss_fftr_state, FreePlan> plan_;
    std::array<float, kWindow> window_{};
};

}  // namespace engine
