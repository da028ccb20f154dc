/*
 * Plays two kinds of boss fight, one by tapping step buttons around a ring, the other by dragging
 * a finger in circles. Each call of Act measures the dangers afresh, passes them through a
 * reaction delay, scores the places the avatar could move to, and then either moves or fires
 * through the button in the centre. No route is kept between calls, so a long move is made in
 * small pieces and planned again after each. Positions are taken relative to the origin, where
 * shots are aimed.
 */
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"
#include "bossfight/ring/ring_movement.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "drive/bot/bot.h"
#include "drive/bot/threats.h"

namespace drive {
namespace {

using namespace game;

// Between a tap and the next thing that the bot looks at.
constexpr float kTapPause = 0.25f;
// Nearer than this to something live, the avatar may touch it.
constexpr float kTouching = 0.25f;

bool CanTap(std::string_view path) {
    const Object* object = FindObject(path);
    return object && ObstacleTo(*object).empty();
}

// A fight's buttons may vanish while the finger is on its way, and a miss is no failure.
void Touch(Hand& hand, std::string_view path) {
    // The test comes first because RequireObject and the dereference both count on the button
    // being there.
    if (CanTap(path)) hand.Tap(*ScreenCentre(RequireObject(path)));
}

// Nobody dodges in the very frame in which a warning appears.
class Reflex {
public:
    explicit Reflex(float seconds) : seconds_(seconds) {}

    // Calm calls keep resetting the clock, so the result turns true only once a threat has lasted
    // the whole delay. With a delay of 0.2, a threat last absent at 10.0 is noticed from 10.2 on.
    // It has to be asked on calm calls too, or the clock goes stale.
    bool HasNoticed(bool threatened) {
        if (!threatened) calmAt_ = Time::UnscaledNow();
        return Time::UnscaledNow() - calmAt_ >= seconds_;
    }

private:
    float seconds_;
    float calmAt_ = 0;
};

// Steps to the nearest station that is safe and has a clear shot, and shoots from there.
class RingFightTactic final : public Tactic {
public:
    using Tactic::Tactic;

    bool Act() override {
        const BF_GlitchManager* ring = BF_GlitchManager::Instance;
        const BF_Glitch* avatar = Object::FindComponent<BF_Glitch>();
        if (!ring || !avatar) return false;
        if (!CanTap("InCenterButton")) return FollowLesson();
        if (radius_ == 0) radius_ = Length(avatar->Self().LocalPosition());

        const Threats threats;
        const Vec2 here = Station(*ring, 0);
        const bool threatened = threats.FromAny(here) < kTouching;
        const bool noticed = reflex_.HasNoticed(threatened);
        // Until the threat is noticed the bot does nothing at all, not even shoot.
        if (threatened && !noticed) return false;

        // Only the sign of the move counts here: a best move of -3 gives one clockwise tap, and
        // the next call plans anew.
        if (const int steps = BestMove(*ring, threats); steps != 0) {
            if (ring->CanStep()) Touch(hand_, steps > 0 ? "Counterclockwise/Button" : "Clockwise/Button");
        } else if (avatar->CanShoot() && HasClearShot(here)) {
            // The flag is cleared only when no threat is about, since the exchange is skipped
            // otherwise, so a full meter waits for a calm moment. The long press blocks the bot
            // for its whole length and leaves no chance to dodge.
            const bool calm = threats.FromAny(here) == kInfinity;
            calm&& std::exchange(meterIsFull_, false) ? ShootSuper() : Touch(hand_, "InCenterButton");
        }
        return true;
    }

private:
    static constexpr float kSuperHold = 0.7f;
    // In steps.
    static constexpr float kCostOfDanger = 100, kCostOfNoShot = 2.5f;

    void ShootSuper() {
        // Relies on Act having found the button tappable just before.
        hand_.Down(*ScreenCentre(RequireObject("InCenterButton")));
        session_.Wait(kSuperHold);
        hand_.Up();
    }

    bool FollowLesson() {
        if (!Object::FindByName("Lesson")) return false;
        for (const std::string_view button : {"Counterclockwise/Button", "Clockwise/Button"}) {
            if (!CanTap(button)) continue;
            hand_.Tap(*ScreenCentre(RequireObject(button)));
            session_.Wait(kTapPause);
            return true;
        }
        return false;
    }

    // So many steps counter-clockwise from the avatar's. The first station is at the bottom.
    Vec2 Station(const BF_GlitchManager& ring, int steps) const {
        return Direction(ring.GetRotate() - 90 + static_cast<float>(steps) * BF_GlitchManager::kStepAngle) *
               radius_;
    }

    static bool HasClearShot(Vec2 from) {
        // A ray that hits nothing counts as no shot.
        const auto hit = Physics::Raycast({Flat(from), Flat(-from)});
        return hit && hit->object->Layer() == Layers::kCore;
    }

    // Costs are counted in steps. Staying put without a shot costs 2.5, so a safe station with a
    // clear shot two steps away wins at 2, while one three steps away loses at 3. On equal costs
    // the earlier find stays, which favours counter-clockwise.
    int BestMove(const BF_GlitchManager& ring, const Threats& threats) const {
        int best = 0;
        float bestCost = kInfinity;
        for (const int way : {1, -1}) {
            for (int count = 0; count < BF_GlitchManager::kStations; ++count) {
                const Vec2 station = Station(ring, way * count);
                // The avatar would have to pass through this station, so nothing beyond it can be
                // reached this way. The station it already stands on is exempt. Threats that are
                // not live don't bar the way, they only make stopping there dear.
                if (count > 0 && threats.FromLive(station) < kTouching) break;
                const float cost = static_cast<float>(count) + (HasClearShot(station) ? 0 : kCostOfNoShot) +
                                   (threats.FromAny(station) < kTouching ? kCostOfDanger : 0);
                if (cost < bestCost) std::tie(best, bestCost) = std::pair(way * count, cost);
            }
        }
        return best;
    }

    Reflex reflex_{session_.GetOptions().reaction};
    float radius_ = 0;
    bool meterIsFull_ = false;
    // The handler writes through this, so the connection must not outlive the tactic.
    Connection watch_ =
        BossFightManager::AvailableSuperInCenterEvent.Connect([this] { meterIsFull_ = true; });
};

// Keeps a finger circling to wherever there is most room, and shoots when the way in is clear.
class SwipeFightTactic final : public Tactic {
public:
    using Tactic::Tactic;

    bool Act() override {
        const auto* orbit = Object::FindComponent<GlitchBossFight>();
        const auto* avatar = Object::FindComponent<Glitch_GlitchBossFight>();
        if (!orbit || !avatar) return false;
        if (Object::FindByName("SwipeTip")) return Begin();
        if (avatar->Self().Parent() != &orbit->Self()) return false;

        const Vec2 here = avatar->Self().Position();
        const Threats threats;
        const bool cramped = threats.FromAny(here) < kRoomEnough;
        if (reflex_.HasNoticed(cramped)) {
            if (const float turn = BestTurn(threats, here); turn != 0) return Circle(turn);
        }
        if (!IsWayInClear(threats, here) || !CanTap("InCenterButton")) return false;
        // Circling leaves a finger down between calls, and it has to come up before the tap.
        hand_.LiftAll();
        Touch(hand_, "InCenterButton");
        return true;
    }

private:
    static constexpr float kRoomEnough = 0.9f;
    static constexpr float kLookStep = 4, kFastestTurn = 5;  // degrees, and degrees a frame
    static constexpr float kCostPerDegree = 0.002f;

    bool Begin() {
        hand_.LiftAll();
        hand_.Tap(Screen::Size() / 2.0f);
        session_.Wait(kTapPause);
        return true;
    }

    static bool IsWayInClear(const Threats& threats, Vec2 from) {
        // Samples the line to the centre, from a little outside the orbit inwards: at a radius of
        // 4, the distances are 5, 4, 3, 2 and 1.2.
        return std::ranges::all_of(std::array{1.25f, 1.0f, 0.75f, 0.5f, 0.3f},
                                   [&](float share) { return threats.FromAny(from * share) > kTouching; });
    }

    static float BestTurn(const Threats& threats, Vec2 here) {
        const auto at = [here](float turn) { return Direction(Heading(here) + turn) * Length(here); };
        // An avatar already nearer than kTouching to something live may pass others just as near.
        // With the fixed limit the search would end where it began.
        const float tightest = std::min(kTouching, threats.FromLive(here));
        float best = 0;
        float bestRoom = -kInfinity;
        for (const float way : {1.0f, -1.0f}) {
            for (float turn = 0; turn < 360 && threats.FromLive(at(way * turn)) >= tightest;
                 turn += kLookStep) {
                // Room beyond 0.9 earns nothing more, so among roomy places the shortest turn
                // wins. Staying with 0.6 of room scores 0.6, and a roomy place 100 degrees away
                // scores 0.9 - 0.2 = 0.7 and is chosen.
                const float room =
                    std::min(threats.FromAny(at(way * turn)), kRoomEnough) - turn * kCostPerDegree;
                if (room > bestRoom) std::tie(best, bestRoom) = std::pair(way * turn, room);
            }
        }
        return best;
    }

    bool Circle(float turn) {
        const Vec2 centre = Camera::Main()->WorldToScreen(kZero);
        const auto grip = [&] { return centre + Direction(fingerHeading_) * (Screen::Size().y * 0.15f); };
        if (!hand_.IsDown()) hand_.Down(grip());
        // The finger goes down at its old heading and moves after this change, so that even the
        // first call drags. A wanted turn of 40 moves it by 5, and the rest is left to later
        // calls.
        fingerHeading_ += Clamp(turn, -kFastestTurn, kFastestTurn);
        hand_.Move(grip());
        return true;
    }

    Reflex reflex_{session_.GetOptions().reaction};
    float fingerHeading_ = 0;
};

}  // namespace

// The meter is watched from here on, so one that filled earlier goes unnoticed.
std::unique_ptr<Tactic> MakeRingFightTactic(Session& session) {
    return std::make_unique<RingFightTactic>(session);
}

std::unique_ptr<Tactic> MakeSwipeFightTactic(Session& session) {
    return std::make_unique<SwipeFightTactic>(session);
}

}  // namespace drive
