/*
 * Plays short scenes with the real avatar and checks what its bonuses and its copies do. A test
 * builds an Arena with obstacles as scene text, launches the avatar by a swipe, raises the
 * interface events that a button would raise, and lets game time run before it looks at hits,
 * looks, speed and experience. Tallies are made before the event they count can be raised, because
 * they count from then on. The later tests set a bonus of Death by hand and follow which avatar
 * holds the main role, how many remain in the scene and how often a death is announced.
 */
#include "arena.h"
#include "avatar/input/aiming_button.h"
#include "core/progress/exp_manager.h"
#include "form/core_cues.h"

namespace test {
namespace {

// Raises the button twice with no frame between, so the second taking has to wait for its own hit
// and must not be swallowed by the first. The look stays up between the two hits and gives way to
// Normal after the second. A failed ASSERT leaves this helper alone, so the caller still goes on
// to its next look, and the trace tells which look failed.
template <class... Args>
void ExpectTwoTakingsToGiveTwoHits(Event<>& button, Event<Args...>& hit, const std::string& look) {
    SCOPED_TRACE(look);
    Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
    const Tally hits(hit);
    arena.Launch();
    button.Raise();
    button.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return hits.count == 1; }));
    // The pause falls between the two hits: the look must still be up 0.3 s after the first, as
    // the second taking is still owed.
    arena.Wait(0.3f);
    EXPECT_TRUE(arena["Vureru/" + look].IsActive());
    EXPECT_TRUE(arena["Box"].IsActive()) << "the damage is the form's business";
    ASSERT_TRUE(arena.WaitUntil([&] { return hits.count == 2; }));
    arena.Wait(1.1f);
    EXPECT_EQ(arena.Avatar().BonusGlitch, Bonus::Non);
    EXPECT_FALSE(arena["Vureru/" + look].IsActive());
    EXPECT_TRUE(arena["Vureru/Normal"].IsActive());
}

TEST(Abilities, WithoutADurationEachTakingIsOneHit) {
    ExpectTwoTakingsToGiveTwoHits(InterfaceCanvas::ElectricBonuseEvent, Vureru::ElectricHitEvent, "Electric");
    ExpectTwoTakingsToGiveTwoHits(InterfaceCanvas::InformationBonuseEvent, Vureru::InformationHitEvent,
                                  "Information");
    ExpectTwoTakingsToGiveTwoHits(InterfaceCanvas::SuperBonuseEvent, Vureru::SuperHitEvent, "Super");
}

// Both boxes stand on the straight path up at x 1.5, at different depths. At kSpeed 0.9 s covers
// about 5.2 units, from y -3.5 to about 1.7, which is past both. Two boxes broken still make one
// fire hit, and their experience stays at 0 until the fire goes out, when it arrives as 2.
TEST(Abilities, FireBurnsThroughAndReportsWhenItGoesOut) {
    Arena arena(Block("First", "regular", {1.5f, -2, 2}) + Block("Second", "regular", {1.5f, 0, 0}));
    const Tally hits(Vureru::FireHitEvent);
    arena.Launch();
    InterfaceCanvas::FireBonuseEvent.Raise();
    arena.Wait(0.9f);
    EXPECT_FALSE(arena["First"].IsActive() || arena["Second"].IsActive());
    EXPECT_GT(arena.Position().y, 1);
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(ExpManager::GetRecExp(), 0);
    arena.Wait(0.3f);
    EXPECT_EQ(ExpManager::GetRecExp(), 2);
    // While it burns, the avatar goes through regular modules instead of bouncing off them. Once
    // the fire is out the two layers have to collide again, or later hits on regular modules would
    // be missed.
    EXPECT_TRUE(Physics::LayersMeet(Layers::kAvatar, Layers::kRegular));
}

TEST(Abilities, CrazyGivesWayToFireAndToElectricWithoutTheUpgrade) {
    // In the first row Electric ends Crazy but leaves its speed of 50, while Fire in the third
    // brings the speed back to kSpeed, and does so even with the upgrade. The shield goes exactly
    // when Crazy does.
    const struct {
        Event<>& second;
        bool upgraded, stillCrazy;
        float speed;
    } cases[] = {{InterfaceCanvas::ElectricBonuseEvent, false, false, 50},
                 {InterfaceCanvas::ElectricBonuseEvent, true, true, 50},
                 {InterfaceCanvas::FireBonuseEvent, true, false, kSpeed},
                 {InterfaceCanvas::InformationBonuseEvent, false, true, 50}};
    for (const auto& expected : cases) {
        Arena arena;
        UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::Speed_ElectroCompatibility,
                                          expected.upgraded);
        arena.Launch();
        InterfaceCanvas::CrazyBonuseEvent.Raise();
        // No frame runs between the two bonuses and the checks, so these see what the event
        // handlers do at once, not what a later frame would settle.
        expected.second.Raise();
        EXPECT_EQ(arena.Avatar().IsCrazy(), expected.stillCrazy);
        EXPECT_EQ(arena.Avatar().bShield, expected.stillCrazy);
        EXPECT_NEAR(Length(arena.Velocity()), expected.speed, 0.01f);
    }
}

TEST(Clones, TheAttemptGoesOnUntilTheLastOfAWaveHasDied) {
    Arena arena;
    // Taken before the launch as the base for the leak check below: whatever the dead avatar or
    // its burst leaves at the top of the scene would raise the count.
    const int objectsBefore = Object::Top().ChildCount();
    const Tally deaths(Vureru::GlitchDiedEvent);
    arena.Launch();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    // Bound now, because arena.Avatar() asks the hub anew at each call and will name the clone
    // once the first one has died.
    Vureru &first = arena.Avatar(), &clone = *arena.Avatars()[1];
    // Nothing has stored a velocity to leave with, so the two part from the way to the centre.
    const Vec2 toCentre = -arena.Position();
    EXPECT_NEAR(SignedAngle(toCentre, arena.Velocity()), -58.31f, 0.1f);
    EXPECT_NEAR(SignedAngle(toCentre, clone.Own<Body>().Velocity()), 58.31f, 0.1f);
    EXPECT_EQ(arena.Hub().Clones, 2);

    first.BonusGlitch = Bonus::Death;
    // Within these frames the main role passes to the clone, its class becomes Original and the
    // wave is over, so Clones drops from 2 to 0 and not to 1. No death is announced, since an
    // avatar is still flying.
    arena.Frames(3);
    // Nothing may revive the dead one while it lingers.
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    EXPECT_EQ(first.BonusGlitch, Bonus::Death);
    EXPECT_EQ(&arena.Avatar(), &clone);
    EXPECT_EQ(clone.ClassGlitch, Class::Original);
    EXPECT_EQ(arena.Hub().Clones, 0);
    EXPECT_EQ(deaths.count, 0);

    // Long enough for the dead avatar to leave the scene. After this wait the reference first must
    // not be used, so the rest of the test works on the clone.
    arena.Wait(1.5f);
    EXPECT_EQ(arena.Avatars().size(), 1u);
    // The pad's marker is the one thing left out.
    EXPECT_EQ(Object::Top().ChildCount(), objectsBefore + 1);
    clone.BonusGlitch = Bonus::Death;
    arena.Frames(3);
    EXPECT_EQ(deaths.count, 1);
}

// A clone made after the final hit was armed has not heard of it: only the avatars that heard it shoot the
// final hit.
TEST(Clones, OneMadeAfterTheFinalHitIsArmedDoesNotShootIt) {
    Arena arena;
    arena.Launch();
    arena.Wait(0.2f);
    CheckFinalCoreLevelAnimations::FinalHitEvent.Raise();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    const Tally finals(Vureru::CoreLevelEndHit);
    InterfaceCanvas::InCenterEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return finals.count > 0; }, 30));
    // The wait above stops at the first final hit. Two more frames give a second one, from the
    // clone, time to show before the count is taken as exact.
    arena.Frames(2);
    EXPECT_EQ(finals.count, 1);
}

// The first avatar dies while both burn, so the survivor's fire ends during the time the dead one
// lingers. That end must reset the survivor's bonus to Non without touching the Death of the
// other.
TEST(Clones, AFireGoingOutElsewhereDoesNotReviveALingeringDeadOne) {
    Arena arena;
    const Tally deaths(Vureru::GlitchDiedEvent), fireOut(Vureru::DisaledFireGlitchEvent);
    arena.Launch();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    Vureru &first = arena.Avatar(), &clone = *arena.Avatars()[1];
    InterfaceCanvas::FireBonuseEvent.Raise();
    arena.Wait(0.5f);
    ASSERT_EQ(clone.BonusGlitch, Bonus::Fire);

    first.BonusGlitch = Bonus::Death;
    // The survivor's fire goes out while the dead one still lingers.
    ASSERT_TRUE(arena.WaitUntil([&] { return clone.BonusGlitch == Bonus::Non; }, 1));
    EXPECT_GE(fireOut.count, 2);
    arena.Frames(2);
    // Checked before first is read again: it proves that the dead avatar is still in the scene, so
    // the bonus below is that of a lingering one.
    ASSERT_EQ(arena.Avatars().size(), 2u);
    EXPECT_EQ(first.BonusGlitch, Bonus::Death);
    EXPECT_EQ(arena.Hub().Clones, 0);

    arena.Wait(1);
    clone.BonusGlitch = Bonus::Death;
    arena.Frames(3);
    EXPECT_EQ(deaths.count, 1);
}

TEST(Abilities, AFireStillBurningWhenTheSceneGoesDownReportsToNoOne) {
    Arena arena(Block("Box", "regular", {1.5f, -2.5f, 0}));
    arena.Launch();
    // The box is one unit above the start, so it breaks early and the fire is still burning when
    // the hub is destroyed.
    InterfaceCanvas::FireBonuseEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena["Box"].IsActive(); }, 1));
    ASSERT_TRUE(arena["Vureru/FireTrigger"].IsActive());
    // From here on arena.Hub() and arena.Avatar() would go through a null Instance, so the avatar
    // is reached by its name in the scene.
    arena["Hub"].DestroyNow();
    arena.Frames();
    ASSERT_FALSE(GameManager::Instance);
    arena["Vureru"].SetActive(false);
    // Hiding the avatar ends the fire with no hub to hear of it, and the broken box still counts:
    // one box gives 1, as two gave 2 in the burn-through test.
    EXPECT_EQ(ExpManager::GetRecExp(), 1);
}

TEST(Clones, AWholeWaveDyingAtOnceIsOneDeath) {
    Arena arena;
    UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::Clone_Triple, true);
    const Tally deaths(Vureru::GlitchDiedEvent);
    arena.Launch();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    arena.Frames(3);
    ASSERT_EQ(arena.Avatars().size(), 3u);
    // All three are doomed before the next frame runs, so none of them can take over as a survivor
    // for long enough to be seen flying.
    for (Vureru* avatar : arena.Avatars()) avatar->BonusGlitch = Bonus::Death;
    arena.BringBackPad();
    // The next attempt starts while the dead clones may still be lingering. Their removal during
    // the following 1.2 s must neither announce a second death nor stop the avatar that has been
    // launched again.
    arena.Launch();
    arena.Wait(1.2f);
    EXPECT_EQ(deaths.count, 1);
    EXPECT_EQ(arena.Avatars().size(), 1u);
    EXPECT_EQ(arena.Hub().Clones, 0);
    EXPECT_NEAR(Length(arena.Velocity()), kSpeed, 0.01f);
}

TEST(Clones, DecoysFadeAndNeverTakeTheAvatarsPlace) {
    Arena arena(Block("Maker", "trick", {1.5f, -2, 0}, "tag: CloneGlitchModule"));
    const Tally deaths(Vureru::GlitchDiedEvent);
    arena.Launch();
    // At kSpeed this takes the avatar about 2.9 units, from y -3.5 to about -0.6 and so past the
    // module at -2. The module is then hidden so that it makes no more decoys.
    arena.Wait(0.5f);
    arena["Maker"].SetActive(false);
    ASSERT_EQ(arena.Avatars().size(), 3u);

    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    // Relies on the newest avatar being the last in the list. Two decoys are already flying, so an
    // index of 1 would pick one of them instead of the clone.
    const Vureru* clone = arena.Avatars().back();
    arena.Avatar().BonusGlitch = Bonus::Death;
    arena.Wait(3);
    EXPECT_THAT(arena.Avatars(), testing::ElementsAre(clone));
    EXPECT_EQ(&arena.Avatar(), clone);
    EXPECT_EQ(deaths.count, 0);
}

// Counts what avatars other than the main one say of their looks.
class CopiesLooks {
public:
    explicit CopiesLooks(const Arena& arena) : arena_(arena) {
        const std::pair<const char*, Event<Vureru&>*> events[] = {
            {"normal off", &Vureru::DisaledNormalGlitchEvent},
            {"electric off", &Vureru::DisaledElectricGlitchEvent},
            {"fire off", &Vureru::DisaledFireGlitchEvent},
            {"information off", &Vureru::DisaledInformationGlitchEvent},
            {"super off", &Vureru::DisaledSuperGlitchEvent},
            {"normal on", &Vureru::EnabledNormalGlitchEvent},
            {"electric on", &Vureru::EnabledElectricGlitchEvent},
            {"crazy on", &Vureru::EnabledCrazyGlitchEvent}};
        for (const auto& [name, event] : events) {
            // The handler keeps a pointer to this object, so a CopiesLooks has to stay where it
            // was built; a copy's handlers would still count into the first one. The names are
            // string literals and outlive every handler.
            connections_.push_back(event->Connect([this, name](Vureru& sender) {
                // The main avatar is asked for when the event arrives, not when the handler is
                // connected, so a clone that has taken over the role is no longer counted.
                if (&sender.Self() != arena_.Hub().OriginalGlitch()) ++heard[name];
            }));
        }
    }

    std::map<std::string, int> heard;

private:
    // Held by reference: the arena has to be declared before this object and outlive it.
    const Arena& arena_;
    // Declared after heard, so the connections are destroyed before the map that their handlers
    // write to.
    std::vector<Connection> connections_;
};

// A clone goes on as its maker was: it takes every look down and puts its own up once, and keeps what its
// maker shows.
TEST(Clones, ACloneTakesEveryLookDownAndGoesOnAsItsMakerWas) {
    Arena arena;
    Vureru& maker = arena.Avatar();
    const CopiesLooks looks(arena);
    arena.Launch();
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    arena.Frames(2);
    // The box, the flare and the arrow are switched on by hand on the maker alone. The clone can
    // show them at the end of the test only if it took them over.
    maker.BoxFireTriger->Self().SetActive(true);
    maker.lensFlare->SetEnabled(true);
    AimingButton::DragEvent.Raise(Vec2{-1, 0});
    // Crazy, which drops the electric bonus, is entered in the very frame of the wave, before the maker has
    // shown it.
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    const Vureru& clone = *arena.Avatars()[1];
    arena.Frames(3);
    // The match is exact. An "electric on" or "crazy on" from the clone would add a key and fail,
    // although the maker had Electric up and has just entered Crazy.
    EXPECT_THAT(looks.heard, testing::UnorderedElementsAre(
                                 testing::Pair("normal off", 1), testing::Pair("electric off", 1),
                                 testing::Pair("fire off", 1), testing::Pair("information off", 1),
                                 testing::Pair("super off", 1), testing::Pair("normal on", 1)));
    EXPECT_TRUE(clone.BoxFireTriger->Self().IsActive());
    EXPECT_TRUE(clone.Aim->IsActive());
    EXPECT_TRUE(clone.lensFlare->IsEnabled());
}

// A decoy enters its maker's bonus and flight afresh: its look is built again on its first frame, and a crazy
// maker's decoy tells that it is crazy.
TEST(Clones, ADecoyShowsItsMakersBonusAndFlightAgain) {
    const struct {
        const char* what;
        Event<>& ability;
        // What both decoys together put up. Three avatars mean two decoys, so 4 is two for each
        // and 2 is one for each.
        std::map<std::string, int> heard;
    } cases[] = {{"electric", InterfaceCanvas::ElectricBonuseEvent, {{"electric on", 4}}},
                 {"crazy", InterfaceCanvas::CrazyBonuseEvent, {{"normal on", 2}, {"crazy on", 2}}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        Arena arena(
            "  Maker: {layer: trick, tag: CloneGlitchModule, position: [1.5, 1.5], "
            "SphereCollider: {radius: 1, trigger: true}}\n");
        // Not const, because the loop at the end reads heard with operator[]. A look that was
        // never taken down then reads as 0 and fails the check.
        CopiesLooks looks(arena);
        arena.Launch();
        // Puts the avatar at about y -2.3, still well below the lower edge of the trigger at 0.5,
        // so the maker has its bonus before the decoys are made.
        arena.Wait(0.2f);
        expected.ability.Raise();
        ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatars().size() == 3; }, 1));
        arena["Maker"].SetActive(false);
        arena.Frames(3);
        std::map<std::string, int> put;
        for (const auto& [name, count] : looks.heard)
            if (name.ends_with(" on")) put[name] = count;
        EXPECT_EQ(put, expected.heard);
        for (const char* off : {"normal off", "electric off", "fire off", "information off", "super off"})
            EXPECT_GE(looks.heard[off], 2) << "each decoy takes every look down";
    }
}

// A decoy is born where its module is, depth and all, and feels what pulls its maker.
TEST(Clones, ADecoyIsBornInItsModuleAndFeelsGravity) {
    Arena arena(Block("Maker", "trick", {1.5f, -1, 2}, "tag: CloneGlitchModule") +
                "  Well: {tag: GravityModule, active: false, position: [0.5, -1, 2], GravityModuleScript: "
                "{GravitiForce: 50, GravitiRadius: 3}}\n");
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatars().size() == 3; }, 1));
    arena["Maker"].SetActive(false);
    // The well is off until the decoys exist. Otherwise it would bend the maker's own path on the
    // way to the module.
    arena["Well"].SetActive(true);
    arena.Frames();
    std::vector<std::pair<Vureru*, Vec2>> decoys;
    for (Vureru* avatar : arena.Avatars()) {
        if (avatar == &arena.Avatar()) continue;
        EXPECT_EQ(avatar->Self().Position().z, 2);
        // The velocity is noted after one frame with the well on, and three more frames must turn
        // it by over 5 degrees. The wait for three avatars guarantees that there are two decoys
        // here and that the loops do not pass by being empty.
        decoys.emplace_back(avatar, avatar->Own<Body>().Velocity());
    }
    arena.Frames(3);
    for (const auto& [decoy, before] : decoys)
        EXPECT_GT(std::abs(SignedAngle(before, decoy->Own<Body>().Velocity())), 5);
}

}  // namespace
}  // namespace test
