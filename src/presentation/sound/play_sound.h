#pragma once

#include "core/game.h"

namespace game {

// A table of sound effects played by slot number. The caller fixes what each number means, and the scene
// puts a sound in that slot. Slots on one source cut each other off, through a crossfade of a few frames.
class PlaySound final : public Component {
public:
    struct Sound {
        Asset<SoundClip> AC;
        bool Loop = false;
        // Dies away from the start, by FadeSpeed of volume a real second.
        bool Fade = false;
        float FadeSpeed = 1;
        float Volume = 1;
        float Pich = 1;
        Ref<AudioSource> SelfAS;
        RoutineHandle IEnumeratorFade;

        static void Describe(Schema<Sound>& s);
    };

    // Shared by the slots that name no source. Without it, each of them has one of its own from the start.
    Ref<AudioSource> AS;
    float MultiplyVolume = 1;
    std::vector<std::optional<Sound>> Sounds;
    bool StartFade = true;

    static void Describe(Schema<PlaySound>& s);

    void PlaySoundNimber(int i);
    void StopSound(int i);

    // The first Ogg file in the data folder's UserSounds whose name starts so; empty if it will not play.
    static Asset<SoundClip> GetAudioClip(std::string_view AudioClipName);

private:
    void OnCreate() override;

    Sound* Slot(int i, std::string_view rangeError);
    AudioSource* SourceOf(const Sound& sound) const { return sound.SelfAS ? sound.SelfAS : AS; }
    void ReportMissingClip(const Sound& sound) const;

    static Routine ASFrameVolume(Ref<AudioSource> source, float volume, Asset<SoundClip> clip);
    static Routine Fade(float speed, Ref<AudioSource> source);
};

// Plays one slot out of a range, both ends included.
class RandomPlaySound final : public Component {
public:
    Ref<PlaySound> playSound;
    int MinIndex = 0;
    int MaxIndex = 1;
    // Swallows the first call.
    bool DontFirstPlay = false;

    static void Describe(Schema<RandomPlaySound>& s);

    void RandomPlay();
};

}  // namespace game
