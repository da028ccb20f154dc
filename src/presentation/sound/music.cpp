#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/flow/public_next_level.h"
#include "core/game_manager.h"
#include "interface/interface_canvas.h"
#include "presentation/if_present.h"
#include "presentation/sound/level_music.h"

namespace game {
namespace {

// A scene's music. It fades in, sags in pitch while the game holds its breath, and fades out at a win.
// Given a list of scenes, it plays on through them and ends in the first that is not listed.
class Music final : public Component {
public:
    Ref<AudioSource> AS;
    Asset<SoundClip> MainMusic;
    float Volume = 1;
    float StartSpeed = 0.33f;               // gaps a second
    float EndSpeed = 1;                     // volume a second
    bool MustCheckGlobalTimeScale = false;  // the pitch follows the time scale, mildly
    struct SceneName {
        std::string SceneName_;

        static void Describe(Schema<SceneName>& s) {
            s.Field("SceneName_", &SceneName::SceneName_);
            s.Shorthand("SceneName_");
        }
    };
    std::optional<std::vector<SceneName>> DondDestroySceneNames;

    static void Describe(Schema<Music>& s) {
        s.Field("AS", &Music::AS).Required();
        s.Field("MainMusic", &Music::MainMusic);
        s.Field("Volume", &Music::Volume);
        s.Field("StartSpeed", &Music::StartSpeed);
        s.Field("EndSpeed", &Music::EndSpeed);
        s.Field("MustCheckGlobalTimeScale", &Music::MustCheckGlobalTimeScale);
        s.Field("DondDestroySceneNames", &Music::DondDestroySceneNames);
        s.Hook("SlowMusic", &Music::SlowMusic);
        s.Hook("ReturnMusic", &Music::ReturnMusic);
        s.Hook("StotAllCoroutine", &Music::StotAllCoroutine);
        s.Hook("PlayClip", &Music::PlayClip);
    }

    void SlowMusic() { Restart(IEnumeratorSetSpeed, SetSpeed(kHitPitch)); }

    void ReturnMusic() {
        if (CheckGlobalTimeScale) RestorePitch();
    }

    void StotAllCoroutine() {
        Stop(IEnumeratorSetSpeed);
        Stop(StartWinIE);
    }

    void PlayClip(Asset<SoundClip> clip) {
        if (AS && clip) AS->PlayClip(clip);
    }

private:
    static constexpr float kHitPitch = 0.3f;
    static constexpr float kMenuPitch = 0.6f;
    static constexpr float kMenuDelay = 2;
    static constexpr float kQuiet = 0.01f;
    static constexpr Pace kSag = Pace::Real(1);
    static constexpr Pace kRise = Pace::Real(4);

    void OnEnable() override {
        for (auto* event :
             {&Vureru::StartSimpleHitEvent, &Vureru::StartWinHitEvent, &Vureru::StartSuperIncenterEvent})
            Listen(*event, &Music::SlowMusic);
        for (auto* event : {&Vureru::EndSimpleHitEvent, &Vureru::EndWinHitEvent,
                            &Vureru::EndSuperIncenterEvent, &Vureru::EndEnyInCenterHitEvent})
            Listen(*event, &Music::ReturnMusic);
        Listen(Vureru::GlitchDiedEvent, &Music::SlowMusic);
        Listen(GameManager::LoseEvent, &Music::RestorePitch);
        Listen(InterfaceCanvas::OpenBonuseMenuEvent, [this] { Restart(IEnumeratorSetSpeed, SagInMenu()); });
        Listen(InterfaceCanvas::CloseBonuseMenuEvent, &Music::RestorePitch);
        Listen(GameManager::WinEvent, [this] {
            bWon = true;
            Restart(StartWinIE, FadeOut());
        });
        Listen(PublicNextLevel::NextLevelEvent, [this] {
            if (!DondDestroySceneNames) Start(EndMusic());
        });
    }

    void OnFirstFrame() override {
        if (OutlivesScene()) {
            if (Object::FindAllByTag(kLevelMusicTag).size() > 1) Self().Destroy();
            Self().Persist();
        }
        PlayClip(MainMusic);
        if (AS) AS->volume = 0;
        Restart(StartWinIE, Ease(AS, &AudioSource::volume, Volume, StartSpeed));
    }

    void OnFrame() override {
        if (AS && CheckGlobalTimeScale && MustCheckGlobalTimeScale)
            AS->pitch = (Time::Scale() + 2) / 3;  // 2 / 3 at a standstill
    }

    void OnSceneLoaded() override {
        if (!OutlivesScene()) return;
        MustDestroyed =
            std::ranges::count(*DondDestroySceneNames, Scenes::ActiveName(), &SceneName::SceneName_) == 0;
        if (MustDestroyed) Start(EndMusic());
    }

    bool OutlivesScene() const { return DondDestroySceneNames && !DondDestroySceneNames->empty(); }

    void RestorePitch() { Restart(IEnumeratorSetSpeed, SetSpeed(1)); }

    Routine SagInMenu() {
        CheckGlobalTimeScale = false;
        // Counted in frames, each as long as it really took.
        for (float waited = Time::UnscaledDelta(); waited < kMenuDelay; waited += Time::UnscaledDelta())
            co_await FrameEnd();
        co_await SetSpeed(kMenuPitch);
    }

    Routine SetSpeed(float pitch) {
        const Pace pace = AS && AS->pitch < pitch ? kRise : kSag;
        co_await Ease(AS, &AudioSource::pitch, pitch, pace);
        if (pitch == 1) CheckGlobalTimeScale = true;
    }

    Routine FadeOut() {
        co_await FadeToQuiet();
        if (AS) AS->volume = 0;
    }

    // A fade-in still under way would hold the volume up, and the music would never end. A win's fade goes
    // on beside this one, down to silence.
    Routine EndMusic() {
        if (!bWon) Stop(StartWinIE);
        co_await FadeToQuiet();
        if (MustDestroyed) Self().Destroy();
    }

    Routine FadeToQuiet() {
        while (AS && AS->volume > kQuiet) {
            AS->volume = std::max(AS->volume - Time::Delta() * EndSpeed, 0.0f);
            co_await FrameEnd();
        }
    }

    bool CheckGlobalTimeScale = true;  // false while the ability menu has the pitch
    bool MustDestroyed = false;
    bool bWon = false;  // the win's fade has taken the fade-in's place
    RoutineHandle IEnumeratorSetSpeed, StartWinIE;
};

// Glides the music to one of its presets of volume and pitch.
class MusicPresets : public Component {
public:
    struct SoundSets {
        float Volume = 1;
        float Pich = 1;
        float Speed = 1;

        static void Describe(Schema<SoundSets>& s) {
            s.Field("Volume", &SoundSets::Volume);
            s.Field("Pich", &SoundSets::Pich);
            s.Field("Speed", &SoundSets::Speed);
        }
    };

    std::vector<SoundSets> SoundSet;
    Ref<Music> music;
    float sigma = 0.01f;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("SoundSet", &MusicPresets::SoundSet);
        s.Field("sigma", &MusicPresets::sigma);
        s.Shorthand("SoundSet");
        s.Hook("SetMusicParams", &T::SetMusicParams);
    }

    void SetMusicParams(int i) {
        if (CanGlideTo(i)) Restart(IESet, Glide(music->AS, SoundSet[i]));
    }

    bool Equals(float value, float target) const { return Gap(value, target) < sigma; }

protected:
    bool CanGlideTo(int i) const { return music && InRange(SoundSet, i); }

private:
    Routine Glide(Ref<AudioSource> source, SoundSets to) const {
        while (source && !(Equals(source->volume, to.Volume) && Equals(source->pitch, to.Pich))) {
            source->volume = Lerp(source->volume, to.Volume, Time::Delta() * to.Speed);
            source->pitch = Lerp(source->pitch, to.Pich, Time::Delta() * to.Speed);
            co_await FrameEnd();
        }
    }

    RoutineHandle IESet;
};

// Takes charge of whichever music is playing, even one from an earlier scene.
class FindAndSetLevelMusicParams final : public MusicPresets {
public:
    void SetMusicParams(int i) {
        if (!music) music = FindOnLevelMusic<Music>();
        if (CanGlideTo(i)) music->StotAllCoroutine();
        MusicPresets::SetMusicParams(i);
    }
};

// Moves lasting music one preset on at each change of scene.
class SetParamsOnNextLevel final : public MusicPresets {
public:
    int i = 0;

    static void Describe(Schema<SetParamsOnNextLevel>& s) {
        MusicPresets::Describe(s);
        s.Field("music", &SetParamsOnNextLevel::music);
        s.Field("i", &SetParamsOnNextLevel::i);
        s.Hook("SetNext", &SetParamsOnNextLevel::SetNext);
    }

    void SetNext() {
        if (CanGlideTo(i)) SetMusicParams(i++);
    }

private:
    void OnEnable() override { Listen(PublicNextLevel::NextLevelEvent, &SetParamsOnNextLevel::SetNext); }
};

const Registered<Music, FindAndSetLevelMusicParams, SetParamsOnNextLevel> types;

}  // namespace
}  // namespace game
