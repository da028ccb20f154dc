// Cells that trap the avatar or shut it out, and the shields that rise against it.

#include "core/game_manager.h"
#include "form/modules/trick_modules.h"
#include "form/motion.h"

namespace game {
namespace {

// Sets animator flags on cells and shields when something touches them, enters them or changes the
// level's state. Cells open to an ability, to a trigger or to CellExplode's own count of entries,
// and CellOffTrigger reaches that last one through Off(). ShowShield combines the avatar's
// presence with whether a run is on, and re-checks presence when the run begins. Classes that
// drive an animator by name mostly declare the parameters they need in Validate().
constexpr std::string_view kHide = "Hide";

// Without a GameManager instance the answer is false for every state.
bool LevelIs(GameManager::GameStates state) {
    return GameManager::Instance && GameManager::Instance->GetGameState() == state;
}

// Opens a cell when something enters.
class CellOffTrigger final : public Component {
public:
    Ref<CellExplode> cellExplode;

    static void Describe(Schema<CellOffTrigger>& s) {
        s.Field("cellExplode", &CellOffTrigger::cellExplode).Required();
    }

private:
    void OnTriggerEnter(Collider&) override { cellExplode->Off(); }
};

// Keeps a cell from closing on the avatar. It looks for the avatar's going in the frame's own step, not the
// late one, so that its animation hears of it in the same frame.
class CellModuleContainer final : public AnimatorDriver {
public:
    static void Describe(Schema<CellModuleContainer>& s) { s.Inherit<AnimatorDriver>(); }

private:
    static constexpr std::string_view kActive = "Active";

    void Validate() override { NeedParameters({kActive}); }
    // The presence lives on what the step, stay and enter handlers feed it. There is no exit
    // handler; OnFrame() asks JustLeft() instead.
    void OnStep() override { presence.Step(); }
    void OnTriggerStay(Collider&) override { presence.Stay(); }
    void OnTriggerEnter(Collider&) override {
        if (presence.Enter()) animator->SetBool(kActive, false);
    }
    void OnFrame() override {
        if (presence.JustLeft()) animator->SetBool(kActive, true);
    }

    TriggerPresence presence;
};

// Leaves a cell in the world wherever it is touched.
class CellModule final : public Component {
public:
    Ref<Object> InstanceCell;

    static void Describe(Schema<CellModule>& s) {
        s.Field("InstanceCell", &CellModule::InstanceCell).Required();
    }

private:
    void OnContact(const Contact&) override {
        // Each contact leaves one more copy, upright whatever the rotation of this object. The
        // copy is activated explicitly, so the template itself may be kept inactive.
        InstanceCell->Copy(Self().Position(), kNoRotation).SetActive(true);
    }
};

// A cell that information opens.
class ModuleCell final : public AnimatorDriver {
public:
    static void Describe(Schema<ModuleCell>& s) { s.Inherit<AnimatorDriver>(); }

private:
    void Validate() override { NeedParameters({kHide}); }
    void OnContact(const Contact& contact) override {
        if (Carries(contact, Vureru::BonusesGlitch::Information)) animator->SetBool(kHide, true);
    }
};

// A cell that fire opens, as does an avatar that finds its trigger once the cell has settled.
class ModuleCellExplode final : public AnimatorDriver {
public:
    static void Describe(Schema<ModuleCellExplode>& s) { s.Inherit<AnimatorDriver>(); }

private:
    // Until this has run out for the first time, entering does nothing: an entry after 0.05
    // seconds is ignored, one after 0.2 opens the cell. Fire does not wait for it.
    static constexpr float kSettleSeconds = 0.1f;

    void Validate() override { NeedParameters({kHide}); }
    void OnEnable() override { Restart(IECanHide, Settle()); }
    // Stops a wait that is still running, so it cannot finish while the cell is off.
    void OnDisable() override { Stop(IECanHide); }

    void OnContact(const Contact& contact) override {
        if (Carries(contact, Vureru::BonusesGlitch::Fire)) animator->SetBool(kHide, true);
    }
    void OnTriggerEnter(Collider& other) override {
        if (bCanHide && other.Self().Name() == "Capsule") animator->SetBool(kHide, true);
    }

    Routine Settle() {
        co_await Seconds(kSettleSeconds);
        bCanHide = true;
    }

    bool bCanHide = false;
    RoutineHandle IECanHide;
};

// A lethal cell that another animation switches through bOn.
class KillCell final : public AnimatorDriver {
public:
    // Written from outside without a call to this class, which is why OnFrame() has to watch it.
    bool bOn = false;

    static void Describe(Schema<KillCell>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("bOn", &KillCell::bOn);
    }

private:
    static constexpr std::string_view kOn = "On";

    void Validate() override { NeedParameters({kOn}); }
    void OnEnable() override { animator->SetBool(kOn, bOn); }
    void OnFrame() override {
        // The exchange stores the new value and returns the old, so the animator is written only
        // on a change. OnEnable() leaves prevbOn alone, so a cell enabled with bOn true for the
        // first time writes the same value twice.
        if (std::exchange(prevbOn, bOn) != bOn) animator->SetBool(kOn, bOn);
    }

    bool prevbOn = false;
};

// A shield that one ability brings down.
class SphereShieldCollider final : public AnimatorDriver {
public:
    Vureru::BonusesGlitch bonusesGlitch = Vureru::BonusesGlitch::Non;

    static void Describe(Schema<SphereShieldCollider>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("bonusesGlitch", &SphereShieldCollider::bonusesGlitch);
    }

private:
    static constexpr std::string_view kDisable = "Disable";

    void Validate() override { NeedParameters({kDisable}); }
    void OnContact(const Contact& contact) override {
        if (Carries(contact, bonusesGlitch)) animator->SetBool(kDisable, true);
    }
};

// Raises that shield again after a loss.
class SphereShieldContainer final : public Component {
public:
    Ref<Object> sphereShieldCollider;

    static void Describe(Schema<SphereShieldContainer>& s) {
        s.Field("sphereShieldCollider", &SphereShieldContainer::sphereShieldCollider).Required();
    }

private:
    void OnEnable() override {
        Listen(GameManager::LoseEvent, [this] { sphereShieldCollider->SetActive(true); });
    }
};

// Raises a shield while a flying avatar is near.
class ShowShield final : public PresenceTrigger<AnimatorDriver> {
public:
    Ref<Object> ShowShield_;

    static void Describe(Schema<ShowShield>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("ShowShield_", &ShowShield::ShowShield_).Required();
    }

private:
    // Numbering starts at 1, so kUp is 2; the animator's transitions must use the same numbers.
    enum ShieldState { kDown = 1, kUp };
    static constexpr std::string_view kState = "ShieldState";

    void Validate() override { NeedParameters({kState}); }
    void OnEnable() override {
        Listen(GameManager::RunEvent, &ShowShield::Arm);
        Listen(GameManager::LoseEvent, &ShowShield::Disarm);
    }

    void OnFirstFrame() override {
        // If the run is already on, RunEvent has passed and would not arm the shield, so it is
        // armed here.
        if (LevelIs(GameManager::GameStates::Run)) return Arm();
        Disarm();
        // Hidden outright only at the start; later the shield is lowered through its animator.
        ShowShield_->SetActive(false);
    }

    void OnOccupied() override {
        // An entry before the run is not lost, because Arm() looks at the presence again.
        if (!canShow) return;
        ShowShield_->SetActive(true);
        animator->SetInt(kState, kUp);
    }
    // The object stays active so that the lowering can be seen.
    void OnVacated() override { animator->SetInt(kState, kDown); }

    // Covers an avatar that was already inside when the run began, for which no new entry would
    // come.
    void Arm() {
        canShow = true;
        if (presence.IsEntered()) OnOccupied();
    }

    // Lowers the shield even with the avatar still inside. The presence is not cleared, so the
    // next Arm() raises the shield again if the avatar has stayed.
    void Disarm() {
        canShow = false;
        OnVacated();
    }

    bool canShow = false;
};

// Makes a shield give way a little when struck.
class ShakeShield final : public Component {
public:
    Ref<Object> transform_;
    Vec3 startVector = kZero;
    Vec3 shakeVector{0, -0.8f, 0};

    static void Describe(Schema<ShakeShield>& s) {
        s.Field("transform_", &ShakeShield::transform_).Required();
        s.Field("startVector", &ShakeShield::startVector);
        s.Field("shakeVector", &ShakeShield::shakeVector);
    }

private:
    static constexpr float kSpeed = 7;
    // The way out ends this far from its target: with the default shakeVector the shield turns
    // back at about -0.6 instead of -0.8.
    static constexpr float kFarEnough = 0.2f;

    // A new strike replaces the running shake and starts from where the shield then stands, as
    // Shake() does not reset the position first.
    void OnContact(const Contact&) override { Restart(IEnumeratorShake, Shake()); }

    Routine Shake() {
        co_await DriftToLocal(transform_, shakeVector, kSpeed, Ends::Within(kFarEnough));
        co_await SettleAt(transform_, startVector, kSpeed);
    }

    RoutineHandle IEnumeratorShake;
};

const Registered<CellExplode, CellOffTrigger, CellModuleContainer, CellModule, ModuleCell, ModuleCellExplode,
                 KillCell, SphereShieldCollider, SphereShieldContainer, ShowShield, ShakeShield>
    types;

}  // namespace

void CellExplode::Describe(Schema<CellExplode>& s) {
    s.Inherit<AnimatorDriver>();
    s.Hook("Off", &CellExplode::Off);
    // These two hooks decide whether Off() has any effect, so an animation can keep the cell shut
    // for a while.
    s.Hook("CanOff", [](CellExplode& self) { self.bCanOff = true; });
    s.Hook("CantOff", [](CellExplode& self) { self.bCanOff = false; });
    s.Hook("SetZeroGlitchCount", [](CellExplode& self) { self.GlitchCount = 0; });
}

void CellExplode::Validate() { NeedParameters({kStart, kReload}); }

void CellExplode::OnEnable() { animator->SetBool(kStart, false); }

// It holds one avatar only: a second one overloads it.
void CellExplode::OnTriggerEnter(Collider&) {
    // The count rises before the test. The first entry makes it 1 and starts the cell; a second
    // makes it 2, clears kReload and sets the count to 0, so a third counts as a first again.
    // During Lounch even a first entry takes the other branch.
    if (++GlitchCount <= 1 && !LevelIs(GameManager::GameStates::Lounch)) {
        animator->SetBool(kStart, true);
    } else {
        animator->SetBool(kReload, false);
        GlitchCount = 0;
    }
}

// A refused call is dropped, not kept for later. GlitchCount is left as it is; the
// SetZeroGlitchCount hook clears it.
void CellExplode::Off() {
    if (bCanOff) animator->SetBool(kStart, false);
}

}  // namespace game
