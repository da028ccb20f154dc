#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_output.h"

namespace platform {

class OpenAlOutput;

// A sound output that mixes exactly as the speakers do, but into memory and on the engine's clock. It
// needs no sound card. Give it to Audio::SetOutput, run frames, take it away and save; sounds that are
// under way are picked up where they are.
class SoundRecorder final : public engine::SoundOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Throws std::runtime_error if the sound library cannot mix into memory.
    SoundRecorder();
    ~SoundRecorder() override;

    void Play(const engine::SoundFrame& frame) override;

    // Left and right in turn; full scale is 1.
    std::span<const float> Samples() const { return samples_; }
    // Writes 16-bit stereo, or throws std::runtime_error.
    void SaveWav(const std::filesystem::path& path) const;

private:
    std::unique_ptr<OpenAlOutput> output_;
    std::vector<float> samples_;
    double seconds_ = 0;
};

}  // namespace platform
