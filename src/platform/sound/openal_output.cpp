#include "platform/sound/openal_output.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"

namespace platform {
namespace {

// What is left at 5 kHz when fully muffled. The slope then starts at about 900 Hz.
constexpr float kMuffledTreble = 0.03f;
// A filter that jumps makes a click, so even an instant change of snapshot takes this long.
constexpr float kQuickestMufflingSeconds = 0.1f;

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(context));
}

OpenAlOutput::OpenAlOutput(ALCcontext* context) : context_(context) {
    alGenFilters(1, &lowPass_);
    alFilteri(lowPass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

OpenAlOutput::~OpenAlOutput() {
    alcMakeContextCurrent(context_.get());
    alDeleteFilters(1, &lowPass_);
}

void OpenAlOutput::Close::operator()(ALCcontext* context) const {
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// The device takes a frame's changes, and then its starts, as one: layers that begin and bend together
// stay together to the sample.
void OpenAlOutput::Play(const engine::SoundFrame& frame) {
    alcMakeContextCurrent(context_.get());
    alDeferUpdatesSOFT();
    SetMix(frame);
    ReleaseGoneVoices(frame);

    std::array<ALuint, kChannels> cued;
    std::size_t cuedCount = 0;
    for (const engine::Voice& voice : frame.voices) {
        OpenAlChannel* channel = ChannelFor(voice);
        if (channel && channel->Follow(voice, lowPass_)) cued[cuedCount++] = channel->Source();
    }
    alProcessUpdatesSOFT();
    if (cuedCount > 0) alSourcePlayv(static_cast<ALsizei>(cuedCount), cued.data());
}

void OpenAlOutput::SetMix(const engine::SoundFrame& frame) {
    alListenerf(AL_GAIN, frame.gain * kHeadroom);
    muffling_ = engine::MoveTowards(muffling_, frame.muffling, frame.seconds / kQuickestMufflingSeconds);
    alFilterf(lowPass_, AL_LOWPASS_GAINHF, std::pow(kMuffledTreble, muffling_));
}

void OpenAlOutput::ReleaseGoneVoices(const engine::SoundFrame& frame) {
    for (OpenAlChannel& channel : channels_) {
        const auto held = [&](const engine::Voice& voice) { return channel.Holds(voice); };
        if (!channel.IsFree() && std::ranges::none_of(frame.voices, held)) channel.Release(frame.seconds);
    }
}

OpenAlChannel* OpenAlOutput::ChannelFor(const engine::Voice& voice) {
    auto found = std::ranges::find_if(channels_, [&](const auto& channel) { return channel.Holds(voice); });
    if (found == channels_.end()) found = std::ranges::find_if(channels_, &OpenAlChannel::IsFree);
    return found == channels_.end() ? nullptr : &*found;
}

}  // namespace platform
