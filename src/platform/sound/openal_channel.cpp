#include "platform/sound/openal_channel.h"

#include "engine/audio/sound_clip.h"

namespace platform {
namespace {

// The device runs a little behind the engine; this is more than it needs to catch up.
constexpr float kReleaseSeconds = 0.15f;
// The default resampler is linear, which makes slowed music gritty.
constexpr ALint kCubicResampler = 2;

}  // namespace

OpenAlChannel::OpenAlChannel() {
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
}

OpenAlChannel::~OpenAlChannel() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
}

bool OpenAlChannel::Follow(const engine::Voice& voice, ALuint filter) {
    const bool isNew = !Holds(voice);
    if (isNew) reader_.emplace(*voice.clip);
    voice_ = voice;
    releasedFor_ = 0;
    alSourcef(source_, AL_GAIN, voice.volume);
    alSourcef(source_, AL_PITCH, voice.pitch);
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter));

    // After a long stall, layers rejoin at the engine's position and so are still in step.
    const bool ranDry = Get(AL_SOURCE_STATE) == AL_STOPPED && HasMore();
    if (isNew || ranDry) Cue();
    Refill();
    return isNew || ranDry;
}

void OpenAlChannel::Release(float seconds) {
    if (releasedFor_ >= kReleaseSeconds) {
        Clear();
        reader_.reset();
        voice_ = {};
        return;
    }
    // OpenAL ramps a change of gain, whereas a stop cuts the wave where it is.
    if (!WasAboutToEnd()) alSourcef(source_, AL_GAIN, 0);
    releasedFor_ += seconds;
}

bool OpenAlChannel::WasAboutToEnd() const {
    constexpr double kLastMoment = 0.05;
    return !voice_.loop && voice_.clip->Length() - voice_.position <= kLastMoment * voice_.pitch;
}

ALint OpenAlChannel::Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void OpenAlChannel::Clear() {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
}

void OpenAlChannel::Cue() {
    Clear();
    reader_->Seek(voice_.clip->FrameAt(voice_.position));
}

void OpenAlChannel::Refill() {
    std::array<ALuint, kBuffers> played;
    alSourceUnqueueBuffers(source_, Get(AL_BUFFERS_PROCESSED), played.data());

    for (ALint queued = Get(AL_BUFFERS_QUEUED); queued < std::ssize(buffers_) && HasMore(); ++queued) {
        std::array<engine::StereoFrame, kBufferFrames> frames;
        reader_->Read(frames, voice_.loop);
        const ALuint buffer = buffers_[nextBuffer_++ % kBuffers];
        alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), sizeof frames, voice_.clip->Format().rate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

}  // namespace platform
