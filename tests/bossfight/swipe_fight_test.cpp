/*
 * Plays swipe fights through taps, swipes and key presses on a staged scene, and checks the
 * orbit's angle, the avatar's parent, the boss's health and what a death puts back. The fixture
 * opens the scene, makes the starting touch and waits until nothing covers the button, so a test
 * body begins with a playable fight. The avatar can be without a parent after a blow, so tests
 * wait for its return or for the button before they strike again.
 */
#include "bossfight/swipe/battle.h"
#include "bossfight/swipe/boss_core.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;

constexpr const char* kButton = "Interface/Thumb/InCenter/InCenterButton";

// The real fight, just after the touch that starts it.
struct Fight : Stage {
    explicit Fight(std::string_view changes = "", std::string_view chapter = "ghost") {
        // Doubled braces print as single ones, so the defaults give {base:
        // scenes/ghost/swipe_fight, set: {}}. The changes land inside set, on top of the base
        // scene.
        Open(format("{{base: scenes/{}/swipe_fight, set: {{{}}}}}", chapter, changes), "71_Ghost_SwipeFight");
        EXPECT_TRUE(WaitUntil([&] { return (*this)["Overlay/SwipeTip"].IsActive(); }));
        hand.Tap(At(0.5f, 0.5f));
        // ASSERT macros return from their function and can't be used in a constructor, so a failed
        // start is only recorded and the test body still runs.
        EXPECT_TRUE(WaitForButton());
    }

    bool WaitForButton() {
        return WaitUntil([&] { return drive::ObstacleTo((*this)[kButton]).empty(); });
    }
    float Health() const { return Get<BossFightCore>("Core").health; }
    // Looked up by its component at each call, since the avatar changes parents during a fight and
    // a fixed path would lose it.
    static Object& Avatar() { return Object::FindComponent<Glitch_GlitchBossFight>()->Self(); }

    // From the core's right to above it.
    void SwipeAQuarterTurn() {
        const Vec2 centre = Camera::Main()->WorldToScreen(kZero);
        hand.Swipe(centre + Vec2(300, 0), centre + Vec2(0, 300), 0.2f);
    }
};

TEST(SwipeFight, TheOrbitFollowsTheFingerEvenAfterAPauseAndAHitComesBackToIt) {
    Fight fight;
    fight.Tap("Pause");
    fight.Wait(1);
    fight.Tap("Resume");
    fight.Wait(0.4f);
    fight.SwipeAQuarterTurn();
    fight.hand.Press(Key::Space);
    fight.Wait(0.4f);
    EXPECT_LT(fight.Health(), 1);
    EXPECT_EQ(Fight::Avatar().Parent(), &fight["Orbit"]);
    EXPECT_LT(Distance(Fight::Avatar().Position(), Vec3(0, 1.9f, 0)), 0.05f);
}

// The angle is put back into a turn once a step, so a step of more than a turn leaves it beyond; the orbit
// still stands at it.
TEST(SwipeFight, ADragStepOfMoreThanATurnIsPutBackByOneTurnOnly) {
    Fight fight("Orbit/GlitchBossFight.Koef: 57300");
    fight.SwipeAQuarterTurn();
    const float angle = fight.Get<GlitchBossFight>("Orbit").GetAngle();
    // Only one turn is taken off or added, so a step to 800 would be left at 440, outside 0 to
    // 360. The next check disregards whole turns, so 440 agrees with a heading of 80.
    EXPECT_TRUE(angle < 0 || angle >= 360) << angle;
    EXPECT_NEAR(DeltaAngle(Heading(Fight::Avatar().Position()), angle), 0, 1);
}

// The angle eases back to 0 behind the death panel, but the orbit keeps its turn until the next drag.
TEST(SwipeFight, TheAvatarComesBackWhereTheOrbitStands) {
    Fight fight;
    fight.SwipeAQuarterTurn();
    Glitch_GlitchBossFight::GlitchDiedEvent.Raise();
    ASSERT_TRUE(fight.WaitForButton());
    EXPECT_EQ(Fight::Avatar().Parent(), &fight["Orbit"]);
    EXPECT_NEAR(Heading(Fight::Avatar().Position()), 90, 2);
    EXPECT_NEAR(fight.Get<GlitchBossFight>("Orbit").GetAngle(), 0, 0.1f);
}

TEST(SwipeFight, ShootingWithoutDodgingDiesAndHealsTheBoss) {
    for (const char* chapter : {"ghost", "warrior"}) {
        SCOPED_TRACE(chapter);
        Fight fight("", chapter);
        const Tally deaths(Glitch_GlitchBossFight::GlitchDiedEvent), hits(BossFightCore::HitEvent);
        while (deaths.count == 0 && Time::Now() < 30) fight.hand.Press(Key::Space);
        EXPECT_EQ(deaths.count, 1);
        EXPECT_GT(hits.count, 0);
        // At least one hit got through before the death, so a full 1 here means that the boss was
        // healed.
        EXPECT_EQ(fight.Health(), 1);
        EXPECT_EQ(fight.Get<Text>("Interface/DeathPanel/Band/Count").text, "1");
    }
}

TEST(SwipeFight, EverySecondHitIsSlowedAndTheTenthOfATenthWins) {
    Fight fight(
        "Core/BossFightCore.Damage: 0.1, Orbit/GlitchBossFight.MaxNextSimleHitCount: 2,"
        "Battle/ActivateAnimatorAfterStartFightEvent.AnimatoraActivate: [],"
        "Battle/ActivateObjectsAfterStartBAttleEvent.ObjToActive: [{GO: /Interface/Thumb/InCenter, Delay: "
        "0}]");
    const Tally hits(BossFightCore::HitEvent), slowed(GlitchBossFight::StartSimpleHitEvent),
        winning(BossFightCore::WinHitEvent), won(BossFightCore::WinBossEvent);
    for (int blow = 1; blow < 10; ++blow) {
        ASSERT_TRUE(fight.WaitForButton());
        const float before = fight.Health();
        fight.hand.Press(Key::Space);
        ASSERT_TRUE(fight.WaitUntil([&] { return fight.Health() < before; }));
        ASSERT_TRUE(fight.WaitUntil([] { return Fight::Avatar().Parent(); }));
        // Integer division gives 0, 1, 1, 2 for blows 1 to 4, as every second hit is a slowed one.
        EXPECT_EQ(slowed.count, blow / 2) << blow;
    }
    EXPECT_EQ(hits.count, 9);
    EXPECT_EQ(winning.count, 0);
    ASSERT_TRUE(fight.WaitForButton());
    fight.hand.Press(Key::Space);
    EXPECT_EQ(winning.count, 1);
    EXPECT_TRUE(fight.WaitUntil([&] { return won.count == 1; }));
    // The tenth blow is even too, but the winning hit isn't counted as slowed, so the tally stays
    // at 4, not 5.
    EXPECT_EQ(slowed.count, 4);
}

TEST(SwipeFight, ADeathDuringTheWinningHitPutsEverythingBack) {
    Fight fight("Core/BossFightCore.Damage: 1");
    ASSERT_TRUE(fight.WaitUntil([&] { return fight["Attacks/First/Aim"].IsActive(); }));
    fight.hand.Press(Key::Space);
    fight.Wait(0.5f);
    // Both conditions must hold before the death is raised: the hit has switched the attack off
    // and drawn the camera in. Otherwise the checks below could pass with nothing to put back.
    ASSERT_FALSE(fight["Attacks/First"].IsActive());
    ASSERT_LT(Camera::Main()->size, 4);
    Glitch_GlitchBossFight::GlitchDiedEvent.Raise();

    ASSERT_TRUE(fight.WaitForButton());
    fight.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Camera::Main()->size, 5, 0.1f);
    EXPECT_NEAR(Camera::Main()->Self().Position().y, 0.65f, 0.1f);
    EXPECT_EQ(fight.Get<Image>(format("{}/Face/Icon", kButton)).color.a, 1);
    fight.SwipeAQuarterTurn();
    EXPECT_NEAR(Heading(Fight::Avatar().Position()), 90, 2);
    EXPECT_TRUE(fight.WaitUntil([&] { return fight["Attacks/Second/Aim"].IsActive(); }));
    EXPECT_TRUE(fight.WaitUntil([&] { return fight["Escort/Left/Aim"].IsActive(); }));
}

}  // namespace
}  // namespace test
