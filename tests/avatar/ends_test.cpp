#include "arena.h"
#include "core/progress/upgrade_manager.h"
#include "form/switch_forms.h"
#include "interface/level/in_center_redy.h"

namespace test {
namespace {

// Leaving Crazy is a look of the frame after the death is built: the burst and every death event come first.
TEST(Ends, ADeathInCrazyIsBuiltWholeBeforeTheCrazyLookGoes) {
    for (const bool wave : {false, true}) {
        SCOPED_TRACE(wave ? "the whole of a wave" : "the main avatar");
        Arena arena;
        UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::Clone_Triple, true);
        arena.Launch();
        InterfaceCanvas::CrazyBonuseEvent.Raise();
        if (wave) InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
        arena.Frames(2);
        ASSERT_TRUE(arena.Avatar().IsCrazy());

        // What the avatar that dies last hears of itself, in order.
        std::vector<std::pair<const Vureru*, std::string>> heard;
        const auto note = [&](Event<Vureru&>& event, std::string name) {
            return event.Connect([&heard, name](Vureru& avatar) {
                heard.emplace_back(&avatar, avatar.Death->IsActive() ? name + ", burst out" : name);
            });
        };
        const Connection died = Vureru::GlitchDiedEvent.Connect(
                             [&](Vureru&avatar) { heard.emplace_back(&avatar, "died"); }),
                         over = note(Vureru::DisaledCloneGlitchEvent, "wave over"),
                         sane = note(Vureru::DisaledCrazyGlitchEvent, "crazy off");
        for (Vureru* avatar : arena.Avatars()) avatar->BonusGlitch = Bonus::Death;
        arena.Frames();
        std::vector<std::string> own;
        for (const auto& [avatar, name] : heard)
            if (avatar == &arena.Avatar()) own.push_back(name);
        // The clones' deaths may go on to tell the survivor that no wave is left, more than once.
        const std::vector<std::string> expected =
            wave ? std::vector<std::string>{"wave over, burst out", "died", "crazy off, burst out"}
                 : std::vector<std::string>{"died", "crazy off, burst out"};
        ASSERT_GE(own.size(), expected.size());
        EXPECT_EQ(std::vector(own.begin(), own.begin() + std::ssize(expected)), expected);
    }
}

// Only a decoy goes at once; a dead clone lingers whole, its capsule on, as every dead avatar's is.
TEST(Ends, ADeadCloneLingersWithItsCapsuleOn) {
    Arena arena;
    arena.Launch();
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    Vureru& first = arena.Avatar();
    first.BonusGlitch = Bonus::Death;
    arena.Wait(0.5f);
    ASSERT_EQ(arena.Avatars().size(), 2u);
    EXPECT_TRUE(first.Capsule->Self().IsActive());
}

// Only a death keeps the ready ring from coming back as a slow motion ends; entering the core puts it away
// after.
TEST(Ends, ASlowMotionEndingAsTheAvatarEntersTheCoreShowsTheReadyRing) {
    Arena arena(Block("Bumper", "regular", {1.5f, -2, 0}));
    Vureru& avatar = arena.Avatar();
    avatar.MaxBounsingCount = 1;
    arena.Launch();
    InCenterRedy::InCenterRedyEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return avatar.bBouncing; }));
    ASSERT_FALSE(avatar.CircleAnimation->IsActive());
    std::optional<bool> ringAtTheEnd;
    const Connection ended =
        Vureru::EndBouncingEvent.Connect([&] { ringAtTheEnd = avatar.CircleAnimation->IsActive(); });
    avatar.BonusGlitch = Bonus::InCore;
    arena.Frames();
    EXPECT_EQ(ringAtTheEnd, true);
    EXPECT_FALSE(avatar.CircleAnimation->IsActive());
}

// The switch only hides the avatar: it keeps the flight it was in, crazy included, until the pad lets it go
// again.
TEST(Ends, AFormSwitchHidesTheAvatarInTheFlightItWasIn) {
    Arena arena;
    const Tally crazyEnds(Vureru::DisaledCrazyGlitchEvent);
    arena.Launch();
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    arena.Frames(2);
    SwitchForms::FormSwitchedEvent.Raise();
    arena.Frames(2);
    EXPECT_FALSE(arena.Avatar().Self().IsActive());
    EXPECT_TRUE(arena.Avatar().IsCrazy());
    EXPECT_EQ(crazyEnds.count, 0);

    arena.BringBackPad();
    arena.Launch();
    arena.Frames(2);
    EXPECT_FALSE(arena.Avatar().IsCrazy());
    EXPECT_EQ(crazyEnds.count, 1);
    EXPECT_NEAR(Length(arena.Velocity()), kSpeed, 0.01f);
}

}  // namespace
}  // namespace test
