// What particular levels do to the interface at one moment of play.

#include "avatar/vureru.h"
#include "core/death_hooks.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/time/slow_time.h"
#include "form/core.h"

namespace game {
namespace {

// The countdown to a win by lasers: a dial that fills and a tone that rises while they all hold the core.
class CageIntarfece final : public Component {
public:
    Ref<Object> Circle;
    Ref<Animator> animator;
    Ref<SpriteMask> spriteMask;
    Ref<AudioSource> audioSource;

    static void Describe(Schema<CageIntarfece>& s) {
        s.Field("Circle", &CageIntarfece::Circle).Required();
        s.Field("animator", &CageIntarfece::animator).Required();
        s.Field("spriteMask", &CageIntarfece::spriteMask).Required();
        s.Field("audioSource", &CageIntarfece::audioSource).Required();
    }

private:
    static constexpr Pace kVolumePace = 10;
    static constexpr float kBarelyBegun = 0.05f;
    static constexpr float kCutoffKeptPerFrame = 0.6f;

    void OnEnable() override {
        Listen(GameManager::StartWinLaserTimerEvent, [this] {
            Circle->Reshow();
            Restart(IEShowInterface, CountDown(GameManager::Instance->WinLaserTime));
        });
        Listen(GameManager::EndWinLaserTimerEvent, [this] {
            Restart(IEShowInterface, BreakOff());
            animator->SetBool("Off", true);
        });
        Listen(GameManager::LaserWinEvent, [this] {
            Stop(IEShowInterface);
            Circle->SetActive(false);
        });
    }

    void OnDisable() override { Stop(IEShowInterface); }

    void EaseVolume(float volume) {
        Restart(IEASVolume, Ease(audioSource, &AudioSource::volume, volume, kVolumePace));
    }

    void ShowProgress(float share) {
        spriteMask->cutoff = 1 - share;
        audioSource->pitch = share;
    }

    Routine CountDown(float duration) {
        EaseVolume(1);
        ShowProgress(0);
        for (float elapsed = 0; elapsed < duration;) {
            co_await FrameEnd();
            elapsed += Time::Delta();
            ShowProgress(elapsed / duration);
        }
    }

    Routine BreakOff() {
        EaseVolume(0);
        while (audioSource->pitch > kBarelyBegun) {
            spriteMask->cutoff *= kCutoffKeptPerFrame;
            co_await FrameEnd();
        }
    }

    RoutineHandle IEShowInterface, IEASVolume;
};

// Exchanges one set of objects for another, and slows time for the occasion.
class InterfaceSwap : public Component {
public:
    std::vector<Ref<Object>> DisableObjects, EnableObjects;
    Ref<SlowTime> slowTime;

    static void Describe(Schema<InterfaceSwap>& s) {
        s.Field("DisableObjects", &InterfaceSwap::DisableObjects);
        s.Field("EnableObjects", &InterfaceSwap::EnableObjects);
        s.Field("slowTime", &InterfaceSwap::slowTime);
    }

protected:
    void Swap() {
        for (Object* object : DisableObjects) object->SetActive(false);
        for (Object* object : EnableObjects) object->SetActive(true);
        if (slowTime) slowTime->SlowTime_();
    }
};

// Swaps at a win by lasers.
class InterfaceCage final : public InterfaceSwap {
public:
    static void Describe(Schema<InterfaceCage>& s) { s.Inherit<InterfaceSwap>(); }

private:
    void OnEnable() override {
        Listen(GameManager::LaserWinEvent, [this] { Swap(); });
    }
};

// Lets so many hits on the core pass in each attempt, and swaps at the next.
class InterfaceReborn final : public InterfaceSwap {
public:
    int CoreHitedLeft = 1;

    static void Describe(Schema<InterfaceReborn>& s) {
        s.Inherit<InterfaceSwap>();
        s.Field("CoreHitedLeft", &InterfaceReborn::CoreHitedLeft);
        s.Hook("CoreHited", &InterfaceReborn::CoreHited);
    }

    void CoreHited() {
        if (CurCoreHitedLeft == 0) return Swap();
        --CurCoreHitedLeft;
    }

private:
    void OnEnable() override {
        Listen(Core::CoreHitedEvent, &InterfaceReborn::CoreHited);
        Listen(GameManager::LoseEvent, [this] { CurCoreHitedLeft = CoreHitedLeft; });
    }

    void OnFirstFrame() override { CurCoreHitedLeft = CoreHitedLeft; }

    int CurCoreHitedLeft = 0;
};

// Counts the launch of the final hit as a hit.
class Listener_Glitch_OnCoreLevelEndHit final : public Component {
public:
    Ref<InterfaceReborn> interfaceReborn;

    static void Describe(Schema<Listener_Glitch_OnCoreLevelEndHit>& s) {
        s.Field("interfaceReborn", &Listener_Glitch_OnCoreLevelEndHit::interfaceReborn).Required();
    }

private:
    void OnEnable() override {
        Listen(Vureru::CoreLevelEndHit, [this] { interfaceReborn->CoreHited(); });
    }
};

// Shows its object once the lasers have been switched off after a death.
class DisableLaserContainer final : public Component {
public:
    Ref<Object> DisableLaser;

    static void Describe(Schema<DisableLaserContainer>& s) {
        s.Field("DisableLaser", &DisableLaserContainer::DisableLaser).Required();
    }

private:
    void OnEnable() override {
        Listen(Ressurection::DisableLaserEvent, [this] { DisableLaser->SetActive(true); });
    }
};

const Registered<CageIntarfece, InterfaceCage, InterfaceReborn, Listener_Glitch_OnCoreLevelEndHit,
                 DisableLaserContainer>
    types;

}  // namespace
}  // namespace game
