// What cages the core, poses as it, or waits for it to be laid bare.

#include "core/game_manager.h"
#include "form/core_cues.h"
#include "form/motion.h"
#include "form/reactions.h"

namespace game {
namespace {

// Turns events of the avatar and the level, touches and angles into animator states and object
// visibility around the core. CoreLocckedCell keeps one flag for each cause that shields the core
// and opens its cage once none is left; it shares these state numbers with EmptyCoreColider, which
// times its own cage. The touch classes share one handler and differ in the field name they
// publish. CheckFinalCoreLevelAnimations polls its locks each frame, raises FinalHitEvent when
// they are open and waits for a loss before it can do so again.
enum CageState { kShown, kHidden, kFlashed };

// A cage that closes around the core whenever the avatar could not hurt it.
class CoreLocckedCell final : public AnimatorDriver {
public:
    static void Describe(Schema<CoreLocckedCell>& s) {
        s.Inherit<AnimatorDriver>();
        s.Hook("ShowCell", &CoreLocckedCell::ShowCell);
        s.Hook("HideCell", &CoreLocckedCell::HideCell);
        s.Hook("SetAnimaNum", &CoreLocckedCell::SetAnimaNum);
    }

    void ShowCell() { Show(kShown); }
    // Ignored while a cause still holds: if bouncing ends during berserk, IsHeld() stays true and
    // the cage remains closed until berserk ends as well.
    void HideCell() {
        if (!IsHeld()) SetAnimaNum(kHidden);
    }
    void SetAnimaNum(int state) { animator->SetInt(kAnimNum, state); }

private:
    void OnEnable() override {
        HoldFrom(Vureru::StartBouncingEvent, bBouncing);
        ReleaseAt(Vureru::EndBouncingEvent, bBouncing);
        HoldFrom(Vureru::StartBerserkEvent, bBerserk);
        ReleaseAt(Vureru::EndBerserkEvent, bBerserk);
        // Both lists drive the same flag, so a change to a plain look ends the hold that a bonus
        // look began.
        for (auto* event : kBonusLookEvents) HoldFrom(*event, bBonuse);
        for (auto* event : kPlainLookEvents) ReleaseAt(*event, bBonuse);

        // The flash is skipped while the cage is held, since kFlashed would overwrite kShown and
        // the closed cage would lose its state.
        Listen(Vureru::SimpleBitCore, [this] {
            if (!IsHeld()) Show(kFlashed);
        });
        Listen(GameManager::LoseEvent, [this] {
            bBouncing = bBonuse = false;
            SetAnimaNum(kHidden);
        });
        Listen(GameManager::WinEvent, [this] { Self().SetActive(false); });
    }

    // The flag is captured by reference and written long after this call returns, so pass a member
    // and not a local.
    void HoldFrom(Event<Vureru&>& event, bool& cause) {
        Listen(event, [this, &cause] {
            cause = true;
            ShowCell();
        });
    }

    // The flag falls before HideCell() runs, because HideCell() asks IsHeld(); in the other order
    // the cause would block its own release.
    void ReleaseAt(Event<Vureru&>& event, bool& cause) {
        Listen(event, [this, &cause] {
            cause = false;
            HideCell();
        });
    }

    // The object is activated before the number is set, as an animator forgets its number when
    // hidden.
    void Show(CageState state) {
        animator->Self().SetActive(true);
        SetAnimaNum(state);
    }

    bool IsHeld() const { return bBouncing || bBonuse || bBerserk; }

    bool bBouncing = false, bBonuse = false, bBerserk = false;
};

// Brings a core that stood off-centre home at the win.
class SetCoreInCenter final : public Component {
public:
    Ref<Object> CenterForm;
    Vec3 CenterVector = kZero;

    static void Describe(Schema<SetCoreInCenter>& s) {
        s.Field("CenterForm", &SetCoreInCenter::CenterForm).Required();
        s.Field("CenterVector", &SetCoreInCenter::CenterVector);
    }

private:
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] {
            // The new parent is set first, so the move to CenterVector runs under CenterForm from
            // its first step.
            Self().SetParent(CenterForm);
            Start(SettleAt(Self(), CenterVector, 1));
        });
    }
};

// A false core, which shows a cage for a while when touched.
class EmptyCoreColider final : public Component {
public:
    Ref<Animator> Cell;

    static void Describe(Schema<EmptyCoreColider>& s) { s.Field("Cell", &EmptyCoreColider::Cell).Required(); }

private:
    static constexpr float kShownSeconds = 2;

    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { Cell->Self().SetActive(false); });
    }
    // A touch during the wait starts the two seconds afresh: touched at 0 and again at 1.5, the
    // cage hides at 3.5.
    void OnContact(const Contact&) override { Restart(IEOnOffCell, OnOffCell()); }

    Routine OnOffCell() {
        Cell->Self().SetActive(true);
        Cell->SetInt(kAnimNum, kShown);
        co_await Seconds(kShownSeconds);
        // The object stays active, so its animator can still act on the hidden state.
        Cell->SetInt(kAnimNum, kHidden);
    }

    RoutineHandle IEOnOffCell;
};

// Shows an object at a touch, and leaves it to hide itself.
class ShowOnContact : public Component {
public:
    Ref<Object> shown;

private:
    void OnContact(const Contact&) override { shown->SetActive(true); }
};

class CoreActivator : public ShowOnContact {
public:
    static void Describe(Schema<CoreActivator>& s) {
        s.Field("ActivateObject", &CoreActivator::shown).Required();
    }
};

// Adds nothing of its own; inheriting the schema keeps ActivateObject required here too.
class CoreBlack final : public CoreActivator {
public:
    static void Describe(Schema<CoreBlack>& s) { s.Inherit<CoreActivator>(); }
};

class CoreExplodeModule final : public ShowOnContact {
public:
    static void Describe(Schema<CoreExplodeModule>& s) {
        s.Field("Explode", &CoreExplodeModule::shown).Required();
    }
};

// Switches on a discharge once a tumbling form has turned it side-on to the camera.
class CheckAngleGuard10LVL final : public Component {
public:
    Ref<Object> CenterPoint, ElectricPoint, CameraPoint;
    Ref<Object> Electric;

    static void Describe(Schema<CheckAngleGuard10LVL>& s) {
        s.Field("CenterPoint", &CheckAngleGuard10LVL::CenterPoint).Required();
        s.Field("ElectricPoint", &CheckAngleGuard10LVL::ElectricPoint).Required();
        s.Field("CameraPoint", &CheckAngleGuard10LVL::CameraPoint).Required();
        s.Field("Electric", &CheckAngleGuard10LVL::Electric).Required();
    }

private:
    static constexpr float kLeastAngle = 50, kMostAngle = 130;

    void OnFrame() override {
        const Vec3 centre = CenterPoint->Position();
        const float angle = Angle(CameraPoint->Position() - centre, ElectricPoint->Position() - centre);
        // Both limits are excluded: 90 degrees switches the discharge on, 50 or 130 does not.
        // Turning out of the range again does not switch it off here.
        if (angle > kLeastAngle && angle < kMostAngle) Electric->SetActive(true);
    }
};

const Registered<SomeCoreEvent, CheckFinalCoreLevelAnimations, CoreLocckedCell, SetCoreInCenter,
                 EmptyCoreColider, CoreActivator, CoreBlack, CoreExplodeModule, CheckAngleGuard10LVL>
    types;

}  // namespace

void CheckFinalCoreLevelAnimations::Describe(Schema<CheckFinalCoreLevelAnimations>& s) {
    s.Field("Animators", &CheckFinalCoreLevelAnimations::Animators);
    s.Field("formAnimator", &CheckFinalCoreLevelAnimations::formAnimator).Required();
}

void CheckFinalCoreLevelAnimations::OnEnable() {
    // A loss clears the flag and the animator together, so the next attempt can raise the event
    // again.
    Listen(GameManager::LoseEvent, [this] {
        done = false;
        formAnimator->SetBool("DisableForm", false);
    });
    // Hiding has made the animator forget.
    if (done) formAnimator->SetBool("DisableForm", true);
}

void CheckFinalCoreLevelAnimations::OnFrame() {
    // An empty slot counts as a closed lock and holds the event back, while an empty list counts
    // as all open.
    const auto isOpen = [](const Animator* lock) { return lock && lock->GetInt(kAnimNum) == 1; };
    if (done || !std::ranges::all_of(Animators, isOpen)) return;
    // Set here so that later frames return early while the locks stay open.
    done = true;
    FinalHitEvent.Raise();
    formAnimator->SetBool("DisableForm", true);
}

}  // namespace game
