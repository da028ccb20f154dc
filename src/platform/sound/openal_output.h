#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"
#include "platform/sound/openal.h"
#include "platform/sound/openal_channel.h"

namespace platform {

// Plays the engine's voices on an OpenAL device, behind a limiter so that no pile of sounds can clip.
// A voice that finds every channel taken joins in, at its own position, when one comes free.
class OpenAlOutput final : public engine::SoundOutput {
public:
    // Leaves room for a pile of effects, so that the limiter is only a last resort.
    static constexpr float kHeadroom = 0.63f;

    // Takes over `device`. Empty if there is none, or if it refuses the context `attributes`.
    static std::unique_ptr<OpenAlOutput> Open(ALCdevice* device, std::vector<ALCint> attributes = {});
    ~OpenAlOutput() override;

    ALCdevice* Device() const { return alcGetContextsDevice(context_.get()); }
    void Play(const engine::SoundFrame& frame) override;

private:
    static constexpr std::size_t kChannels = 48;

    struct Close {
        void operator()(ALCcontext* context) const;
    };

    explicit OpenAlOutput(ALCcontext* context);

    void SetMix(const engine::SoundFrame& frame);
    void ReleaseGoneVoices(const engine::SoundFrame& frame);
    OpenAlChannel* ChannelFor(const engine::Voice& voice);

    std::unique_ptr<ALCcontext, Close> context_;
    std::array<OpenAlChannel, kChannels> channels_;
    ALuint lowPass_ = 0;
    float muffling_ = 0;
};

}  // namespace platform
