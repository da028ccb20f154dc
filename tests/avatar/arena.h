/*
 * Opens a small scene around the real avatar and gives tests short ways to launch it, read it and
 * reset it between attempts. Block and Zone write obstacles as scene text, which Arena appends to
 * the children of its base scene; Launch then turns world points into a swipe on the screen.
 */
#pragma once

// The real avatar among a few things that a test puts in its way.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "hand/hand.h"
#include "interface/interface_canvas.h"
#include "interface/level/death_panel.h"
#include "support/stage.h"

namespace test {

using namespace game;
using Bonus = Vureru::BonusesGlitch;
using Class = Vureru::ClassesGlitch;
using State = GameManager::GameStates;

inline constexpr float kSpeed = 5.8f;
// Where the arena's usual launch starts: straight up from here misses the core.
inline constexpr Vec2 kStart{1.5f, -3.5f};

// The text in more goes in as further keys, such as "tag: ScreenLaser". The two leading spaces
// make the entry a child, so text written by hand must keep them too.
inline std::string Block(std::string_view name, std::string_view layer, Vec3 at, std::string_view more = "") {
    return format("  {}: {{layer: {}, position: [{}, {}, {}], BoxCollider: 0.3, {}}}\n", name, layer, at.x,
                  at.y, at.z, more);
}

inline std::string Zone(std::string_view name, std::string_view layer, Vec2 at, std::string_view more = "") {
    return format(
        "  {}: {{layer: {}, position: [{}, {}], SphereCollider: {{radius: 0.2, trigger: true}}, {}}}\n", name,
        layer, at.x, at.y, more);
}

class Arena : public Stage {
public:
    explicit Arena(const std::string& children = "") {
        // Spare keeps the children map from being empty when a test adds nothing.
        Open("base: test/arena\nchildren:\n  Spare: {}\n" + children);
        Wait(0.2f);
    }

    GameManager& Hub() const { return *GameManager::Instance; }
    // Looked up at each call, so after a death it can name another avatar. It needs a living hub.
    Vureru& Avatar() const { return *Hub().OriginalGlitch()->Get<Vureru>(); }
    Vec2 Position() const { return Avatar().Self().Position(); }
    Vec2 Velocity() const { return Avatar().Own<Body>().Velocity(); }
    static std::vector<Vureru*> Avatars() { return Object::FindComponents<Vureru>(); }

    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(Flat(point)); }
    void Launch(Vec2 from = kStart, Vec2 direction = {0, 1}) {
        hand.Swipe(OnScreen(from), OnScreen(from + direction));
    }

    // What the interface does between attempts.
    void BringBackPad() {
        Frames(3);
        DeathPanel::DeathPanelDasableEvent.Raise();
        (*this)["Pad"].Reshow();
        Wait(0.2f);
    }

    drive::Hand hand{kFrame, [this] { Frames(); }};
};

}  // namespace test
