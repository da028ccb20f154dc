// Modules that answer a touch by themselves.

#include "form/modules/trick_modules.h"

#include "core/easing.h"
#include "core/game_manager.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

constexpr float kFlashHold = 0.3f;
// The overlay fades faster than the flare, so Fade needs a second loop to finish the flare alone.
constexpr Pace kOverlayFadeSpeed = 4, kFlareFadeSpeed = 2;

// How bright a colour looks.
float Grey(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// The avatar throws itself; the spring only flashes.
class SpringModule final : public FlashingModule {
public:
    static void Describe(Schema<SpringModule>& s) { s.Inherit<FlashingModule>(); }

private:
    void OnContact(const Contact& contact) override {
        if (IsAvatarLike(contact)) Flash();
    }
};

// Passes a lethal discharge that touches it on to its module.
class BoxPurpleElectricDisableOpaqueMesh final : public Component {
public:
    Ref<ElectricDisableModule> electricDisableModule;

    static void Describe(Schema<BoxPurpleElectricDisableOpaqueMesh>& s) {
        s.Field("electricDisableModule", &BoxPurpleElectricDisableOpaqueMesh::electricDisableModule)
            .Required();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        // Only the lethal layer counts; whatever else enters leaves the module closed.
        if (other.Self().Layer() == Layers::kLethal) electricDisableModule->ElectroHit();
    }
};

// Crackles at a touch, to say what would open it.
class BoxPurpleElectroDisable final : public Component {
public:
    Ref<PlaySound> playSound;
    Ref<Object> MeshExplodeElectro;

    static void Describe(Schema<BoxPurpleElectroDisable>& s) {
        s.Field("playSound", &BoxPurpleElectroDisable::playSound).Required();
        s.Field("MeshExplodeElectro", &BoxPurpleElectroDisable::MeshExplodeElectro).Required();
    }

private:
    void OnContact(const Contact&) override {
        playSound->PlaySoundNimber(0);
        // The mesh is only switched on here, at any contact. This class does not switch it off
        // again.
        MeshExplodeElectro->SetActive(true);
    }
};

// Breakable while cool and lethal while hot. Its animation says when the change has come.
class RedHotModule final : public AnimatorDriver {
public:
    bool RedHot = false;

    static void Describe(Schema<RedHotModule>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("RedHot", &RedHotModule::RedHot);
        // RedHot itself only steers the animation. The layer, which decides whether a touch kills,
        // changes when the animation calls one of these hooks.
        s.Hook("SetRegularLayer", [](RedHotModule& self) { self.Self().SetLayer(Layers::kRegular); });
        s.Hook("SetKillingLayer", [](RedHotModule& self) { self.Self().SetLayer(Layers::kLethal); });
    }

private:
    void OnFirstFrame() override { StartRedHot = RedHot; }
    // The first time there is no stored value yet, so the level's setting stands. Later it is
    // restored: a module that began cool and was hidden while hot comes back cool.
    void OnEnable() override { RedHot = StartRedHot.value_or(RedHot); }
    // Every frame, since hiding makes the animator forget.
    void OnFrame() override { animator->SetBool("RedHot", RedHot); }

    std::optional<bool> StartRedHot;
};

// Its animator sleeps until the first touch.
class WakeOnContact : public AnimatorDriver {
    void OnContact(const Contact&) override { animator->SetEnabled(true); }
};

class PyramidLightBlueDestroyByLaser final : public WakeOnContact {
public:
    static void Describe(Schema<PyramidLightBlueDestroyByLaser>& s) { s.Inherit<AnimatorDriver>(); }
};

class BoxBlueSword final : public WakeOnContact {
public:
    static void Describe(Schema<BoxBlueSword>& s) { s.Inherit<AnimatorDriver>(); }
};

// Once woken, it skips its waking when it is shown again.
class SwitchedBlackHole final : public WakeOnContact {
public:
    static void Describe(Schema<SwitchedBlackHole>& s) { s.Inherit<AnimatorDriver>(); }

private:
    void OnEnable() override {
        // The enabled animator is the record of an earlier touch, so a hole not yet woken keeps
        // its full waking.
        if (animator->IsEnabled()) animator->SetBool("StartInitiolize", true);
    }
};

const Registered<ChangeModuleMesh, ExplodingModule, IndestructibleLaserModule, ElectricDisableModule,
                 SpringModule, BoxPurpleElectricDisableOpaqueMesh, BoxPurpleElectroDisable, RedHotModule,
                 PyramidLightBlueDestroyByLaser, BoxBlueSword, SwitchedBlackHole, AimsPortalIn>
    types;

}  // namespace

void AimsPortalIn::Describe(Schema<AimsPortalIn>& s) {
    s.Field("OutTransform", &AimsPortalIn::OutTransform).Required();
}

void AimsPortalIn::OnTriggerEnter(Collider& other) {
    // The collider belongs to a child of the traveller, so the parent is moved and takes the whole
    // object along.
    Object* traveller = other.Self().Parent();
    if (!traveller) return Log("{} has no parent for {} to move", other.Self().Path(), Self().Path());
    // Only x and y come from the exit, and the traveller keeps its depth. With the exit at (4, 7,
    // 2) and the traveller at depth -1, it lands at (4, 7, -1).
    traveller->SetPosition(Flat(OutTransform->Position(), traveller->Position().z));
}

void ChangeModuleMesh::Describe(Schema<ChangeModuleMesh>& s) {
    s.Needs<MeshRenderer>();
    s.Field("ChangeMesh", &ChangeModuleMesh::ChangeMesh).Required();
    s.Field("Delay", &ChangeModuleMesh::Delay);
    s.Field("Pause", &ChangeModuleMesh::Pause);
    s.Field("WhenCollided", &ChangeModuleMesh::WhenCollided);
    s.Field("animator", &ChangeModuleMesh::animator);
    s.Hook("Chage", &ChangeModuleMesh::Chage);
}

void ChangeModuleMesh::OnEnable() {
    // Remembered once only. If the object were hidden in mid-swap, reading the mesh again would
    // take the changed one for the original.
    if (!StartMesh) StartMesh = Own<MeshRenderer>().mesh;
    // Hiding can cut Swap off before it restores the mesh, so that is made good here.
    Own<MeshRenderer>().mesh = StartMesh;
}

void ChangeModuleMesh::OnContact(const Contact&) {
    if (WhenCollided) Chage();
}

void ChangeModuleMesh::Chage() {
    // A second call starts the wait over. If the other mesh is already on, it stays on through the
    // new Delay and Pause.
    Restart(IEnumeratorChageMesh, Swap());
    if (animator) animator->SetEnabled(true);
}

Routine ChangeModuleMesh::Swap() {
    co_await Seconds(Delay);
    Own<MeshRenderer>().mesh = ChangeMesh;
    co_await Seconds(Pause);
    Own<MeshRenderer>().mesh = StartMesh;
}

void ExplodingModule::Describe(Schema<ExplodingModule>& s) {
    s.Inherit<AnimatorDriver>();
    // These hooks raise the static events at a moment the animation chooses. Contact itself only
    // starts the animation.
    s.Hook("Explode", ExplodeEvent);
    s.Hook("ElectroExplode", ElectroExplodeEvent);
    s.Hook("SelfExplodeMesh", [](ExplodingModule& self) {
        if (GameManager* hub = GameManager::Instance) hub->InstanciateExplode(&self.Self(), hub->FireColor);
    });
}

void ExplodingModule::OnEnable() {
    // After a loss the module is hidden even if its explosion had not finished.
    Listen(GameManager::LoseEvent, [this] { Self().SetActive(false); });
}

void ExplodingModule::OnContact(const Contact&) { animator->SetBool("Explode", true); }

void IndestructibleLaserModule::Describe(Schema<IndestructibleLaserModule>& s) {
    s.Inherit<AnimatorDriver>();
}

void IndestructibleLaserModule::OnContact(const Contact&) {
    // The event carries the module's object, so that a listener can tell which one was hit.
    HitedEvent.Raise(Self());
    animator->SetBool("Hited", true);
}

void ElectricDisableModule::Describe(Schema<ElectricDisableModule>& s) {
    s.Field("opaqueMesh", &ElectricDisableModule::opaqueMesh).Required();
    s.Field("transparentMesh", &ElectricDisableModule::transparentMesh).Required();
    s.Field("Delay", &ElectricDisableModule::Delay);
    s.Hook("ElectroHit", &ElectricDisableModule::ElectroHit);
}

void ElectricDisableModule::OnEnable() {
    // Winning and losing both close the module at once, without waiting for Delay to run out.
    Listen(GameManager::WinEvent, &ElectricDisableModule::StopElectricDisable);
    Listen(GameManager::LoseEvent, &ElectricDisableModule::StopElectricDisable);
    // Hidden while open, it would otherwise never close.
    if (transparentMesh->IsOwnActive()) ElectroHit();
}

// A new hit restarts the full delay: with a Delay of 3 and hits at 0 and 2 seconds, the module
// closes at 5.
void ElectricDisableModule::ElectroHit() { Restart(IEElectricDisable, ElectricDisable()); }

void ElectricDisableModule::StopElectricDisable() {
    // The routine has to stop too, or it would still run to its end after the module was closed.
    Stop(IEElectricDisable);
    SetOpaque(true);
}

Routine ElectricDisableModule::ElectricDisable() {
    SetOpaque(false);
    co_await Seconds(Delay);
    SetOpaque(true);
}

void ElectricDisableModule::SetOpaque(bool opaque) {
    // Exactly one mesh is active after this call. OnEnable relies on that, reading the transparent
    // mesh as the sign that the module was open.
    opaqueMesh->SetActive(opaque);
    transparentMesh->SetActive(!opaque);
}

void FlashingModule::Describe(Schema<FlashingModule>& s) {
    s.Field("FadeMesh", &FlashingModule::FadeMesh).Required();
    s.Field("LensFlare", &FlashingModule::LensFlare).Required();
}

void FlashingModule::Unlight() {
    // Only the alpha is cleared, so the overlay keeps its tint for the next flash.
    FadeMesh->color.a = 0;
    LensFlare->SetEnabled(false);
}

Routine FlashingModule::Fade() {
    FadeMesh->color.a = 1;
    // The last fade left the flare almost black, so its colour has to be restored before it is
    // lit.
    LensFlare->color = StartLensFlareColor;
    LensFlare->SetEnabled(true);
    co_await Seconds(kFlashHold);
    // The glow darkens with the overlay, and on alone once the overlay has all but gone.
    const auto darken = [this] {
        LensFlare->color = Lerp(LensFlare->color, kBlack, kFlareFadeSpeed.Share());
    };
    // Each frame takes a share of what is left, so the alpha nears 0 without reaching it, and the
    // loop needs a tolerance. At a share of 0.1 it goes 1, 0.9, 0.81.
    for (; FadeMesh->color.a > kEaseTolerance; co_await FrameEnd()) {
        darken();
        FadeMesh->color.a = Lerp(FadeMesh->color.a, 0, kOverlayFadeSpeed.Share());
    }
    // Brightness is measured rather than one channel, since a flare of any colour must count as
    // dark only when all of it is.
    for (; Grey(LensFlare->color) > kEaseTolerance; co_await FrameEnd()) darken();
    // The remaining trace of light is cut off here, and the flare stays disabled until the next
    // flash.
    LensFlare->SetEnabled(false);
}

}  // namespace game
