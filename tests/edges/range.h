#pragma once

// A real level with a few things in a flat form, and an avatar that a test can throw at them.

#include "avatar/input_manager.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "support/stage.h"

namespace test {

using namespace game;

inline constexpr float kCruise = 5.8f, kCrazy = 50;

class Range : public Stage {
public:
    enum Difficulty { kNormal, kHardcore };

    // `form` is the inside of the form's map of children, and `scene` the same for the scene's.
    explicit Range(std::string_view form, std::string_view scene = "", Difficulty difficulty = kNormal) {
        UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::NormalMod, difficulty == kNormal);
        // The form keeps its size under the music's beat, so that what lies on it can be measured.
        Open(format(
            "base: level/base\nchildren: {{{}}}\nset:\n  Shaker/Form: {{rotation: 0, children: {{{}}}}}\n"
            "  Backdrop/Stage/Picture/Beat/PusleGlow.TransformFactor: 0\n",
            scene, form));
        Wait(2);
    }

    Object& Part(std::string_view path) const { return (*this)[format("Shaker/Form/{}", path)]; }
    Vureru& Avatar() const { return Get<Vureru>("Vureru"); }
    bool IsDead() const { return Avatar().BonusGlitch == Vureru::BonusesGlitch::Death; }

    // Launches the avatar, and holds it in a corner until its launch shield is gone.
    void Launch() {
        hand.Swipe(At(0.5, 0.15), At(0.6, 0.15));
        Frames(2);
        Park();
        Wait(0.6f);
    }

    void Park(Vec2 place = {-2.4f, -4.4f}) {
        Avatar().Own<Body>().SetKinematic(true);
        Avatar().Self().SetPosition(Flat(place));
    }

    // Flies the avatar about a unit and a half, then parks it if it lives. True if it did not.
    bool Throw(Vec2 from, Vec2 direction, float speed = kCruise) {
        GameManager::Instance->GlitchSpeed = speed;
        Avatar().Self().SetPosition(Flat(from));
        Avatar().Own<Body>().SetKinematic(false);
        Avatar().Own<Body>().SetVelocity(Flat(direction * speed));
        for (float flown = 0; flown < 1.4f && !IsDead(); flown += speed * Time::Delta()) Frames();
        if (IsDead()) return true;
        Park();
        return false;
    }

    // At a part of the form, from one unit away.
    bool Strike(std::string_view path, Vec2 direction = {0, 1}) {
        return Throw(Vec2(Part(path).Position()) - direction, direction);
    }
};

// One move of two fingers that turn about each other by this many radians.
inline void Twist(float radians) {
    InputManager::InputEventArgs move;
    move.MultiTouch = true;
    move.OldPosition2 = {100, 0, 0};
    move.CurrentPosition2 = Flat(Direction(radians * kDegreesPerRadian) * 100.0f);
    InputManager::InputContinuesEvent.Raise(move);
}

}  // namespace test
