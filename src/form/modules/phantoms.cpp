// Modules that are not what they seem, and change as the avatar comes near.

#include "form/modules/phantoms.h"

#include "core/game_manager.h"
#include "form/motion.h"

namespace game {
namespace {

// Shrinks out of the avatar's way.
class FakeModule final : public Phantom {
public:
    static void Describe(Schema<FakeModule>& s) { s.Inherit<Phantom>(); }

private:
    // Ends any regrowth under way. Otherwise it would enlarge the module each frame while
    // OnTriggerStay shrinks it.
    void OnOccupied() override { Stop(IEnumeratorReturnScale); }
    void OnVacated() override { Restart(IEnumeratorReturnScale, SettleScale(Module, kOne, Speed)); }

    void OnTriggerStay(Collider& other) override {
        // This override does the staying mark itself, so the presence is kept up while the avatar
        // remains inside.
        presence.Stay();
        const float distance = Distance(Vec2(other.Self().Position()), Vec2(Self().Position()));
        // The scale is the avatar's distance as a share of the trigger's radius, the same on each
        // axis. With a radius of 2 and the avatar 1 away, the module shrinks to 0.5.
        const Vec3 scale(distance / Own<SphereCollider>().Radius());
        // Only a smaller scale is taken. An avatar moving outwards but still inside leaves the
        // module small, and growth waits for OnVacated.
        if (Length(scale) < Length(Module->LocalScale())) Module->SetLocalScale(scale);
    }
};

// See-through while the avatar is near, or anywhere while it is crazy.
class TransparentModule final : public PresenceTrigger<> {
public:
    Ref<Object> opaqueMesh, transparentMesh;

    static void Describe(Schema<TransparentModule>& s) {
        s.Field("opaqueMesh", &TransparentModule::opaqueMesh).Required();
        s.Field("transparentMesh", &TransparentModule::transparentMesh).Required();
    }

private:
    void OnEnable() override {
        Listen(GameManager::LoseEvent, [this] {
            Reset();
            CrazyGlithes.clear();
        });
        Listen(GameManager::WinEvent, [this] {
            // Once this flag is set, SetOpaque hides both meshes whichever value it is given, so a
            // later Reset does not bring the module back.
            gameStateWin = true;
            SetOpaque(false);
        });
        // Avatars announce themselves again and again during a clone wave.
        Listen(Vureru::EnabledCrazyGlitchEvent, [this](Vureru& avatar) {
            // Dropping the old entry first keeps one entry per avatar, however often it announces
            // itself.
            Forget(avatar);
            CrazyGlithes.emplace_back(avatar);
            SetOpaque(false);
        });
        Listen(Vureru::DisaledCrazyGlitchEvent, [this](Vureru& avatar) {
            Forget(avatar);
            SetOpaque(true);
        });
        Reset();
    }

    void OnTriggerEnter(Collider& other) override {
        // While an avatar is crazy the module is already see-through, so entries are ignored, as
        // they are outside a running game.
        if (IsWatching()) PresenceTrigger::OnTriggerEnter(other);
    }
    void OnLateFrame() override {
        if (IsWatching()) PresenceTrigger::OnLateFrame();
    }
    void OnOccupied() override { SetOpaque(false); }
    void OnVacated() override { SetOpaque(true); }

    bool IsWatching() const {
        // Entries that have become null are passed over, so an avatar that vanished without its
        // closing event does not block the trigger for good.
        return GameManager::Instance &&
               GameManager::Instance->GetGameState() == GameManager::GameStates::Run &&
               std::ranges::none_of(CrazyGlithes, [](const Vureru* avatar) { return avatar != nullptr; });
    }

    void Forget(const Vureru& avatar) {
        std::erase_if(CrazyGlithes, [&](const Vureru* known) { return known == &avatar; });
    }

    void Reset() {
        // Clearing the presence does not call OnVacated, so the opaque mesh is put back by hand.
        presence = {};
        SetOpaque(true);
    }

    void SetOpaque(bool opaque) {
        opaqueMesh->SetActive(opaque && !gameStateWin);
        transparentMesh->SetActive(!opaque && !gameStateWin);
    }

    std::vector<Ref<Vureru>> CrazyGlithes;
    bool gameStateWin = false;
};

const Registered<FakeModule, AppearingModule, TransparentModule> types;

}  // namespace

void AppearingModule::OnEnable() {
    // The module is hidden only if nobody is inside, so one already showing for a present avatar
    // stays visible.
    if (!presence.IsEntered()) Module->SetActive(false);
}

void AppearingModule::OnOccupied() {
    // A pending Vanish has to stop first, or it would go on shrinking the module and then switch
    // it off in front of the avatar.
    Stop(IEnumeratorReturnScale);
    Module->SetLocalScale(kOne);
    Module->SetActive(true);
}

Routine AppearingModule::Vanish() {
    // The module is switched off only after it has shrunk. An avatar returning before then cancels
    // both steps through the shared handle.
    co_await SettleScale(Module, kZero, Speed);
    Module->SetActive(false);
}

}  // namespace game
