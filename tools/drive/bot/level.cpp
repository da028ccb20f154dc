#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "drive/bot/aims.h"
#include "drive/bot/beams.h"
#include "drive/bot/bot.h"
#include "drive/bot/dodging.h"
#include "drive/bot/steering.h"
#include "interface/interface_canvas.h"

namespace drive {
namespace {

using namespace game;
using State = GameManager::GameStates;

constexpr float kCostPerDegree = 0.004f;
// About as far as a thumb turns the form while the avatar waits for its shot.
constexpr float kTurnInOneShot = 100;
// A full meter or an ability is spent on a form at least this thick.
constexpr float kWorthAnAbility = 3;
// After this many shots that change nothing, it stops trusting its eye to the degree.
constexpr int kShotsBeforeDoubt = 4;
constexpr float kDoubtDegrees = 5;
constexpr float kSuperHold = 0.7f;
// A shot that bounces off a wall saw room that was not there, in a gap narrower than its aim: from then on
// the wall stands this much wider in its eye for each such bounce, up to the most.
constexpr float kBumpBerth = 0.04f;
constexpr float kWidestBerth = 0.12f;
constexpr float kSwitchSettling = 0.6f;

constexpr float kFieldAcross = 20;
constexpr int kReplanFrames = 8;
constexpr int kLaunchHeadings = 24;
// With less than this share of the speed key's time left, the power key is given up; once the speed key is
// won, or in an attempt for the power key, only after this many seconds of the attempt.
constexpr float kTimeKeptForTheCore = 0.35f;
constexpr float kLongestHarvest = 150;

constexpr float kStalledTime = 0.35f;
constexpr float kWindingPixels = 6;
constexpr int kFramesPerRub = 8;

constexpr std::array kAbilities = {"Super", "Fire", "Electric", "Information", "Clone", "Crazy"};
// The others can carry a shot, or a copy of one, on to the core, and so end the level before the power key.
constexpr std::array kHarvestingAbilities = {"Fire", "Electric"};
constexpr float kMenuOpening = 0.45f;
constexpr float kRestBetweenAbilities = 3;

bool CanTap(const Object* object) {
    const Button* button = object ? object->Get<Button>() : nullptr;
    return object && (!button || button->interactable) && ObstacleTo(*object).empty();
}

const Object* OnTheWheel(std::string_view ability) {
    return FindObject(format("/Interface/AbilityMenu/Wheel/{}", ability));
}

bool IsCharged(std::string_view ability) {
    const Object* button = OnTheWheel(ability);
    return button && button->Get<Button>()->interactable;
}

// Launches, keeps clear of what kills, and turns the form's thinnest side to each shot at the core. While
// there is time it first breaks enough modules for the power key.
class LevelTactic final : public Tactic {
public:
    LevelTactic(Session& session, Attempt attempt)
        : Tactic(session),
          style_(attempt == Attempt::ForSpeed ? PlayStyle::Hasty : session.GetOptions().style),
          attempt_(attempt),
          steering_(hand_),
          random_(session.GetOptions().seed) {}

    bool Act() override {
        Object* object = GameManager::Instance ? GameManager::Instance->OriginalGlitch() : nullptr;
        const Vureru* avatar = object ? object->Get<Vureru>() : nullptr;
        if (!avatar) return false;
        if (GameManager::Instance->GameState != State::Run) {
            steering_.LetGo();
            return Launch();
        }
        if (style_ == PlayStyle::Blind) return CanTap(AttackButton()) && Shoot(0);
        if (avatar->bGlitchStoped) return LineUpShot(*avatar) || WindTime();
        plan_.reset();
        if (avatar->bDeceleratedOfSpeed) return AimStick(*avatar);
        return Fly(*avatar) || WindTime();
    }

private:
    enum class Aim { Dig, Breach, Harvest, Solve, Unlock };

    struct Plan {
        Aim aim;
        Quat rotation;
        float cost;
        int64_t madeInFrame;
        // To be worked in place of the shot.
        const Switch* switchFirst = nullptr;
    };

    static Vec2 CorePosition() {
        const Object* core = GameManager::Instance->GetCoreTransform();
        return core ? core->Position() : kZero;
    }

    const Object* AttackButton() {
        if (!attackButton_) attackButton_ = FindObject("InCenterButton");
        return attackButton_;
    }

    bool Launch() {
        const StartZone* pad = Object::FindComponent<StartZone>();
        const auto* target = pad ? pad->Self().GetInChildren<PointerEvents>() : nullptr;
        if (!target || !CanTap(&target->Self())) return false;

        // Only once: at the launch after a change of form, the camera is still on its way home.
        if (!std::exchange(hasLaunched_, true)) border_ = Border(kZero);
        const Vec2 press = *ScreenCentre(target->Self()) + random_.InCircle() * (Screen::Size().y * 0.02f);
        const Vec2 aim = ChooseHeading(Camera::Main()->ScreenToWorld(Flat(press)), 40, 140);
        hand_.Swipe(press, press + aim * (Screen::Size().y * 0.1f), 0.25f);
        return true;
    }

    // A stop module holds the avatar until the stick sends it on.
    bool AimStick(const Vureru& avatar) {
        const Object* stick = FindObject("AimingStick");
        if (!CanTap(stick)) return false;
        steering_.LetGo();
        const Vec2 press = *ScreenCentre(*stick);
        const Vec2 aim = ChooseHeading(avatar.Self().Position(), 0, 360);
        hand_.Swipe(press, press + aim * (Screen::Size().y * 0.1f), 0.25f);
        return true;
    }

    // Between two headings, at something harmless, and never twice quite alike.
    Vec2 ChooseHeading(Vec2 from, float least, float most) {
        Vec2 best = Normalized(CorePosition() - from);
        if (style_ == PlayStyle::Blind) return best;
        const FieldView field(nullptr);
        float bestCost = kInfinity;
        for (int i = 0; i < kLaunchHeadings; ++i) {
            const Vec2 direction = Direction(random_.Range(least, most));
            const float cost = CostOfHarvesting(field.Along(from, from + direction * kFieldAcross));
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(direction, cost);
        }
        return best;
    }

    bool Fly(const Vureru& avatar) {
        const Vec2 here = avatar.Self().Position();
        const FieldView field = See(Steering::Dial());
        if (HoldBeams(field, avatar)) return true;
        const bool mayShoot = CanTap(AttackButton()) && !avatar.bInCenterFlyNow;
        if (mayShoot && Time::UnscaledNow() >= nextAbilityAt_ && UseAbility(MakePlan(field, here)))
            return true;
        if (mayShoot) {
            const Plan plan = MakePlan(field, here);
            const bool super = meterIsFull_ && NeedsForce(plan);
            if (plan.switchFirst && Tap(*plan.switchFirst)) return true;
            if (!plan.switchFirst && plan.cost < kDeath && !HoldsTheWin(plan))
                return Shoot(super ? kSuperHold : 0);
        }
        return Dodge(field, here, avatar.Own<Body>().Velocity());
    }

    // Once a turn is all that the beams need, it is made and kept for as long as that is safe.
    bool HoldBeams(const FieldView& field, const Vureru& avatar) {
        const Object* dial = Steering::Dial();
        if (!dial || GameManager::Instance->CoreLaserModuleWin == 0) return false;
        const std::optional<Quat> turn = TurnForBeams(field, *dial);
        if (!turn) return false;
        const float swipe =
            SwipeToSafety(field, border_, dial, avatar.Self().Position(), avatar.Own<Body>().Velocity())
                .value_or(0);
        if (swipe != 0 || !steering_.TurnTowards(*dial, *turn * dial->Rotation())) steering_.Swipe(swipe);
        return true;
    }

    bool Shoot(float hold) {
        if (hold > 0) meterIsFull_ = false;
        hand_.Press(Key::Space, hold);
        return true;
    }

    // One that works by itself can only be waited for.
    bool Tap(const Switch& control) {
        if (!control.CanTouch || Time::Now() < nextSwitchAt_) return false;
        steering_.LetGo();
        if (CanTap(&control.Self())) hand_.Tap(*ScreenCentre(control.Self()));
        nextSwitchAt_ = Time::Now() + kSwitchSettling;
        return true;
    }

    static bool NeedsForce(const Plan& plan) {
        if (plan.switchFirst || plan.aim == Aim::Solve) return false;
        return plan.aim != Aim::Dig || plan.cost >= kWorthAnAbility;
    }

    // Each in turn, so that whichever a lock wants comes round.
    bool UseAbility(const Plan& plan) {
        const auto fits = [&](std::string_view ability) {
            return plan.aim != Aim::Harvest ||
                   std::ranges::find(kHarvestingAbilities, ability) != kHarvestingAbilities.end();
        };
        const auto usable = [&](std::string_view ability) { return fits(ability) && IsCharged(ability); };
        const Object* opener = FindObject("OpenAbilities");
        if (!NeedsForce(plan) || !CanTap(opener) || !std::ranges::any_of(kAbilities, usable)) return false;
        steering_.LetGo();
        if (!CanTap(opener)) return true;
        hand_.Tap(*ScreenCentre(*opener));
        session_.Wait(kMenuOpening);
        for (size_t tried = 0; tried < kAbilities.size(); ++tried) {
            const std::string_view name = kAbilities[nextAbility_++ % kAbilities.size()];
            const Object* ability = OnTheWheel(name);
            if (!fits(name) || !CanTap(ability)) continue;
            hand_.Tap(*ScreenCentre(*ability));
            break;
        }
        nextAbilityAt_ = Time::UnscaledNow() + kRestBetweenAbilities;
        return true;
    }

    bool Dodge(const FieldView& field, Vec2 here, Vec2 velocity) {
        const float swipe = SwipeToSafety(field, border_, Steering::Dial(), here, velocity).value_or(0);
        if (swipe == 0 && hand_.IsDown()) return false;
        steering_.Swipe(swipe);
        return true;
    }

    // Where time runs down unless the player swipes, a rub to and fro keeps it going and turns nothing.
    bool WindTime() {
        if (GameManager::Instance->GlobalTimeScale > kStalledTime) return false;
        steering_.Swipe(Time::Frame() / kFramesPerRub % 2 == 0 ? kWindingPixels : -kWindingPixels);
        return true;
    }

    bool LineUpShot(const Vureru& avatar) {
        const Object* dial = Steering::Dial();
        if (!dial) return false;
        if (!plan_ || Time::Frame() - plan_->madeInFrame >= kReplanFrames) {
            plan_ = MakePlan(See(dial), avatar.Self().Position());
            if (plan_->aim == Aim::Dig && doubt_ != 0) plan_->rotation = AboutZ(doubt_) * plan_->rotation;
        }
        return steering_.TurnTowards(*dial, plan_->rotation);
    }

    // Once the speed key is won, or in an attempt for the power key alone, the power key may take much
    // longer.
    bool HarvestsAtLeisure() const {
        const bool hasSpeedKey = GameManager::GetLevelStats().Discoverie[0];
        return attempt_ == Attempt::ForPower || (hasSpeedKey && !hasDied_);
    }

    bool MayHarvest() const {
        if (style_ != PlayStyle::Thorough || destroyed_ >= 1) return false;
        // An attempt for the power key alone harvests for so long, deaths and all.
        if (attempt_ == Attempt::ForPower) return Time::Now() - begun_ < kLongestHarvest;
        if (HarvestsAtLeisure()) return ElapsedInAttempt() < kLongestHarvest;
        return timeLeft_ > kTimeKeptForTheCore;
    }

    float ElapsedInAttempt() const {
        return (1 - timeLeft_) * static_cast<float>(GameManager::Instance->GetCurChalange().MaxTime);
    }

    // Where nothing but the core is in sight, a player with time for the power key flies on until a module
    // is.
    bool HoldsTheWin(const Plan& plan) const {
        return plan.aim == Aim::Dig && plan.cost < 1 && MayHarvest() && HarvestsAtLeisure();
    }

    Plan MakePlan(const FieldView& field, Vec2 from) const {
        if (MayHarvest()) {
            const Plan harvest = BestTurn(Aim::Harvest, field, from);
            if (harvest.cost < kDeadEnd) return harvest;
        }
        if (GameManager::Instance->CoreLaserModuleWin > 0) return BestTurn(Aim::Unlock, field, from);
        const Plan dig = BestTurn(Aim::Dig, field, from);
        if (dig.cost < kDeadEnd) return dig;
        if (const Object* move = NextPuzzleMove()) {
            Plan solve = BestTurn(Aim::Solve, field, from, move);
            solve.switchFirst = move->Get<Switch>();
            return solve;
        }
        const Vureru* avatar = GameManager::Instance->OriginalGlitch()->Get<Vureru>();
        const bool electric = avatar->BonusGlitch == Vureru::BonusesGlitch::Electric;
        return BestTurn(electric ? Aim::Breach : Aim::Unlock, field, from);
    }

    Plan BestTurn(Aim aim, const FieldView& field, Vec2 from, const Object* target = nullptr) const {
        static const std::vector<Quat> kStandStill = {kNoRotation};
        const Object* dial = Steering::Dial();
        Plan best{aim, kNoRotation, kInfinity, Time::Frame()};
        for (const Quat& turn : dial ? Steering::Choices(*dial) : kStandStill) {
            const Meetings meetings = field.AlongShot(from, CorePosition(), turn);
            const float angle = Angle(turn, kNoRotation);
            const float cost = CostOf(aim, meetings, target) + angle * kCostPerDegree +
                               (angle > kTurnInOneShot ? 1.0f : 0.0f);
            if (cost >= best.cost) continue;
            best.cost = cost;
            best.switchFirst = SwitchInTheWay(meetings);
            best.rotation = turn * (dial ? dial->Rotation() : kNoRotation);
        }
        return best;
    }

    float CostOf(Aim aim, const Meetings& meetings, const Object* target) const {
        if (aim == Aim::Solve) return CostOfReaching(meetings, *target);
        if (aim == Aim::Unlock) return curiosity_.CostOf(meetings);
        if (aim == Aim::Breach) return CostOfBreaching(meetings);
        return aim == Aim::Dig ? CostOfDigging(meetings) : CostOfHarvesting(meetings);
    }

    void NoteShot(const Vureru& avatar) {
        doubt_ = ++fruitlessShots_ > kShotsBeforeDoubt ? random_.Range(-kDoubtDegrees, kDoubtDegrees) : 0;
        curiosity_.NoteShot(See(nullptr).Along(avatar.Self().Position(), CorePosition()));
    }

    FieldView See(const Object* dial) const {
        FieldView field(dial);
        field.Widen(berths_);
        return field;
    }

    void NoteBump(const Vureru& avatar, const Object& wall) {
        if (!avatar.bInCenterFlyNow) return;
        float& berth = berths_[&wall];
        berth = std::min(berth + kBumpBerth, kWidestBerth);
    }

    PlayStyle style_;
    Attempt attempt_;
    Steering steering_;
    RandomStream random_;
    Curiosity curiosity_;
    Ref<Object> attackButton_;
    std::optional<Plan> plan_;
    std::map<const Object*, float> berths_;
    Border border_;
    bool hasLaunched_ = false;
    int fruitlessShots_ = 0;
    float doubt_ = 0;
    size_t nextAbility_ = 0;
    float nextAbilityAt_ = 0;
    float nextSwitchAt_ = 0;

    // As the interface shows them.
    float destroyed_ = 0;
    float timeLeft_ = 1;
    bool meterIsFull_ = false;
    bool hasDied_ = false;
    float begun_ = Time::Now();
    Connection watches_[6] = {
        Vureru::GlitchDiedEvent.Connect([this] { hasDied_ = true; }),
        GameManager::UpdateDestroyedProgressEvent.Connect([this](float share) {
            destroyed_ = share;
            fruitlessShots_ = 0;
        }),
        GameManager::UpdateTimeProgressEvent.Connect([this](float share) { timeLeft_ = share; }),
        InterfaceCanvas::RedySuperInCenterEvent.Connect([this] { meterIsFull_ = true; }),
        Vureru::EndEnyInCenterHitEvent.Connect([this](Vureru& avatar) { NoteShot(avatar); }),
        Vureru::HitIndescructibleEvent.Connect(
            [this](Vureru& avatar, Object& wall) { NoteBump(avatar, wall); }),
    };
};

}  // namespace

std::unique_ptr<Tactic> MakeLevelTactic(Session& session, Attempt attempt) {
    return std::make_unique<LevelTactic>(session, attempt);
}

}  // namespace drive
