// The avatar has three voices: AS1 for hits, AS2 for shots and AS3 for its looks.

#include "avatar/vureru.h"
#include "interface/interface_canvas.h"
#include "story/demonstrations/ability_combination.h"

namespace game {
namespace {

constexpr float kHitSoundCooldown = 0.2f;
constexpr float kMenuPitch = 0.5f;
constexpr int kSilentFrames = 5;

// A busy source falls silent for a moment, and the new clip rises out of that.
Routine ASFrameVolume(Ref<AudioSource> source, float volume, float pitch, Asset<SoundClip> clip) {
    source->volume = 0;
    for (int frame = 0; frame < kSilentFrames; ++frame) co_await FrameEnd();
    source->pitch = pitch;
    source->PlayClip(clip);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        source->volume = volume * share;
        co_await FrameEnd();
    }
}

}  // namespace

void Vureru::ListenForSounds() {
    Listen(InterfaceCanvas::OpenBonuseMenuEvent, [this] { AS3->pitch = kMenuPitch; });
    Listen(InterfaceCanvas::CloseBonuseMenuEvent, [this] { AS3->pitch = 1; });
    Listen(Info_AbilityCombination::SetGlitchAudioSoursePitchEvent, [this](float pitch, float volume) {
        for (AudioSource* source : {AS1, AS2, AS3}) {
            source->pitch = pitch;
            source->volume = volume;
        }
    });
}

void Vureru::PlayClip(const AudioClipSlass& AC, AudioSource& AS) {
    if (AC.audioClips.empty()) return;
    AS.loop = AC.Loop;
    float pitch = 1;
    if (!AC.AudioPatch.empty()) {
        const AudioPatchs& pitches = Random::Pick(AC.AudioPatch);
        pitch = Time::Scale() == 1 ? pitches.NormalPitch : pitches.SlowPitch;
    }
    const Asset<SoundClip> clip = Random::Pick(AC.audioClips);
    if (AS.IsPlaying()) {
        Start(ASFrameVolume(AS, AC.Volume, pitch, clip));
        return;
    }
    AS.volume = AC.Volume;
    AS.pitch = pitch;
    AS.PlayClip(clip);
}

// A hit that follows another too closely goes unheard.
void Vureru::PlayHit(const AudioClipSlass& clip) {
    if (IEPlayClipCooldown.IsRunning() || clip.audioClips.empty()) return;
    PlayClip(clip, *AS1);
    Restart(IEPlayClipCooldown, Cooldown(kHitSoundCooldown));
}

void Vureru::AnnounceAsMain(Event<Vureru&>& event, const AudioClipSlass& clip) {
    if (!IsMain()) return;
    PlayClip(clip, *AS2);
    event.Raise(*this);
}

}  // namespace game
