// What stands around a form and follows the level's course: markers, glows and drifting ornaments.

#include "avatar/input_manager.h"
#include "avatar/start_zone.h"
#include "core/death_hooks.h"
#include "core/game_manager.h"
#include "edges/laser_mather.h"
#include "form/motion.h"
#include "form/reactions.h"
#include "interface/interface_canvas.h"

namespace game {
namespace {

// Goes on at once when the machine is ready, as it is as soon as its object is shown.
Routine Initialised(Ref<Animator> animator) {
    while (animator && !animator->IsInitialised()) co_await NextFrame();
}

// Shows the big target over the form while a super strike is ready and no shot is under way.
class FormInterface final : public Component {
public:
    Ref<Animator> FormBigTarget;

    static void Describe(Schema<FormInterface>& s) {
        s.Field("FormBigTarget", &FormInterface::FormBigTarget).Required();
    }

private:
    void OnEnable() override {
        Listen(InterfaceCanvas::RedySuperInCenterEvent, [this] {
            SetFormBigTarget(true);
            EnableFormBigTarget = true;
        });
        Listen(InterfaceCanvas::EndLoadSuperInCenterEvent, [this] {
            EnableFormBigTarget = false;
            FormBigTarget->Self().SetActive(false);
            SetFormBigTargetSetBoolEnd(false);
        });
        Listen(InterfaceCanvas::ExitLoadSuperInCenterEvent, [this] { SetFormBigTarget(true); });

        for (auto* event : {&Vureru::StartSimpleHitEvent, &Vureru::StartWinHitEvent,
                            &Vureru::StartSuperIncenterEvent, &Vureru::StartBouncingEvent})
            Listen(*event, [this] { SetFormBigTarget(false); });
        for (auto* event : {&Vureru::EndSimpleHitEvent, &Vureru::EndWinHitEvent, &Vureru::EndBouncingEvent}) {
            Listen(*event, [this] {
                if (EnableFormBigTarget) SetFormBigTarget(true);
            });
        }

        Listen(GameManager::LoseEvent, [this] { SetFormBigTarget(false); });
        Listen(GameManager::WinEvent, [this] {
            bWin = true;
            SetFormBigTarget(false);
        });
    }

    void SetFormBigTarget(bool activate) { Restart(IEFormBigTarget_, ShowTarget(activate && !bWin)); }
    void SetFormBigTargetSetBoolEnd(bool val) { Restart(IEFormBigTargetSetBoolEnd, SetEnd(val)); }

    Routine ShowTarget(bool show) {
        if (show) FormBigTarget->Self().SetActive(true);
        co_await SetEnd(!show);
    }

    // A marker that is switched off keeps the change until it is shown again.
    Routine SetEnd(bool end) {
        co_await Initialised(FormBigTarget);
        if (FormBigTarget) FormBigTarget->SetBool("End", end);
    }

    bool EnableFormBigTarget = false;
    bool bWin = false;
    RoutineHandle IEFormBigTarget_, IEFormBigTargetSetBoolEnd;
};

// Shows guides around the form once a finger has been down for a moment.
class FormInterfaceContainer final : public Component {
public:
    std::vector<Ref<Animator>> Anims;
    float Delay = 0.5f;

    static void Describe(Schema<FormInterfaceContainer>& s) {
        s.Field("Anims", &FormInterfaceContainer::Anims).Required();
        s.Field("Delay", &FormInterfaceContainer::Delay);
    }

private:
    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] {
            if (!bWin) Restart(IEStartDelay, Show());
        });
        Listen(InputManager::InputEndedEvent, &FormInterfaceContainer::Hide);
        Listen(GameManager::LoseEvent, &FormInterfaceContainer::Hide);
        Listen(GameManager::WinEvent, [this] {
            Hide();
            bWin = true;
        });
    }

    Routine Show() {
        co_await Seconds(Delay);
        for (const Ref<Animator>& guide : Anims) {
            guide->Self().SetActive(true);
            co_await Initialised(guide);
            if (guide) guide->SetBool("On", true);
        }
    }

    void Hide() {
        Stop(IEStartDelay);
        for (Animator* guide : Anims) {
            if (guide->IsEnabled() && guide->IsInitialised()) guide->SetBool("On", false);
        }
    }

    bool bWin = false;
    RoutineHandle IEStartDelay;
};

// Only a marker.
class FormInterface3D final : public Component {};

// Sizes something to match the form on a tall or a wide screen.
class ScaleFormForWideScreen final : public Component {
    void OnFirstFrame() override {
        kept = Self().LocalScale();
        Fit();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &ScaleFormForWideScreen::Fit);
    }

    void Fit() {
        const auto scale = FormScaleForScreen();
        Self().SetLocalScale(scale ? Vec3(*scale) : kept);
    }

    Vec3 kept = kOne;  // as the data has it
};

class FormColapseGlow final : public Component {
public:
    Ref<Object> Glow;

    static void Describe(Schema<FormColapseGlow>& s) { s.Field("Glow", &FormColapseGlow::Glow).Required(); }

private:
    void OnEnable() override {
        for (Event<>* event : {&Ressurection::DontRessurectionEvent, &Ressurection::DisableLaserEvent,
                               &SetDeathNumToAnimator::RotateFormEvent})
            Listen(*event, [this] { Glow->SetActive(true); });
    }
};

// Drifts into the form once the level is won.
class AfWineMoweInCenter final : public Component {
public:
    Ref<Object> ParentCenter;
    Vec3 OffsetVectro = kZero;
    float Delay = 0.2f;
    float Speed = 1.5f;

    static void Describe(Schema<AfWineMoweInCenter>& s) {
        s.Field("ParentCenter", &AfWineMoweInCenter::ParentCenter).Required();
        s.Field("OffsetVectro", &AfWineMoweInCenter::OffsetVectro);
        s.Field("Delay", &AfWineMoweInCenter::Delay);
        s.Field("Speed", &AfWineMoweInCenter::Speed);
    }

private:
    static constexpr float kNearEnough = 0.1f;

    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { Start(MoveIn()); });
    }

    Routine MoveIn() {
        Self().SetParent(ParentCenter);
        co_await Seconds(Delay);
        co_await DriftToLocal(Self(), OffsetVectro, Speed, Ends::Within(kNearEnough));
    }
};

// Keeps an animation moving from a launch until the loss.
class SetMoweFormAnimator final : public AnimatorDriver {
public:
    static void Describe(Schema<SetMoweFormAnimator>& s) { s.Inherit<AnimatorDriver>(); }

private:
    void OnEnable() override {
        Listen(StartZone::GlitchLounchedEvent, [this] { animator->SetBool("Mowe", true); });
        Listen(GameManager::LoseEvent, [this] { animator->SetBool("Mowe", false); });
    }
};

// Swells when the shock of a mother laser reaches it. Pulses add up, against a steady pull back.
class RegenerateContainer final : public Component {
    static constexpr float kDelayPerUnit = 0.15f;
    static constexpr float kSwell = 1.2f;
    static constexpr float kSpeed = 7;

    void OnEnable() override {
        Listen(LaserMather::LaserHitEvent, [this](Object& laser) {
            Start(Pulse(Distance(laser.Position(), Self().Position()) * kDelayPerUnit));
        });
    }

    void OnFrame() override {
        CurScale = Lerp(CurScale, kOne, Pace(kSpeed).Share());
        if (Self().LocalScale() != CurScale) Self().SetLocalScale(CurScale);
    }

    // Until what it has given is within a hundredth of the whole swell, measured across all three axes.
    Routine Pulse(float delay) {
        co_await Seconds(delay);
        const Vec3 swell(kSwell);
        for (Vec3 given = kZero; Distance(given, swell) > kEaseTolerance; co_await FrameEnd()) {
            const Vec3 next = Lerp(given, swell, Pace(kSpeed).Share());
            CurScale += next - std::exchange(given, next);
        }
    }

    Vec3 CurScale = kOne;
};

const Registered<FormInterface, FormInterfaceContainer, FormInterface3D, ScaleFormForWideScreen,
                 FormColapseGlow, AfWineMoweInCenter, SetMoweFormAnimator, RegenerateContainer>
    types;

}  // namespace
}  // namespace game
