#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "form/center_form.h"
#include "form/core.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// Lets any turning object hum as the form does, until the level is won.
class OnRotateSound final : public Component {
public:
    static inline Event<float> StartRotateSoundEvent;  // with this frame's degrees
    static inline Event<> EndRotateSoundEvent;

    static void Describe(Schema<OnRotateSound>& s) { s.Hook("OnEndRotateSound", EndRotateSoundEvent); }

private:
    static constexpr float kLeastTurn = 0.1f;
    // Having no earlier rotation to compare, the first frame announces itself with a full swell.
    static constexpr float kFirstTurn = 180;

    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { Win = true; });
    }

    void OnFrame() override {
        if (Win) return;
        const float turn = lastRotation ? Angle(*lastRotation, Self().Rotation()) : kFirstTurn;
        if (turn > kLeastTurn) StartRotateSoundEvent.Raise(turn);
        lastRotation = Self().Rotation();
    }

    std::optional<Quat> lastRotation;
    bool Win = false;
};

// The sounds of a level that belong to no one object: the in-centre shots, the form's big moments, and its
// hum, which swells with the speed of a turn.
class GameplaySounds final : public Component {
public:
    Ref<PlaySound> playSound;
    Ref<AudioSource> RotateAudioSource;
    float RotateVolume = 1;
    float startPitchForm = 0.97f;
    float maxPitchForm = 1.03f;

    static void Describe(Schema<GameplaySounds>& s) {
        s.Field("playSound", &GameplaySounds::playSound).Required();
        s.Field("RotateAudioSource", &GameplaySounds::RotateAudioSource);
        s.Field("RotateVolume", &GameplaySounds::RotateVolume);
        s.Field("startPitchForm", &GameplaySounds::startPitchForm);
        s.Field("maxPitchForm", &GameplaySounds::maxPitchForm);
    }

private:
    enum Slot {
        kSimpleHit,
        kWinHit,
        kSuperLoad,
        kRegenerated,
        kShot,
        kSuperLoaded,
        kWinShimmer,
        kCollapse,
        kCoreHit
    };

    static constexpr float kVolumePerDegree = 0.01f;
    static constexpr float kPitchPerDoubling = 0.00001f;
    static constexpr float kSwellSpeed = 10;
    static constexpr float kFallSpeed = 50;

    void OnEnable() override {
        Listen(Vureru::StartSimpleHitEvent, [this] { WindUp(kSimpleHit); });
        Listen(Vureru::StartWinHitEvent, [this] {
            WindUp(kWinHit);
            Play(kWinShimmer);
        });
        Listen(Vureru::StartSuperIncenterEvent, [this] { WindUp(kSuperLoad); });
        Listen(Vureru::EndSuperIncenterEvent, [this] {
            CameraInPlayed = false;
            Play(kSuperLoaded);
        });
        Listen(Vureru::EndEnyInCenterHitEvent, [this] {
            if (std::exchange(CameraInPlayed, false)) Play(kShot);
        });
        Listen(CenterForm::ModuleRegeneratedEvent, [this] { Play(kRegenerated); });
        Listen(CenterForm::FormCollapseEvent, [this] { Play(kCollapse); });
        Listen(Core::CoreHitedEvent, [this] { Play(kCoreHit); });
        Listen(CenterForm::StartRotateSoundEvent, &GameplaySounds::Hum);
        Listen(OnRotateSound::StartRotateSoundEvent, &GameplaySounds::Hum);
    }

    void Play(Slot slot) {
        if (playSound) playSound->PlaySoundNimber(slot);
    }

    void WindUp(Slot slot) {
        CameraInPlayed = true;
        Play(slot);
    }

    // Called in every frame of a turn, so the hum only gets to fall once the turn is over.
    void Hum(float degrees) {
        if (!RotateAudioSource) return;
        if (!RotateAudioSource->IsPlaying()) RotateAudioSource->Play();
        Restart(IERotateSoundVolume, SwellAndFall(degrees));
    }

    Routine SwellAndFall(float degrees) {
        const float volume = std::min(RotateAudioSource->volume + degrees * kVolumePerDegree, RotateVolume);
        const float pitch = std::min(startPitchForm + std::exp2(degrees) * kPitchPerDoubling, maxPitchForm);
        co_await GlideHum(volume, pitch, Pace::Real(kSwellSpeed), Ends::Snap());
        co_await GlideHum(0, startPitchForm, Pace::Real(kFallSpeed * RotateVolume),
                          Ends::Within(kEaseTolerance));
        if (!RotateAudioSource) co_return;
        RotateAudioSource->Stop();
        RotateAudioSource->pitch = startPitchForm;
    }

    Routine GlideHum(float volume, float pitch, Pace pace, Ends ends) {
        while (RotateAudioSource && !Approach(RotateAudioSource->volume, volume, pace, ends)) {
            RotateAudioSource->pitch = Lerp(RotateAudioSource->pitch, pitch, pace.Share());
            co_await FrameEnd();
        }
    }

    bool CameraInPlayed = false;  // a shot has wound up and not flown yet
    RoutineHandle IERotateSoundVolume;
};

const Registered<GameplaySounds, OnRotateSound> types;

}  // namespace
}  // namespace game
