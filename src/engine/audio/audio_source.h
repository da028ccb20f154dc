#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_output.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Analyser;

// Plays one clip at a time, the same wherever its object stands and whatever the time scale. Disabling
// it or hiding its object stops it. It keeps its own time, so all that it reports is right at once and
// does not depend on there being a sound device.
class AudioSource final : public Component {
public:
    static constexpr int kSpectrumBands = 64;

    // What the next Play starts; a sound under way keeps its clip.
    Asset<SoundClip> clip;
    // These three act on a sound under way. They read back as written, but volume is heard within 0 to 1
    // and pitch within 0 (standing still) to 3.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Play whenever enabled.
    bool autoplay = false;

    static void Describe(Schema<AudioSource>& s);
    AudioSource();
    ~AudioSource() override;

    // From the beginning. Without a clip this only stops; on a disabled or hidden source it does nothing.
    void Play();
    void PlayClip(Asset<SoundClip> next);
    void Stop() { voice_.reset(); }
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    bool IsPlaying() const { return voice_ && !paused_; }
    // Seconds into the clip; 0 when stopped.
    float Position() const { return voice_ ? static_cast<float>(voice_->position) : 0; }

    // The left channel at the play position, after the volume and before the mixer. Bands are 345 Hz
    // apart from 0 Hz up, whatever the pitch, and a sine reads as half its amplitude.
    std::array<float, kSpectrumBands> Spectrum();
    float LastSample();

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override;

    float HeardPitch() const;
    float HeardVolume() const;
    const Analyser& Analysed();
    // Moves the sound on by a frame and says what is to be heard during the next.
    const std::optional<Voice>& Advance(float seconds);

    std::optional<Voice> voice_;
    bool paused_ = false;
    std::unique_ptr<Analyser> analyser_;
};

}  // namespace engine
