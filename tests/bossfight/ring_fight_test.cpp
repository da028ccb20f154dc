/*
 * Plays the ring boss fights through a Stage: the hand presses keys and buttons, Tally counts the
 * events of the hub, and lives, ring angle and time scale are read back. The Fight fixture opens a
 * fight and returns once the player has control. Many tests silence the attacks with kNoAttacks or
 * leave a single one with OnlyAttack, so that one rule can be watched alone. The hub's events are
 * static, so a test can raise them itself, and damage can be dealt through CorePseudoHited without
 * a shot. The last tests cover single components on small stages and the lesson that precedes the
 * first fight.
 */
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/core_lives.h"
#include "bossfight/ring/ring_avatar.h"
#include "bossfight/ring/ring_movement.h"
#include "core/death_hooks.h"
#include "core/progress/upgrade_manager.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;
using Hub = BossFightManager;

// Serves as the sign that the player has control, and also as the path under which a test sets
// fields of the button's components.
constexpr const char* kButton = "Interface/Controls/InCenter/InCenterButton";
// One entry for the set list that Fight writes; a test that needs more changes joins them to it
// with a comma.
constexpr const char* kNoAttacks = "Attacks/BF_GuardAttack.GuardAttackContainers: []";

// The real fight, from the moment that the player is given control.
struct Fight : Stage {
    // The changes land inside the braces of the scene's set list, so they must be comma-separated
    // entries without braces of their own. With normal true the core keeps its damage through a
    // death; with false it refills. The upgrade is set before the scene opens, so the fight starts
    // under it.
    explicit Fight(std::string_view changes = "", bool normal = true, int lives = 100) {
        UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::NormalMod, normal);
        Open(format("{{base: fight/ring_fight, vars: {{lives: {}}}, set: {{{}}}}}", lives, changes),
             "31_Oracle_RingFight");
        EXPECT_TRUE(WaitForControl());
    }

    // Also used after a death, since the button goes away and comes back with the next attempt.
    // The result must be checked: false means that the wait ran out.
    bool WaitForControl() {
        return WaitUntil([&] { return (*this)[kButton].IsActive(); });
    }
    int CoreLives() const { return Get<BF_CoreLifis>("Interface/Boss/Fill").CurCoreLifes; }
    float RingAngle() const { return BF_GlitchManager::Instance->GetRotate(); }
    static BF_Glitch& Avatar() { return *Object::FindComponent<BF_Glitch>(); }

    // Returns only when the avatar can shoot again. By then the shot has landed or missed, so the
    // core's lives can be read on the next line.
    void Shoot() {
        hand.Press(Key::Space);
        EXPECT_TRUE(WaitUntil([] { return Avatar().CanShoot(); }));
    }
    // The pause lets the turn finish, so that the ring angle read afterwards is a whole station, a
    // multiple of 45.
    void Step(Key key) {
        hand.Press(key);
        Wait(0.2f);
    }
    // Five hits in one go, with no time between them for the avatar to recover; together they cost
    // it one life of the fight, counted as a single death.
    static void Kill() {
        for (int life = 0; life < 5; ++life) Hub::GlitchHitedEvent.Raise();
    }
};

// Notes the opacity of a renderer in the late step of each frame, as it is about to be drawn.
class DrawnOpacity final : public Component {
public:
    Ref<Renderer> Of;
    std::vector<float> seen;

    static void Describe(Schema<DrawnOpacity>& s) { s.Field("Of", &DrawnOpacity::Of).Required(); }

private:
    // Reading in the late step records the value after the ordinary updates of the frame, which is
    // what makes the one-frame delay visible.
    void OnLateFrame() override { seen.push_back(Of->color.a); }
};

// Makes the component known by name, so that the scene text below can create it.
const Registered<DrawnOpacity> types;

// Puts a single attack in place of the first phase. Doubled braces print as one, so "cell" gives
// children: {Attack: fight/attacks/cell}, and the attack can be found under Attacks/Phase0/Attack.
std::string OnlyAttack(std::string_view attack) {
    return format(
        "Attacks/Phase0: {{base: fight/phases/phase, vars: {{round: 30}}, "
        "children: {{Attack: fight/attacks/{}}}}}",
        attack);
}

TEST(RingFight, ShootingWithoutDodgingDies) {
    Fight fight("", true, 90);
    const Tally deaths(Hub::GlitchDiedEvent), wins(Hub::WinEvent);
    while (deaths.count + wins.count == 0 && Time::Now() < 120) fight.hand.Press(Key::Space);
    EXPECT_EQ(deaths.count, 1);
    EXPECT_EQ(wins.count, 0);
    // Two starts after one death: the death leads straight into a new attempt, which is recorded
    // like the first.
    EXPECT_EQ(Analytics::Get().Recorded("Level_Start").size(), 2u);
}

TEST(RingFight, NoLaterGuardianFallsToShootingAlone) {
    for (const char* scene : {"52_Guardian_RingFight", "100_JokPrincess_RingFight", "135_Joker_RingFight",
                              "156_Warrior_RingFight", "176_Mother_RingFight"}) {
        Stage stage;
        stage.Load(scene);
        // Both ends of the fight are counted, and the loop also stops at 120 seconds, so a fight
        // that nobody wins fails the check below instead of hanging.
        const Tally deaths(Hub::GlitchDiedEvent), wins(Hub::WinEvent);
        while (deaths.count + wins.count == 0 && Time::Now() < 120) stage.hand.Press(Key::Space);
        EXPECT_EQ(deaths.count, 1) << scene;
    }
}

// The backdrop's beat is taken up as a frame ends: the first frame shows the sprite as it was, each later one
// the beat at the end of the frame before.
TEST(RingFight, TheBackdropsBeatIsDrawnAFrameAfterItIsTaken) {
    Stage stage(
        "children: {Back: {"
        "Animator: {parameters: {Active: false, Behavior: 0, Reset: false}, states: {Still: {}}},"
        "BF_Background: {animator: ., PulseTime: {0: 0, 1: 1}, PulseSprites: {spriteRenderer: Dot}},"
        "DrawnOpacity: {Of: Dot}, children: {Dot: {Sprite: {}}}}}");
    stage.Frames(4);
    const std::vector<float>& seen = stage.Get<DrawnOpacity>("Back").seen;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], 1);
    // The curve runs from 0 at 0 to 1 at 1, so the opacity equals the time in seconds: frame 1
    // shows one kFrame, frame 2 shows two.
    for (int frame = 1; frame < 4; ++frame) EXPECT_NEAR(seen[frame], frame * Stage::kFrame, 1e-4f) << frame;
}

TEST(RingFight, TheCarouselCarriesTheAvatarThreeStationsAndLetsGo) {
    Fight fight(OnlyAttack("joker/carousel"));
    fight.Wait(5);
    // Three stations of 45 degrees in the falling direction: 0 - 135 comes out as 225. The exact
    // figure after five seconds also shows that the ring has come to rest.
    EXPECT_EQ(fight.RingAngle(), 225);
}

TEST(RingFight, AKeyMakesNoStepUnderThePauseMenu) {
    Fight fight(kNoAttacks);
    // Time stands still under the menu, yet keys are still read, so the step must be refused and
    // not merely delayed.
    fight.Tap("Pause");
    fight.Wait(1);
    fight.Step(Key::Right);
    EXPECT_EQ(fight.RingAngle(), 0);
}

TEST(RingFight, AKeyMakesOneStepAndAHeldButtonKeepsGoing) {
    Fight fight(kNoAttacks);
    // Held for a whole second, the key still makes one step, from 0 to 315. The button on the
    // screen behaves differently and repeats while it is down.
    fight.hand.Press(Key::Left, 1);
    EXPECT_EQ(fight.RingAngle(), 315);
    EXPECT_LT(Fight::Avatar().Self().Position().x, -1);

    const Tally steps(Hub::CounterclockwiseEvent);
    fight.hand.Down(*drive::ScreenCentre(fight["Interface/Controls/Counterclockwise/Button"]));
    ASSERT_TRUE(fight.WaitUntil([&] { return steps.count == 3; }));
    fight.hand.Up();
    fight.Wait(1);
    // Three steps from 315 in the rising direction: 315 + 135 = 450, which is 90. The second of
    // waiting after the release shows that no fourth step follows.
    EXPECT_EQ(fight.RingAngle(), 90);
}

TEST(RingFight, ADeathInAnyPhaseStartsItAgainWhole) {
    for (const bool normal : {true, false}) {
        // Damage of 10, 40 and 70 out of 100 leaves 90, 60 and 30 lives, which puts the fight in
        // its first, second and third phase.
        for (const auto& [damage, phase] : {std::pair(10, "Phase0"), {40, "Phase1"}, {70, "Phase2"}}) {
            SCOPED_TRACE(format("{}, normal: {}", phase, normal));
            Fight fight("", normal);
            Hub::Instance->CorePseudoHited(damage);
            ASSERT_TRUE(fight.WaitUntil([&] { return fight["Attacks"].Find(phase)->IsActive(); }));
            // Takes the ring off 0, so that the 0 expected after the restart proves a reset.
            fight.Step(Key::Right);
            Fight::Kill();
            fight.Wait(0.5f);
            EXPECT_FALSE(fight["Attacks"].Find(phase)->IsActive());

            ASSERT_TRUE(fight.WaitForControl());
            // After 40 damage a normal fight goes on with 60 lives and the other starts over with
            // 100; the shot that follows makes it 59 or 99.
            const int lives = normal ? 100 - damage : 100;
            EXPECT_EQ(fight.RingAngle(), 0);
            fight.Shoot();
            EXPECT_EQ(fight.CoreLives(), lives - 1);
            fight.Tap("Clockwise/Button");
            EXPECT_EQ(fight.RingAngle(), 315);
            const Tally wounds(Hub::GlitchHitedEvent);
            // Staying put until a wound comes shows that the attacks really run again, and they
            // run from Phase0, whatever phase the death fell in.
            EXPECT_TRUE(fight.WaitUntil([&] { return wounds.count > 0; }));
            EXPECT_TRUE(fight["Attacks/Phase0"].IsActive());
        }
    }
}

TEST(RingFight, ADeathDuringAChangeOfPhaseLeavesTheAvatarFreeToStep) {
    Fight fight(kNoAttacks);
    Hub::Instance->CorePseudoHited(40);
    fight.Wait(0.3f);
    // During the change of phase the avatar is locked and the key is ignored. The death falls
    // inside that lock, and the new attempt must not inherit it.
    fight.Step(Key::Right);
    EXPECT_EQ(fight.RingAngle(), 0);
    Fight::Kill();
    ASSERT_TRUE(fight.WaitForControl());
    fight.Step(Key::Right);
    EXPECT_EQ(fight.RingAngle(), 45);
}

TEST(RingFight, TheDeathCueReversesWhetherTheCoreRefills) {
    for (const bool normal : {true, false}) {
        Fight fight(kNoAttacks, normal);
        Hub::Instance->CorePseudoHited(10);
        Fight::Kill();
        // Raised after the death and before the restart, the cue turns the rule round: the normal
        // fight, which would go on with 90, refills to 100, and the other one, which would refill,
        // stays at 90.
        SetDeathNumToAnimator::DontRestartBFLifesEvent.Raise();
        ASSERT_TRUE(fight.WaitForControl());
        EXPECT_EQ(fight.CoreLives(), normal ? 100 : 90);
    }
}

TEST(RingFight, AHitJustBeforeARefillDoesNotHoldTheBarBack) {
    Fight fight(kNoAttacks, false);
    Fight::Kill();
    // The refill falls between 1.2 and 1.9 seconds after the death. The hit is placed just before
    // it, so the bar is still on its way down to 75 when it has to rise to 100.
    fight.Wait(1.2f);
    Hub::Instance->CorePseudoHited(25);
    ASSERT_EQ(fight.CoreLives(), 75);
    fight.Wait(0.7f);
    EXPECT_TRUE(fight[kButton].IsActive());
    EXPECT_EQ(fight.CoreLives(), 100);
}

TEST(RingFight, ASuperShotIsEarnedWinsOnceAndLeavesTheWinnerUntouchable) {
    // The phases are emptied so that no change of phase can interrupt the shooting on the way down
    // from 28 lives.
    Fight fight(format("{}, Interface/Boss/Fill/BF_CoreLifis.Phases: []", kNoAttacks), true, 28);
    const Tally ready(Hub::AvailableSuperInCenterEvent), wins(Hub::WinEvent),
        blows(Hub::CorePseudoHitedEvent);
    while (ready.count == 0 && fight.CoreLives() > 2) fight.Shoot();
    ASSERT_EQ(ready.count, 1);

    // Held for 0.7 seconds, the press becomes a loaded shot; a short one would shoot plainly. The
    // release at the end of Press sends it off.
    fight.hand.Press(Key::Space, 0.7f);
    const Tally shots(Hub::CoreHitedEvent);
    ASSERT_TRUE(fight.WaitUntil([&] { return shots.count == 1; }));
    // The super shot lands five blows before its final hit, yet the win, and both records of it,
    // must come once.
    EXPECT_EQ(blows.count, 5);
    EXPECT_EQ(wins.count, 1);
    EXPECT_EQ(Analytics::Get().Recorded("Level_End").size(), 1u);
    EXPECT_EQ(Analytics::Get().Recorded("Oracle_RingFight complete").size(), 1u);
    EXPECT_FALSE(Fight::Avatar().Own<Collider>().IsEnabled());
}

TEST(RingFight, SlidingOffALoadedButtonShootsPlainlyAndKeepsTheMeter) {
    // The meter starts filled beyond 1, so the load is available at once and no shots are needed
    // to earn it.
    Fight fight(format("{}, {}/BF_InCenterObject.Filled: 1.2", kNoAttacks, kButton));
    const Tally supers(BF_Glitch::ShowSuperInCenterEvent);
    fight.hand.Down(*drive::ScreenCentre(fight[kButton]));
    fight.Wait(0.7f);
    EXPECT_EQ(Time::Scale(), 0.4f);
    // The pointer leaves the button before it is lifted. That gives up the super but not the shot:
    // one life is lost, from 100 to 99, and no strike is shown.
    fight.hand.Move(At(0.5f, 0.5f));
    fight.hand.Up();
    fight.Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(fight.CoreLives(), 99);
    EXPECT_EQ(supers.count, 0);

    // Over-full as it is, the meter's ease has come to an end.
    Image& meter = fight.Get<Image>("Interface/Controls/InCenter/Meter/Fill");
    EXPECT_EQ(meter.Fill(), 1);
    // Moved by hand after the ease has ended; if anything were still driving the meter, two frames
    // would be enough to change it.
    meter.SetFill(0.5f);
    fight.Frames(2);
    EXPECT_EQ(meter.Fill(), 0.5f);
}

TEST(RingFight, StaysPausedWhenASuperShotsSlowMotionRunsOut) {
    Fight fight(format("{}, {}/BF_InCenterObject.Filled: 1", kNoAttacks, kButton));
    const Tally blows(Hub::CorePseudoHitedEvent);
    fight.hand.Press(Key::Space, 0.7f);
    ASSERT_TRUE(fight.WaitUntil([&] { return blows.count > 0; }));
    // The pause falls inside the slow motion. Its end must not write 1 over the menu's 0, and
    // after the resume the scale must still find its way back to 1.
    fight.Tap("Pause");
    fight.Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    fight.Tap("Resume");
    fight.Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(fight["Menu/Panel"].IsActive());
}

// A super load cancelled after a death gives the avatar back its collider only when it is revived.
TEST(RingFight, ADeadAvatarCannotBeTouchedUntilItIsRevived) {
    Fight fight(kNoAttacks);
    const Tally deaths(Hub::GlitchDiedEvent);
    const Collider& capsule = Fight::Avatar().Own<Collider>();
    // The load takes the collider away, the death comes in the middle of it, and the exit would
    // normally give the collider back. The order of these three events is what the test depends
    // on.
    Hub::StartLoadSuperInCenterEvent.Raise();
    Fight::Kill();
    Hub::ExitLoadSuperInCenterEvent.Raise();
    EXPECT_FALSE(capsule.IsEnabled());
    EXPECT_EQ(deaths.count, 1);
    EXPECT_TRUE(fight.WaitUntil([&] { return capsule.IsEnabled(); }));
    EXPECT_EQ(deaths.count, 1);
}

TEST(RingFight, TheLastShotIsLedInAndGoesOnEvenIfTheAvatarDies) {
    Fight fight(kNoAttacks, false, 1);
    const Tally wins(Hub::WinEvent);
    fight.hand.Press(Key::Space);
    // Read right after the press, with no wait: the slow motion and the loss of the collider come
    // with the shot itself, because a single life is left.
    EXPECT_EQ(Time::Scale(), 0.4f);
    EXPECT_FALSE(Fight::Avatar().Own<Collider>().IsEnabled());
    Fight::Kill();
    EXPECT_EQ(Time::Scale(), 1);
    // The scene's number is 31, so the win unlocks 32. This fight refills its core after a death,
    // so the win must come from the shot already on its way.
    EXPECT_TRUE(fight.WaitUntil([&] { return Preferences::GetInt("UnlokcedLevel") == 32; }));
    EXPECT_EQ(wins.count, 1);
}

// Of eight lives, which blows start which phases, as "blow:phase".
TEST(RingFight, APhaseStartsWithTheBlowThatBringsTheLivesDownToItsShare) {
    struct Case {
        const char* phases;
        int power;
        const char* started;
    };
    // The shares are taken of 8 lives. 0.66 is 5.28, reached by the third blow, which leaves 5;
    // 0.33 is 2.64, reached by the sixth, which leaves 2. At 0.5 the fourth blow leaves exactly 4,
    // and equality counts. A blow of 2 leaves 0.75, below both 0.9 and 0.8, so two phases start at
    // once, in the order in which they are listed.
    for (const auto& [phases, power, started] : {
             Case{"[{NormalizeLifesThreshold: 0.66, PhaseNumber: 1}, {NormalizeLifesThreshold: 0.33, "
                  "PhaseNumber: 2}]",
                  1, "3:1 6:2 "},
             Case{"[{NormalizeLifesThreshold: 0.5, PhaseNumber: 1}]", 1, "4:1 "},
             Case{"[{NormalizeLifesThreshold: 0.9, PhaseNumber: 1}, {NormalizeLifesThreshold: 0.8, "
                  "PhaseNumber: 2}]",
                  2, "1:1 1:2 "},
             Case{"[{NormalizeLifesThreshold: 0.8, PhaseNumber: 2}, {NormalizeLifesThreshold: 0.9, "
                  "PhaseNumber: 1}]",
                  2, "1:2 1:1 "},
         }) {
        SCOPED_TRACE(phases);
        Fight fight(format("{}, Interface/Boss/Fill/BF_CoreLifis.Phases: {}", kNoAttacks, phases), true, 8);
        std::string seen;
        int blow = 0;
        const Connection watch =
            Hub::StartPhaseEvent.Connect([&](int phase) { seen += format("{}:{} ", blow, phase); });
        // Stops while one more blow would still leave nothing, so the core never dies and no win
        // mixes into the record. The blow is numbered before it is dealt, because the phase event
        // comes during the call.
        while (fight.CoreLives() > power) {
            ++blow;
            Hub::Instance->CorePseudoHited(power);
        }
        EXPECT_EQ(seen, started);
    }
}

TEST(RingFight, AShotThatMeetsNothingOrAShieldCostsNoLifeAndTheNextStillFlies) {
    Fight fight(kNoAttacks);
    // Without a collider the shot flies through the core. Shoot returns only when the avatar can
    // shoot again, so a shot that never came back would fail there.
    fight.Get<Collider>("Core").SetEnabled(false);
    fight.Shoot();
    fight.Get<Collider>("Core").SetEnabled(true);
    fight["Core"].SetLayer(Layers::kIndestructible);
    const Tally clanks(Hub::IndestructibleHitedEvent);
    fight.Shoot();
    EXPECT_EQ(clanks.count, 1);
    fight["Core"].SetLayer(Layers::kCore);
    fight.Shoot();
    // Three shots, one life: the first met nothing, the second clanked on the shield, and the
    // third took 100 to 99.
    EXPECT_EQ(fight.CoreLives(), 99);
}

TEST(RingFight, EveryAimedAttackWarnsAndThenHurtsWhoeverStaysPut) {
    for (const char* attack : {"stare",
                               "fan",
                               "volley",
                               "mines",
                               "cross",
                               "gate",
                               "sweep",
                               "spiral",
                               "pincer",
                               "cell",
                               "goal",
                               "guardian/ram",
                               "guardian/firewall",
                               "guardian/masonry",
                               "false_princess/kisses",
                               "false_princess/vanity",
                               "joker/deal",
                               "warrior/cleave",
                               "warrior/scissors",
                               "warrior/gauntlet",
                               "mother/embrace"}) {
        SCOPED_TRACE(attack);
        Fight fight(OnlyAttack(attack));
        // Moves the avatar to station 45 before the attack begins, so an attack that always struck
        // the starting place would miss and fail.
        fight.Step(Key::Right);
        const Tally attacks(Hub::GuardStartAttackEvent), wounds(Hub::GlitchHitedEvent);
        ASSERT_TRUE(fight.WaitUntil([&] { return attacks.count == 1; }));
        // The first second after the start of the attack is the warning and must not hurt. By the
        // end of the next four the avatar must have been hit exactly once.
        fight.Wait(1);
        EXPECT_EQ(wounds.count, 0);
        fight.Wait(4);
        EXPECT_EQ(wounds.count, 1);
    }
}

TEST(RingFight, TheCellHoldsTheAvatarAndLetsItGoInTimeToDodge) {
    Fight fight(OnlyAttack("cell"));
    const Tally wounds(Hub::GlitchHitedEvent);
    // Being unable to shoot is the sign that the cell has closed; the test itself fires nothing.
    // The step tried inside must leave the ring at 0, and the one after the release must still be
    // in time.
    ASSERT_TRUE(fight.WaitUntil([] { return !Fight::Avatar().CanShoot(); }));
    fight.Step(Key::Right);
    EXPECT_EQ(fight.RingAngle(), 0);
    ASSERT_TRUE(fight.WaitUntil([] { return Fight::Avatar().CanShoot(); }));
    fight.Wait(0.3f);
    fight.Step(Key::Right);
    fight.Wait(3);
    EXPECT_EQ(fight.RingAngle(), 45);
    EXPECT_EQ(wounds.count, 0);
}

TEST(RingFight, AGoalHurtsWhoeverStopsInIt) {
    for (const int steps : {1, 2}) {
        Fight fight(OnlyAttack("goal"));
        const Tally attacks(Hub::GuardStartAttackEvent), wounds(Hub::GlitchHitedEvent);
        ASSERT_TRUE(fight.WaitUntil([&] { return attacks.count == 1; }));
        // One step ends inside the goal and is punished; two steps pass through it and come out on
        // the far side unhurt.
        for (int i = 0; i < steps; ++i) fight.Step(Key::Left);
        fight.Wait(4);
        EXPECT_EQ(wounds.count, steps == 1 ? 1 : 0);
    }
}

TEST(RingFight, EachThrowOfTheDieLaysAsManyMinesAsItShows) {
    Fight fight(OnlyAttack("dice"));
    const Object& dice = fight["Attacks/Phase0/Attack/Aim"];
    for (const Object* thrown : dice.Find("Throws")->Children()) {
        ASSERT_TRUE(fight.WaitUntil([&] { return thrown->IsActive(); }));
        fight.Wait(0.5f);
        // The die's state counts from 0, so a state of 2 shows three and must lay three mines.
        // Half a second is allowed for them to appear.
        EXPECT_EQ(std::ranges::count_if(thrown->Children(), &Object::IsActive),
                  dice.Get<Animator>()->GetInt("State") + 1);
    }
    // A fourth throw has no attack left to start.
    fight.Call("Attacks/Phase0/Attack/Aim/BFOrangeDice.SetState");
}

TEST(RingFight, TheSecondFaceAttacksOnlyInItsPhase) {
    Fight fight(format("{}, Attacks: {{children: {{Face: fight/second_face}}}}", kNoAttacks));
    const Tally wounds(Hub::GlitchHitedEvent);
    // The wounds are running totals, so {2, 1} means that phase 2 adds none to the one from phase
    // 1.
    for (const auto& [phase, woundsSoFar] : {std::pair(0, 0), {1, 1}, {2, 1}}) {
        Hub::StartPhaseEvent.Raise(phase);
        fight.Wait(3);
        Hub::GuardAddAttackEvent.Raise();
        fight.Wait(3);
        EXPECT_EQ(wounds.count, woundsSoFar) << phase;
    }
}

TEST(RingFight, ItsHubIsGoneWithItsSceneAndEmptyAttackersDoNothing) {
    Fight fight;
    // Replaces the fight's scene on the same stage. The new one has no hub and gives its attack
    // components nothing to attack with, so they must get through their frames and the call
    // quietly. With zero steps to choose from, the rotation goes from 30 to 0.
    fight.Open(R"(
children:
  Aim: {rotation: 30, Fixed45RandomRotation: {Speps: 0}}
  Turns: {GhostBFAnimAttackSwither: {}, BossGuardianPublicFunctions: {}}
)");
    fight.Frames(2);
    fight.Call("Turns/BossGuardianPublicFunctions.Atacked");
    fight.Frames(2);
    EXPECT_FALSE(Hub::Instance);
    EXPECT_EQ(fight["Aim"].Euler().z, 0);
}

TEST(RingFight, AHitTiltsByTheRingsStationAndOnlyThere) {
    constexpr float kSlant = 0.707f * 5;  // the rules' round figure for a diagonal, not cos 45
    const struct {
        // At 90 the tilt is the full 5 degrees on one axis; at 135 it is 0.707 * 5 = 3.535 on
        // both. 45.3 still counts as station 45, while 44.99, though nearer, gives no tilt, so the
        // match is not by rounding.
        float ring;
        Vec2 tilt;
    } hits[] = {{90, {0, 5}}, {135, {-kSlant, kSlant}}, {45.3f, {kSlant, kSlant}}, {44.99f, {0, 0}}};
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.ring);
        Stage stage(format(
            "children: {{Ring: {{rotation: {}, BF_Rotator: }}, Tilted: {{BF_IndestructibleHitedRotate: }}}}",
            hit.ring));
        stage.Frames(2);
        Hub::IndestructibleHitedEvent.Raise();
        const Vec3 tilt = stage["Tilted"].LocalEuler();
        // Euler angles may come back as 356.465 for -3.535; the difference from 0 brings both to
        // the same signed value.
        EXPECT_NEAR(DeltaAngle(0, tilt.x), hit.tilt.x, 1e-4f);
        EXPECT_NEAR(DeltaAngle(0, tilt.y), hit.tilt.y, 1e-4f);
    }
}

TEST(RingLesson, AsksForEachDirectionInTurnAndLetsNobodyShoot) {
    Stage stage;
    stage.Load("31_Oracle_RingFight");
    ASSERT_TRUE(stage.WaitUntil([&] { return stage["Lesson/Next"].IsActive(); }));
    const Widget& button = stage.Get<Widget>("Interface/Controls/Clockwise");
    // Kept to compare with later: the lesson animates this button, and it must be in its place
    // both right after the animation starts and when the lesson is over.
    const Vec2 home = button.ScreenCentre();
    stage.Call("Lesson/BF_TutorialPanel.ShowAnimRotateButtons");
    EXPECT_EQ(button.ScreenCentre(), home);

    stage.Wait(0.5f);
    stage.Tap("Lesson/Next");
    stage.Wait(0.5f);
    // Each key is paired with the lesson step expected after it. A key that was not asked for
    // leaves the step alone: the second Right stays at 3 until Left brings 4.
    for (const auto& [key, step] : {std::pair(Key::Left, 2),
                                    {Key::Right, 3},
                                    {Key::Right, 3},
                                    {Key::Left, 4},
                                    {Key::Left, 5},
                                    {Key::Left, 5}}) {
        stage.hand.Press(key);
        stage.Wait(0.25f);
        EXPECT_EQ(stage.Get<Animator>("Lesson").GetInt("TutorialStep"), step);
    }

    const Tally wounds(Hub::GlitchHitedEvent), hits(Hub::CoreHitedEvent);
    stage.Wait(2);
    stage.hand.Press(Key::Right);
    stage.Wait(0.25f);
    stage.hand.Press(Key::Right);
    stage.Wait(6);
    EXPECT_EQ(wounds.count, 0) << "the beams are only for show";
    stage.Tap("Lesson/Next");
    stage.Wait(4);
    // The lesson fires shots of its own. Their count is taken before Space is pressed and must be
    // unchanged afterwards, which separates the demonstration from a shot by the player.
    const int demonstrated = hits.count;
    stage.hand.Press(Key::Space);
    stage.Wait(2);
    EXPECT_GT(demonstrated, 0);
    EXPECT_EQ(hits.count, demonstrated);
    EXPECT_EQ(button.ScreenCentre(), home);
}

}  // namespace
}  // namespace test
