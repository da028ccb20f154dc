// Zones of the field in which time runs slow. They set the level's own pace, GlobalTimeScale, and leave it
// to the hub to weigh that against pauses and winning shots.

#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/trigger_presence.h"

namespace game {
namespace {

using GameStates = GameManager::GameStates;

class TimeZone : public Component {
public:
    float TimeScale = 0.4f;
    float ReturnTimeScale = 1;

    static void Describe(Schema<TimeZone>& s) {
        s.Field("TimeScale", &TimeZone::TimeScale);
        s.Field("ReturnTimeScale", &TimeZone::ReturnTimeScale);
    }

protected:
    void OnEnable() override { Listen(GameManager::LoseEvent, &TimeZone::ReturnTime); }

    // The avatar is inside, and time is to run at this scale.
    void Hold(float scale) {
        presence.Enter();
        presence.Stay();
        SlowTo(scale);
    }

    static void SlowTo(float scale) {
        GameManager* hub = GameManager::Instance;
        if (!hub) return;
        hub->GlobalTimeScale = scale;
        if (hub->GetGameState() == GameStates::Run) hub->Pause(false);
    }

    void ReturnTime() {
        GameManager* hub = GameManager::Instance;
        if (!hub) return;
        hub->GlobalTimeScale = ReturnTimeScale;
        hub->Pause(false);
    }

    TriggerPresence presence;

private:
    void OnTriggerEnter(Collider& avatar) override { OnTriggerStay(avatar); }
    void OnStep() override { presence.Step(); }
    void OnLateFrame() override {
        if (presence.JustLeft()) ReturnTime();
    }
    void OnDisable() override { ReturnTime(); }
};

// Slowest at its centre and hardly felt at its rim. An avatar at crazy speed ignores it.
class TimeTrigger final : public TimeZone {
public:
    static void Describe(Schema<TimeTrigger>& s) { s.Inherit<TimeZone>(); }

private:
    void OnEnable() override {
        TimeZone::OnEnable();
        Listen(Vureru::StartEnyInCenterHitEvent, &TimeTrigger::ReturnTime);
        Listen(GameManager::RunEvent, [this] {
            if (presence.IsEntered()) SlowTo(CurrentScale());
        });
        Listen(Vureru::EnabledCrazyGlitchEvent, [this] {
            ++CrazyGlithes;
            ReturnTime();
        });
        Listen(Vureru::DisaledCrazyGlitchEvent, [this](Vureru& avatar) {
            --CrazyGlithes;
            if (presence.IsStaying()) Follow(avatar.Self());
        });
    }

    void OnTriggerStay(Collider& avatar) override {
        if (CrazyGlithes == 0) Follow(avatar.Self());
    }

    void Follow(const Object& avatar) {
        if (const auto* sphere = Self().Get<SphereCollider>())
            Radius = Distance(Vec2(avatar.Position()), Vec2(Self().Position())) / sphere->Radius();
        Hold(CurrentScale());
    }

    // Not clamped: a zone on an enlarged object speeds time up near its rim.
    float CurrentScale() const { return std::lerp(TimeScale, ReturnTimeScale, Radius); }

    float Radius = 0;  // of the avatar, as a share of the zone's
    int CrazyGlithes = 0;
};

// Equally slow throughout.
class HardEdgesTimeTrigger final : public TimeZone {
public:
    static void Describe(Schema<HardEdgesTimeTrigger>& s) { s.Inherit<TimeZone>(); }

private:
    void OnEnable() override {
        TimeZone::OnEnable();
        Listen(GameManager::WinEvent, &HardEdgesTimeTrigger::ReturnTime);
    }
    void OnTriggerStay(Collider&) override { Hold(TimeScale); }
};

// Switches a zone on or off when pressed.
class OnOffTimeTrigeer final : public Component {
public:
    Ref<Object> timeTrigger;
    Ref<Object> SecondMesh;
    Ref<Renderer> FadeMesh;
    Ref<Flare> LensFlare;

    static void Describe(Schema<OnOffTimeTrigeer>& s) {
        s.Field("TimeTrigger", &OnOffTimeTrigeer::timeTrigger).Required();
        s.Field("SecondMesh", &OnOffTimeTrigeer::SecondMesh);
        s.Field("FadeMesh", &OnOffTimeTrigeer::FadeMesh);
        s.Field("LensFlare", &OnOffTimeTrigeer::LensFlare);
        s.Hook("Switch", &OnOffTimeTrigeer::Switch);
    }

    void Switch() { Restart(IEnumerator, Turn(!timeTrigger->IsOwnActive())); }

private:
    static constexpr float kShownAlpha = 0.2f;
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kFadeRate = 4;
    // The veil steps at frame ends and stops short of its opacity, or where it already stands beyond it.
    static constexpr Ends kRiseEnds = Ends::Within(kEaseTolerance).Rising().FromFrameEnd().AfterStep();
    static constexpr Ends kFallEnds = Ends::Within(kEaseTolerance).Falling().FromFrameEnd().AfterStep();

    void OnPress() override { Switch(); }

    Routine Turn(bool on) {
        if (SecondMesh) SecondMesh->SetActive(on);
        timeTrigger->SetActive(on);
        if (LensFlare) LensFlare->SetEnabled(on);
        co_await Seconds(kFadeDelay);
        co_await FadeTo(FadeMesh, on ? kShownAlpha : 0, kFadeRate, on ? kRiseEnds : kFallEnds);
    }

    RoutineHandle IEnumerator;
};

const Registered<TimeTrigger, HardEdgesTimeTrigger, OnOffTimeTrigeer> types;

}  // namespace
}  // namespace game
