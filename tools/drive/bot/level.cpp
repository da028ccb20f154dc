#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/bot/field.h"
#include "drive/bot/steering.h"
#include "interface/interface_canvas.h"

namespace drive {
namespace {

using namespace game;
using State = GameManager::GameStates;

// What a shot costs, in modules that must be broken first.
constexpr float kDeath = 1000;
constexpr float kDeadEnd = 40;
constexpr float kCostPerDegree = 0.004f;
// A full meter is spent on a form at least this thick.
constexpr float kWorthASuperStrike = 3;
constexpr float kSuperHold = 0.7f;

constexpr float kLookAhead = 0.6f;  // seconds of flight
constexpr int kReplanFrames = 8;
constexpr int kLaunchHeadings = 24;
// With less than this share of the speed key's time left, the power key is given up.
constexpr float kTimeKeptForTheCore = 0.3f;

int LayerOf(const FieldView::Meeting& meeting) { return meeting.obstacle->object->Layer(); }

bool IsBreakable(int layer) { return layer == Layers::kRegular || layer == Layers::kStrengthened; }

// The first thing on the way that stops or kills.
std::optional<FieldView::Meeting> FirstStop(const std::vector<FieldView::Meeting>& meetings) {
    for (const FieldView::Meeting& meeting : meetings) {
        if (meeting.obstacle->solid || Kills(*meeting.obstacle)) return meeting;
    }
    return std::nullopt;
}

float CostOfDigging(const std::vector<FieldView::Meeting>& meetings) {
    float cost = 0;
    for (const FieldView::Meeting& meeting : meetings) {
        const int layer = LayerOf(meeting);
        if (layer == Layers::kCore) break;
        if (Kills(*meeting.obstacle)) return cost + (cost == 0 ? kDeath : kDeadEnd);
        if (!meeting.obstacle->solid) continue;
        cost += layer == Layers::kRegular ? 1 : layer == Layers::kStrengthened ? 2 : kDeadEnd / (cost + 1);
    }
    return cost;
}

float CostOfHarvesting(const std::vector<FieldView::Meeting>& meetings) {
    const auto stop = FirstStop(meetings);
    if (stop && Kills(*stop->obstacle)) return kDeath;
    return stop && IsBreakable(LayerOf(*stop)) ? 0 : kDeadEnd;
}

// Launches, keeps clear of what kills, and turns the form's thinnest side to each shot at the core. While
// there is time it first breaks enough modules for the power key.
class LevelTactic final : public Tactic {
public:
    explicit LevelTactic(Session& session)
        : Tactic(session), steering_(hand_), random_(session.GetOptions().seed) {}

    bool Act() override {
        Object* object = GameManager::Instance ? GameManager::Instance->OriginalGlitch() : nullptr;
        const Vureru* avatar = object ? object->Get<Vureru>() : nullptr;
        if (!avatar) return false;
        if (GameManager::Instance->GameState != State::Run) {
            steering_.LetGo();
            return Launch();
        }
        if (avatar->bGlitchStoped) return LineUpShot(*avatar);
        plan_.reset();
        return Fly(*avatar);
    }

private:
    struct Plan {
        Quat rotation;
        float cost;
        int64_t madeInFrame;
    };

    static Vec2 CorePosition() {
        const Object* core = GameManager::Instance->GetCoreTransform();
        return core ? core->Position() : kZero;
    }

    bool Launch() {
        const StartZone* pad = Object::FindComponent<StartZone>();
        const auto* target = pad ? pad->Self().GetInChildren<PointerEvents>() : nullptr;
        if (!target || !ObstacleTo(target->Self()).empty()) return false;

        const Vec2 press = *ScreenCentre(target->Self()) + random_.InCircle() * (Screen::Size().y * 0.02f);
        const Vec2 aim = LaunchDirection(Camera::Main()->ScreenToWorld(Flat(press)));
        hand_.Swipe(press, press + aim * (Screen::Size().y * 0.1f), 0.25f);
        return true;
    }

    // Up the screen, at something harmless, and never twice quite alike.
    Vec2 LaunchDirection(Vec2 from) {
        const FieldView field(nullptr);
        Vec2 best = Direction(90);
        float bestCost = kInfinity;
        for (int i = 0; i < kLaunchHeadings; ++i) {
            const Vec2 direction = Direction(random_.Range(40.0f, 140.0f));
            const float cost = CostOfHarvesting(field.Along(from, from + direction * 20.0f));
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(direction, cost);
        }
        return best;
    }

    bool Fly(const Vureru& avatar) {
        const Object* button = FindObject("InCenterButton");
        const bool canShoot = button && ObstacleTo(*button).empty() && !avatar.bInCenterFlyNow;
        const Vec2 here = avatar.Self().Position();
        const FieldView field(Steering::Dial());
        if (canShoot && !hand_.IsDown(Finger::Second)) {
            const Plan plan = BestTurn(field, here);
            if (plan.cost < kDeath) {
                const bool super = std::exchange(meterIsFull_, false) && plan.cost >= kWorthASuperStrike;
                hand_.Press(Key::Space, super ? kSuperHold : 0);
                return true;
            }
        }
        return Dodge(field, here, avatar.Own<Body>().Velocity());
    }

    bool Dodge(const FieldView& field, Vec2 here, Vec2 velocity) {
        const auto stop = FirstStop(field.Along(here, here + velocity * kLookAhead));
        if (!stop || !Kills(*stop->obstacle)) {
            dodging_ = 0;
            return false;
        }
        // Slide the danger's middle away from the point of impact, and keep to that side.
        const Vec2 impact = here + Normalized(velocity) * stop->distance;
        if (dodging_ == 0)
            dodging_ = Sign(SignedAngle(impact, Vec2(stop->obstacle->from + stop->obstacle->to)));
        steering_.SlideWalls(dodging_);
        return true;
    }

    bool LineUpShot(const Vureru& avatar) {
        const Object* dial = Steering::Dial();
        if (!dial) return false;
        if (!plan_ || Time::Frame() - plan_->madeInFrame >= kReplanFrames)
            plan_ = BestTurn(FieldView(dial), avatar.Self().Position());
        return steering_.TurnTowards(*dial, plan_->rotation);
    }

    Plan BestTurn(const FieldView& field, Vec2 from) const {
        static const std::vector<Quat> kStandStill = {kNoRotation};
        const Object* dial = Steering::Dial();
        const bool harvesting = destroyed_ < 1 && timeLeft_ > kTimeKeptForTheCore;
        Plan best{kNoRotation, kInfinity, Time::Frame()};
        for (const Quat& turn : dial ? Steering::Choices(*dial) : kStandStill) {
            const auto meetings = field.Along(from, CorePosition(), turn);
            const float digging = CostOfDigging(meetings);
            const float cost = (harvesting ? CostOfHarvesting(meetings) + digging / kDeadEnd : digging) +
                               Angle(turn, kNoRotation) * kCostPerDegree;
            if (cost < best.cost)
                best = {turn * (dial ? dial->Rotation() : kNoRotation), cost, Time::Frame()};
        }
        return best;
    }

    Steering steering_;
    RandomStream random_;
    std::optional<Plan> plan_;
    float dodging_ = 0;

    // As the interface shows them.
    float destroyed_ = 0;
    float timeLeft_ = 1;
    bool meterIsFull_ = false;
    Connection watches_[3] = {
        GameManager::UpdateDestroyedProgressEvent.Connect([this](float share) { destroyed_ = share; }),
        GameManager::UpdateTimeProgressEvent.Connect([this](float share) { timeLeft_ = share; }),
        InterfaceCanvas::RedySuperInCenterEvent.Connect([this] { meterIsFull_ = true; }),
    };
};

}  // namespace

std::unique_ptr<Tactic> MakeLevelTactic(Session& session) { return std::make_unique<LevelTactic>(session); }

}  // namespace drive
