#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/analyser.h"
#include "engine/audio/audio.h"
#include "engine/data/schema.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 3;

// Unlike a plain clamp, this makes 0 of a value that is not a number.
float UpTo(float limit, float value) { return value > 0 ? std::min(value, limit) : 0; }

const Registered<AudioSource> types;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& s) {
    s.Field("clip", &AudioSource::clip);
    s.Field("volume", &AudioSource::volume);
    s.Field("pitch", &AudioSource::pitch);
    s.Field("loop", &AudioSource::loop);
    s.Field("autoplay", &AudioSource::autoplay);
    s.Shorthand("clip");
    s.Hook("Play", &AudioSource::Play);
    s.Hook("PlayClip", &AudioSource::PlayClip);
    s.Hook("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    Shared<Audio>().sources_.Add(*this);
    if (autoplay) Play();
}

void AudioSource::OnDisable() {
    Shared<Audio>().sources_.Remove(*this);
    Stop();
}

void AudioSource::Play() {
    Stop();
    Resume();
    // Not IsRunning: a neighbour that wakes with this source may play it before its own OnEnable.
    if (!IsEnabled() || !Self().IsActive() || !clip || clip->Length() == 0) return;
    // At pitch 0 until it is first handed to the output, so that the frame behind it does not count.
    voice_ = Voice{.id = ++Shared<Audio>().lastVoiceId_, .clip = clip.Get(), .pitch = 0};
}

void AudioSource::PlayClip(Asset<SoundClip> next) {
    clip = next;
    Play();
}

float AudioSource::HeardPitch() const { return IsPlaying() ? UpTo(kHighestPitch, pitch) : 0; }

// A wave that stands still is no sound, only an offset.
float AudioSource::HeardVolume() const { return HeardPitch() > 0 ? UpTo(1, volume) : 0; }

const std::optional<Voice>& AudioSource::Advance(float seconds) {
    if (!voice_) return voice_;
    const double length = voice_->clip->Length();
    voice_->position += static_cast<double>(seconds) * voice_->pitch;
    if (voice_->position >= length && !loop) {
        Stop();
        return voice_;
    }
    voice_->position = std::fmod(voice_->position, length);
    voice_->volume = HeardVolume();
    voice_->pitch = HeardPitch();
    voice_->loop = loop;
    return voice_;
}

const Analyser& AudioSource::Analysed() {
    if (!analyser_ || &analyser_->Clip() != voice_->clip)
        analyser_ = std::make_unique<Analyser>(*voice_->clip);
    analyser_->MoveTo(voice_->position);
    return *analyser_;
}

std::array<float, AudioSource::kSpectrumBands> AudioSource::Spectrum() {
    if (HeardVolume() == 0) return {};
    auto bands = Analysed().Spectrum();
    for (float& band : bands) band *= HeardVolume();
    return bands;
}

float AudioSource::LastSample() { return HeardVolume() == 0 ? 0 : Analysed().LastSample() * HeardVolume(); }

}  // namespace engine
