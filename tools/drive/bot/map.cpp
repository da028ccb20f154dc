/*
 * Works towards the last unlocked button on the map strip, one gesture for each Act. Act lets the
 * map settle, asks FurthestOpen for the goal, then taps it or swipes nearer; after a swipe, a
 * later Act measures the distance afresh.
 */
#include "drive/bot/bot.h"
#include "interface/map/map_level_button.h"
#include "interface/map/map_strip.h"

namespace drive {
namespace {

using game::MapLevelButton;

// Swipes along the map to the furthest point that is open, and taps it.
class MapTactic final : public Tactic {
public:
    using Tactic::Tactic;

    bool Act() override {
        if (!strip_) return false;
        hand_.LiftAll();
        session_.Wait(kLookSeconds);
        const MapLevelButton* goal = FurthestOpen();
        if (!goal) return false;

        // Distance is counted in reaches from the middle of the screen. On a screen 1000 wide a
        // reach is 400, so a button at x 1300 is 2 reaches away and the finger drags from 500 to
        // 100. From 100 to 900 the button is tapped.
        const Vec2 there = Camera::Main()->WorldToScreen(goal->Self().Position());
        const Vec2 middle(Screen::Size().x / 2, there.y);
        const Vec2 reach(Screen::Size().x * kReach, 0);
        const float away = (there.x - middle.x) / reach.x;
        if (std::abs(away) <= 1)
            hand_.Tap(there);
        else
            hand_.Swipe(middle, middle - reach * Sign(away), std::abs(away) > kFar ? 0 : kGentleSeconds);
        return true;
    }

private:
    static constexpr float kLookSeconds = 0.6f;
    static constexpr float kReach = 0.4f;  // of the screen's width
    static constexpr float kFar = 12;      // reaches; a fling would overshoot anything nearer
    static constexpr float kGentleSeconds = 0.4f;

    const MapLevelButton* FurthestOpen() const {
        const MapLevelButton* furthest = nullptr;
        if (!strip_) return furthest;
        for (const MapLevelButton* point : strip_->Self().GetAllInChildren<MapLevelButton>()) {
            // Later buttons replace earlier ones, so the order of the children decides which is
            // furthest.
            if (!point->GetLocked()) furthest = point;
        }
        return furthest;
    }

    Ref<game::ConteinerLevelButtons> strip_ = Object::FindComponent<game::ConteinerLevelButtons>();
};

}  // namespace

std::unique_ptr<Tactic> MakeMapTactic(Session& session) { return std::make_unique<MapTactic>(session); }

}  // namespace drive
