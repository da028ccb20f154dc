// A dialogue's music: looping tracks, mixed anew as the scene starts, the guardian awakens and the scene
// ends.

#include "core/easing.h"
#include "core/flow/public_next_level.h"
#include "story/dialogue/dialogue_cues.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

// Eases the volumes and the common pitch of its tracks in two separate routines, so that a change
// of pitch never cuts off a change of volume. Each moment of the scene picks a target and a speed
// from the tracks by member pointer and hands them to Mix, and the newest mix replaces the one
// under way. Only the awakening touches the pitch: down to SlowPich as it begins, back to 1 once
// the guardian is activated. The second component passes a hook on to the activation mix, which
// leaves the pitch as it is.
class DialogueMusic final : public Component {
public:
    struct Track {
        Ref<AudioSource> AS;
        // A speed is the share of the remaining gap closed per second, applied frame by frame: at
        // speed 2 and a frame of 0.02 seconds, Mix closes 4% of what is left.
        float StartSpeed = 0, StartVolume = 0;
        float ActivationSpeed = 0, ActivationVolume = 0;
        float EndSpeed = 0, EndVolume = 0;

        static void Describe(Schema<Track>& s) {
            s.Field("AS", &Track::AS).Required();
            s.Field("StartSpeed", &Track::StartSpeed);
            s.Field("StartVolume", &Track::StartVolume);
            s.Field("ActivationSpeed", &Track::ActivationSpeed);
            s.Field("ActivationVolume", &Track::ActivationVolume);
            s.Field("EndSpeed", &Track::EndSpeed);
            s.Field("EndVolume", &Track::EndVolume);
        }
    };

    std::vector<Track> Tracks;
    // All tracks sink to this pitch while the guardian awakens.
    float SlowPich = 0;
    float SlowSpeed = 0, NormSpeed = 0;

    static void Describe(Schema<DialogueMusic>& s) {
        s.Field("Tracks", &DialogueMusic::Tracks).Required();
        s.Field("SlowPich", &DialogueMusic::SlowPich);
        s.Field("SlowSpeed", &DialogueMusic::SlowSpeed);
        s.Field("NormSpeed", &DialogueMusic::NormSpeed);
        s.Hook("ActivateMusicWithoutSlow", &DialogueMusic::ActivateMusicWithoutSlow);
    }

    void ActivateMusicWithoutSlow() {
        Restart(IESetVoleme, Mix(&Track::ActivationVolume, &Track::ActivationSpeed));
    }

private:
    // How near counts as arrived: a track rising to 1 may be left at 0.9.
    static constexpr float VolumeDelta = 0.1f;

    void OnEnable() override {
        Listen(DialogueInterface::ActivateGuardianEvent, [this] {
            SetPich(SlowPich, SlowSpeed);
            ActivateMusicWithoutSlow();
        });
        Listen(GuardianActivate::GuardianActivatedEvent, [this] { SetPich(1, NormSpeed); });
        Listen(PublicNextLevel::NextLevelEvent,
               [this] { Restart(IESetVoleme, Mix(&Track::EndVolume, &Track::EndSpeed)); });
    }

    void OnFirstFrame() override { Restart(IESetVoleme, Mix(&Track::StartVolume, &Track::StartSpeed)); }

    // Ends once every track is near its volume, and leaves them there.
    Routine Mix(float Track::*volume, float Track::*speed) {
        // The flag is raised anew each frame and lowered by any track still too far off. Tracks
        // that are already near go on closing in until the slowest has arrived.
        for (bool arrived = false; !arrived; co_await FrameEnd()) {
            arrived = true;
            for (const Track& track : Tracks) {
                track.AS->volume = Lerp(track.AS->volume, track.*volume, Time::Delta() * (track.*speed));
                arrived &= Gap(track.AS->volume, track.*volume) <= VolumeDelta;
            }
        }
    }

    void SetPich(float pitch, float speed) {
        // The first track speaks for all: the easing starts from its pitch and writes each step to
        // every track, so tracks that differed are brought together. At least one track is needed.
        Restart(IESetPich, EaseWith(Tracks.front().AS->pitch, pitch, speed, [this](float now) {
                    for (const Track& track : Tracks) track.AS->pitch = now;
                }));
    }

    RoutineHandle IESetVoleme, IESetPich;
};

class PublicActivateDialogueMusic final : public Component {
public:
    Ref<DialogueMusic> dialogueMusic;

    static void Describe(Schema<PublicActivateDialogueMusic>& s) {
        s.Field("dialogueMusic", &PublicActivateDialogueMusic::dialogueMusic).Required();
        s.Hook("ActivateDialogueMusic",
               [](PublicActivateDialogueMusic& self) { self.dialogueMusic->ActivateMusicWithoutSlow(); });
    }
};

const Registered<DialogueMusic, PublicActivateDialogueMusic> types;

}  // namespace
}  // namespace game
