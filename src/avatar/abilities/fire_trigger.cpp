/*
 * Burns the modules that enter a fire's trigger, which is either a capsule with a radius set once
 * or a box stretched anew in each frame. Both hand the module to Burn and keep their own count of
 * what they burnt.
 */
#include "avatar/fire_trigger.h"

#include "avatar/stream.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"

namespace game {
namespace {

bool HasWideFire() { return UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::Fire_Radius); }

// The event depends on what Strike returns, but the avatar is charged through FireHit either way.
void Burn(Object& module, Vureru& avatar) {
    if (Strike(module, GameManager::Instance->FireColor)) FireTrigger::ModuleDestroyedEvent.Raise(module);
    avatar.FireHit();
}

// Covers the straight path that the avatar has flown since the super strike launched it.
class BoxFireTrigger final : public Component {
public:
    Ref<Vureru> G;
    float NormalRadius = 0.15f, UpgradedRadius = 0.3f;

    static void Describe(Schema<BoxFireTrigger>& s) {
        s.Needs<BoxCollider>();
        s.Field("G", &BoxFireTrigger::G).Required();
        s.Field("NormalRadius", &BoxFireTrigger::NormalRadius);
        s.Field("UpgradedRadius", &BoxFireTrigger::UpgradedRadius);
    }

private:
    void OnEnable() override {
        // Taken at each enabling, so every launch measures its own path. Stretching at once keeps
        // the box from starting with its previous shape.
        StarPos = G->Self().Position();
        Stretch();
    }

    void OnFrame() override { Stretch(); }

    void Stretch() {
        // A flight from (0, 0) to (3, 4) gives a box 5 long, centred on (1.5, 2). Depth and
        // position in z stay as they were.
        const Vec2 path = Vec2(G->Self().Position()) - StarPos;
        BoxCollider& box = Own<BoxCollider>();
        box.SetSize({Length(path), HasWideFire() ? UpgradedRadius : NormalRadius, box.Size().z});
        Self().SetPosition(Flat(StarPos + path / 2.0f, Self().Position().z));
        Self().SetRotation(AboutZ(HeadingAt(path, kPathDegreesPerRadian)));
    }

    void OnTriggerEnter(Collider& other) override {
        Burn(other.Self(), *G);
        burnt.Add();
        burnt.Report();
    }

    Vec2 StarPos{0};
    Spoils burnt;
};

const Registered<FireTrigger, BoxFireTrigger> types;

}  // namespace

void FireTrigger::Describe(Schema<FireTrigger>& s) {
    s.Needs<CapsuleCollider>();
    s.Field("G", &FireTrigger::G).Required();
    s.Field("NormalRadius", &FireTrigger::NormalRadius);
    s.Field("UpgradedRadius", &FireTrigger::UpgradedRadius);
}

void FireTrigger::OnFirstFrame() {
    // Read once, so a later upgrade leaves this radius alone, while the box looks the upgrade up
    // whenever it stretches.
    Own<CapsuleCollider>().SetRadius(HasWideFire() ? UpgradedRadius : NormalRadius);
}

void FireTrigger::OnTriggerEnter(Collider& other) {
    // Made before Burn, while the strike has not yet touched the module.
    GameManager::Instance->InstanciateFlare(other.Self());
    burnt.Add();
    Burn(other.Self(), *G);
}

}  // namespace game
