/*
 * Plays out what modules, doors, switches, groups and gravity do to a launched avatar, and what
 * survives hiding or a loss. A typical test places one thing in the usual flight path, launches,
 * waits or polls with a time limit, and reads the scene back. Others call a component by its path,
 * which skips the flight and gives exact timing. Two interruptions recur: hiding and showing the
 * form, which may cut an animation short, and losing, which starts the attempt anew. Scenes that
 * need no form are built directly on a bare stage.
 */
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "form/form_arena.h"
#include "form/modules/trick_modules.h"

namespace test {
namespace {

// The result ends in a comma so that further children can be appended. With nothing in more it
// reads It: {base: modules/trap, position: [3.75, 0], }, and the empty entry has to be accepted by
// the map's reader.
std::string InTheWay(std::string_view kind, std::string_view more = "") {
    return format("It: {{base: modules/{}, {}, {}}},", kind, kInTheWay, more);
}

// Expects the switch to be a direct child of the form named Switch. The wait lets the step and its
// movement finish, so that a following Flip is not made while the switch is still busy.
void Flip(FormArena& arena) {
    arena.Call("Shaker/Form/Switch/SwitcherModuleScript.Switch(true)");
    arena.Wait(0.6f);
}

TEST(Modules, EachKindMeetsTheAvatarInItsOwnWay) {
    enum Outcome { kBreaks, kBounces, kPasses, kKills, kHolds };
    const std::pair<std::string_view, Outcome> kinds[] = {
        {"regular", kBreaks},       {"regular_sphere", kBreaks},
        {"ramifying", kBreaks},     {"red_hot", kBreaks},
        {"strengthened", kBounces}, {"indestructible", kBounces},
        {"appearing", kBounces},    {"electric", kBounces},
        {"fire_cell", kBounces},    {"information_cell", kBounces},
        {"swapping", kBounces},     {"fragile", kBounces},
        {"fake", kPasses},          {"transparent", kPasses},
        {"lethal", kKills},         {"black_hole", kKills},
        {"stop", kHolds},           {"trap", kHolds}};
    for (const auto& [kind, expected] : kinds) {
        FormArena arena(InTheWay(kind));
        Tally deaths(Vureru::GlitchDiedEvent);
        arena.Strike();
        arena.Wait(0.15f);
        // The order of the questions matters. A death is settled first, whatever the module or the
        // speed look like, and a vanished module comes before any look at the flight. Zero speed
        // is asked before the sign of y, or a held avatar would count as passing. With the module
        // still shown, a velocity of (0, -3) is a bounce and (0, 3) a pass.
        const Outcome outcome = deaths.count > 0              ? kKills
                                : !arena.Shown("It")          ? kBreaks
                                : arena.Velocity() == Vec2(0) ? kHolds
                                : arena.Velocity().y < 0      ? kBounces
                                                              : kPasses;
        EXPECT_EQ(outcome, expected) << kind;
    }
}

// The part must be hidden before the launch and appear within two seconds of it, so a part that
// was showing from the start does not count as set off.
TEST(Modules, ATouchSetsOffWhatLiesInWait) {
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"sword", "It/Hilt"},      {"sleeping_black_hole", "It/Hole"},
        {"decoy_core", "It/Cage"}, {"decoy_mine", "It/Blast"},
        {"decoy_hole", "It/Hole"}, {"activator", "It/Lit"},
        {"guard", "It/Shield"},    {"bomb", "It/Blast"},
        {"waker", "It/Shock"}};
    for (const auto& [kind, part] : kinds) {
        FormArena arena(InTheWay(kind, "rotation: 0"));
        EXPECT_FALSE(arena.Shown(part)) << kind;
        arena.Launch();
        EXPECT_TRUE(arena.WaitUntil([&, part = part] { return arena.Shown(part); }, 2)) << kind;
    }
}

TEST(Modules, AnAbilityOpensOnlyItsOwnWall) {
    Event<>* const information = &InterfaceCanvas::InformationBonuseEvent;
    Event<>* const fire = &InterfaceCanvas::FireBonuseEvent;
    Event<>* const electric = &InterfaceCanvas::ElectricBonuseEvent;
    const std::tuple<std::string_view, Event<>*, bool> cases[] = {
        {"modules/information_cell", information, true},
        {"modules/information_cell", fire, false},
        {"modules/fire_cell", fire, true},
        {"modules/electric", electric, true},
        {"form/sphere_shield", electric, true},
        {"form/sphere_shield", fire, false}};
    for (const auto& [wall, ability, opens] : cases) {
        FormArena arena(format("It: {{base: {}, {}}}", wall, kInTheWay));
        // The wall stands while at least one collider beneath it is solid. Triggers are left out,
        // since they detect the avatar without stopping it.
        const auto stands = [&] {
            return std::ranges::any_of(arena.At("It").GetAllInChildren<Collider>(),
                                       std::not_fn(&Collider::IsTrigger));
        };
        arena.Launch();
        // The ability is raised a few frames into the flight, with the avatar launched but not yet
        // at the wall.
        arena.Frames(3);
        ability->Raise();
        arena.Wait(1.2f);
        EXPECT_EQ(stands(), !opens) << wall;
        arena.Lose();
        // The wall must stand again after a loss whether it was opened or not, so the wrong
        // ability is also checked for leaving no late effect.
        EXPECT_TRUE(stands()) << wall;
    }
}

TEST(Modules, ATrapLetsGoAndRearms) {
    FormArena arena(InTheWay("trap"));
    arena.Strike();
    ASSERT_TRUE(arena.Avatar().CellExplodeCatched);
    // An upward speed means that the avatar is sent on along its flight and not just dropped. The
    // collider is polled afterwards, because the trap re-arms later than it lets go.
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Velocity().y > 0; }, 2));
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.At("It").Get<Collider>()->IsEnabled(); }, 3));
}

TEST(Modules, WhateverFliesThroughATrapsRingLetsItsCaptiveGo) {
    // The gladiator's net rings its traps so, for a clone to spring them.
    const std::string_view ring =
        "children: {Release: {layer: zone, SphereCollider: {radius: 1.1, trigger: true}, "
        "CellOffTrigger: {cellExplode: ..}}}";
    // It passes inside the ring but wide of the trap itself, which a second avatar would overload.
    const std::string_view stray =
        "  Stray: {layer: avatar, position: [1.7, 1], active: false, SphereCollider: 0.05, Body: }\n";
    // The bare trap is the control: the same stray passes it in the same time and the captive
    // stays, so in the other round it is the ring that frees it and not a timeout.
    for (const bool ringed : {false, true}) {
        FormArena arena(InTheWay("trap", ringed ? ring : ""), "", stray);
        arena.Strike();
        ASSERT_TRUE(arena.Avatar().CellExplodeCatched);
        // The stray stays inactive until the catch is certain, then gets its speed. At 4 units a
        // second it falls from y 1 to about -1 in the half second, right across the trap.
        arena["Stray"].SetActive(true);
        arena["Stray"].Get<Body>()->SetVelocity({0, -4, 0});
        arena.Wait(0.5f);
        EXPECT_EQ(arena.Avatar().CellExplodeCatched, !ringed) << (ringed ? "ringed" : "bare");
    }
}

// A trap that does not shut on what it caught, as it refuses to while the level waits at the pad, lets it go
// again: held by an open trap, the avatar would hang there for good.
TEST(Modules, ATrapThatDoesNotShutLetsItsCaptiveGo) {
    FormArena arena(InTheWay("trap"));
    arena.Launch();
    // The state is set back by hand while the avatar is already flying, which gives the odd
    // combination of a flight during the wait at the pad.
    arena.Hub().GameState = GameManager::GameStates::Lounch;
    arena.Wait(1.5f);
    EXPECT_FALSE(arena.Avatar().CellExplodeCatched);
    // Clearing the caught flag is not enough: the avatar must also have real speed again.
    EXPECT_GT(Length(arena.Velocity()), 1);
}

TEST(Modules, ASpawnedCellShutsBehindTheAvatarAndGoes) {
    FormArena arena(InTheWay("cell_spawner"));
    arena.Strike();
    // The cell is made during play, so it is looked up by name. The Ref turns false once the
    // object is destroyed, which is what the last check polls for.
    const Ref<Object> cell = Object::FindByName("Cell");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(arena.WaitUntil([&] { return cell->Find("Wall")->IsActive(); }, 1));
    // Measured at the moment the wall appears: the avatar must already be clear of the cell's
    // middle, or it would be shut in.
    EXPECT_GT(Distance(arena.Position(), Vec2(cell->Position())), 0.5f);
    EXPECT_TRUE(arena.WaitUntil([&] { return !cell; }, 5));
}

TEST(Modules, AGateMovesTheAvatarToItsExit) {
    FormArena arena(InTheWay("gate", "vars: {exit: [-7.5, 0]}"));
    arena.Strike();
    // Only x is compared, since the avatar flies on upward after leaving the exit and its height
    // keeps changing.
    EXPECT_NEAR(arena.Position().x, -1.5f, 0.01f);
}

// What a gate moves leaves its trail to streak across, from where it went in to where it came out.
TEST(Modules, AGateLeavesTheTrailOfWhatItMoves) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], tag: MainCamera, Camera: {}}
  Mouth: {position: [-1, 0], SphereCollider: {radius: 0.2, trigger: true}, AimsPortalIn: {OutTransform: /Exit}}
  Exit: {position: [2, 0]}
  Traveller:
    position: [-3, 0]
    Body: {}
    Trail: {time: 1, width: 0.02}
    children: {Capsule: {SphereCollider: 0.05}})");
    stage.Get<Body>("Traveller").SetVelocity({20, 0, 0});
    ASSERT_TRUE(stage.WaitUntil([&] { return stage["Traveller"].Position().x > 1.9f; }, 1));
    stage.Frames(2);
    // Ink is measured in pixels and turned into units. Start to exit is 5 units, so a trail wiped
    // at the jump, with just the last few frames drawn, would fall far short of 4.5. The trail's
    // lifetime of 1 easily outlasts the crossing.
    EXPECT_GT(InkBounds().Size().x / Sprite::kPixelsPerUnit, 4.5f);
}

// A spring has no steps of its own for being shown again: one hidden mid-flash is shown still lit.
TEST(Modules, ASpringHiddenMidFlashIsShownAsItWasLeft) {
    FormArena arena(InTheWay("spring"));
    const MeshRenderer& flash = *arena.At("It/Flash").Get<MeshRenderer>();
    arena.Launch();
    // Hiding must strike at full brightness, so the wait is for an alpha of exactly 1. The same
    // exact value is expected after the form is shown and a frame has run.
    ASSERT_TRUE(arena.WaitUntil([&] { return flash.color.a == 1; }, 2));
    arena.HideAndShow();
    arena.Frames();
    EXPECT_EQ(flash.color.a, 1);
    EXPECT_TRUE(arena.At("It").Get<Flare>()->IsEnabled());
}

// Neither has a step for being shown again, so what hiding cuts short stays as it was left.
TEST(Modules, AFakeOnItsWayBackAndAShakenShieldStayAsHidingLeftThem) {
    const struct {
        std::string children;
        std::function<float(FormArena&)> measure;
        float heading;  // the way it moves while hiding can cut it short
    } cases[] = {
        {InTheWay("fake"), [](FormArena& arena) { return arena.At("It/Sense/Shell").LocalScale().x; }, 1},
        {"Box: {layer: indestructible, position: [3.75, 0], BoxCollider: [1, 0.3, 1],"
         "ShakeShield: {transform_: Plate, shakeVector: [0, -0.8]}, children: {Plate: {}}}",
         [](FormArena& arena) { return arena.At("Box/Plate").LocalPosition().y; }, -1},
    };
    for (const auto& [children, measure, heading] : cases) {
        FormArena arena(children);
        const float rest = measure(arena);
        arena.Launch();
        float before = rest;
        bool headed = false;
        // Becomes true once the measure moves the way heading says, and stays true. The exchange
        // stores the new reading while handing back the old one. For the fake, a shrink from 1 to
        // 0.8 gives -0.2 and is ignored, while growth from 0.2 to 0.4 gives 0.2 and ends the wait.
        // For the shield a drop from 0 to -0.1, times -1, counts as well.
        const auto heads = [&] {
            const float now = measure(arena);
            return headed = headed || (now - std::exchange(before, now)) * heading > 0;
        };
        ASSERT_TRUE(arena.WaitUntil(heads, 2)) << children;
        arena.HideAndShow();
        const float left = measure(arena);
        arena.Wait(1);
        // It must have been caught away from rest, and the exact comparison after a second shows
        // that the movement does not resume.
        EXPECT_NE(left, rest) << children;
        EXPECT_EQ(measure(arena), left) << children;
    }
}

TEST(Modules, ACrazyAvatarStillCountsWhenTheFormIsShownAgain) {
    FormArena arena(InTheWay("transparent"));
    arena.Launch();
    Vureru::EnabledCrazyGlitchEvent.Raise(arena.Avatar());
    ASSERT_TRUE(arena.Shown("It/Glass"));
    arena.HideAndShow();
    ASSERT_TRUE(arena.Shown("It/Veil"));
    // The avatar flies through while still counted as crazy, which leaves the module as it is.
    EXPECT_FALSE(arena.WaitUntil([&] { return arena.Shown("It/Glass"); }, 1.5f));
    // The loss clears the crazy state, so the next flight changes the module again. The pad has to
    // be brought back before a second launch.
    arena.Lose();
    arena.BringBackPad();
    arena.Launch();
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Shown("It/Glass"); }, 1.5f));
}

// The container tells its animation that the avatar has gone in the frame's own step, so the animation shuts
// the cell in that very frame.
TEST(Modules, ACellIsShutInTheFrameTheAvatarIsFoundGone) {
    Stage stage(R"(children:
  Cell:
    SphereCollider: {radius: 0.5, trigger: true}
    CellModuleContainer: .
    Animator:
      parameters: {Active: true}
      states:
        Open: {when: {not Active: Held}}
        Held: {when: {Active: Shut}}
        Shut: {Wall.active: true}
    children: {Wall: {active: false}}
  Ball: {position: [-1, 0], Body: {velocity: [6, 0, 0]}, SphereCollider: 0.05})");
    const Animator& animator = stage.Get<Animator>("Cell");
    // The flag drops when the ball enters, at about 0.08 seconds, and rises when it leaves, at
    // about 0.26. Waiting for the drop first is needed because the flag starts out true. No frame
    // runs between the rise and the last check, so the wall must already be up.
    ASSERT_TRUE(stage.WaitUntil([&] { return !animator.GetBool("Active"); }, 1));
    ASSERT_TRUE(stage.WaitUntil([&] { return animator.GetBool("Active"); }, 1));
    EXPECT_TRUE(stage["Cell/Wall"].IsActive());
}

TEST(Modules, ABombIsCreditedWithWhatItBreaks) {
    FormArena arena(InTheWay("bomb") +
                    "A: {base: modules/regular, position: [3.75, 1.5]},"
                    "B: {base: modules/strengthened, position: [2.6, 1]},"
                    "C: {base: modules/indestructible, position: [5, 1]}");
    arena.Strike();
    arena.Wait(1);
    EXPECT_FALSE(arena.Shown("A") || arena.Shown("B"));
    EXPECT_TRUE(arena.Shown("C"));
    // The exact total also catches a module that is credited twice, which the checks on visibility
    // would miss.
    EXPECT_EQ(ExpManager::GetRecExp(), 3);
}

// The lifetime counter counts reports, and a blast reports whatever it caught.
TEST(Modules, ABlastThatCatchesNothingIsReportedAllTheSame) {
    std::vector<int> reports;
    for (const std::string_view neighbours : {"A: {base: modules/regular, position: [3.75, 1.5]}", ""}) {
        SCOPED_TRACE(neighbours);
        FormArena arena(InTheWay("bomb") + std::string(neighbours));
        arena.Strike();
        arena.Wait(1.5f);
        // Each round plays one bomb in an arena of its own, and the comparison relies on the saved
        // count starting afresh with it.
        reports.push_back(LoadSave::LoadInt("ModulDestroyedCount"));
    }
    EXPECT_GT(reports[0], 0);
    EXPECT_EQ(reports[1], reports[0]);
}

TEST(Modules, ABlastSurvivesASceneWithNoHub) {
    Stage stage(
        "children: {Blast: {layer: sweeper, SphereCollider: {trigger: true}, ModuleExplodeMesh: }, A: "
        "modules/regular}");
    stage.Wait(0.1f);
    EXPECT_FALSE(stage["A"].IsActive());
    // Ending the blast must also work without a hub to turn to, and leaves the recorded experience
    // at 0.
    stage["Blast"].SetActive(false);
    EXPECT_EQ(ExpManager::GetRecExp(), 0);
}

TEST(Modules, ADiceThrowsOneDartForEachPip) {
    FormArena arena(InTheWay("dice"));
    arena.Launch();
    ASSERT_TRUE(arena.WaitUntil([] { return Object::FindByName("Attack") != nullptr; }));
    arena.Frames(2);
    const Object& attack = arena["Attack"];
    // State counts from 0, so a State of 0 means one active dart and a State of 5 means six. The
    // two frames before this let the attack set itself up.
    EXPECT_EQ(std::ranges::count_if(attack.Children(), &Object::IsActive),
              attack.Get<Animator>()->GetInt("State") + 1);
    EXPECT_TRUE(arena.WaitUntil([&] { return !attack.IsActive(); }, 3));
}

TEST(Modules, RedHotAndKillCellsComeAndGo) {
    FormArena arena(
        "Hot: {base: modules/red_hot, position: [4, 0]}, Cell: {base: modules/kill_cell, position: [-4, 0]}");
    // Ends on lethal on purpose: the module is hidden while dangerous, so the regular layer found
    // two frames after it is shown again comes from the hiding and not from its own cycle.
    for (const bool lethal : {true, false, true}) {
        EXPECT_TRUE(
            arena.WaitUntil([&] { return (arena.At("Hot").Layer() == Layers::kLethal) == lethal; }, 5));
    }
    arena.HideAndShow();
    arena.Frames(2);
    EXPECT_EQ(arena.At("Hot").Layer(), Layers::kRegular);
    arena.Lose();
    for (const bool lethal : {true, false}) {
        EXPECT_TRUE(arena.WaitUntil(
            [&] { return arena.At("Cell/Field").Get<Collider>()->IsEnabled() == lethal; }, 5));
    }
}

TEST(Modules, AVeilWorksAgainAfterACrazyAvatarHasAnnouncedItselfTwice) {
    FormArena arena(InTheWay("transparent"));
    Vureru::EnabledCrazyGlitchEvent.Raise(arena.Avatar());
    Vureru::EnabledCrazyGlitchEvent.Raise(arena.Avatar());
    EXPECT_TRUE(arena.Shown("It/Glass"));
    // One withdrawal undoes two announcements, so the module keeps a state here and not a tally.
    // The flight afterwards must switch to the glass and back again.
    Vureru::DisaledCrazyGlitchEvent.Raise(arena.Avatar());
    EXPECT_TRUE(arena.Shown("It/Veil"));
    arena.Launch();
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Shown("It/Glass"); }, 1));
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Shown("It/Veil"); }, 1));
}

TEST(Doors, EachOpensToItsKey) {
    const std::pair<std::string_view, std::string_view> doors[] = {
        {"tripwire", "form/door"},
        {"phase_key", "{base: form/door, vars: {flag: SecondPhase}}"},
        {"activator", "{base: form/lamp_door, vars: {lamps: [It]}}"}};
    for (const auto& [key, door] : doors) {
        FormArena arena(InTheWay(key) + format("Door: {}", door));
        EXPECT_TRUE(arena.Shown("Door/Walls")) << key;
        arena.Strike();
        arena.Wait(0.6f);
        EXPECT_FALSE(arena.Shown("Door/Walls")) << key;
        // An opened door stays open when the form is hidden and shown, unlike after a loss, where
        // some doors close again.
        arena.HideAndShow();
        arena.Wait(1);
        EXPECT_FALSE(arena.Shown("Door/Walls")) << key;
    }
}

TEST(Switch, StepsItsGroupsAndFollowersUntilALoss) {
    FormArena arena(R"(Switch: {base: modules/switch, position: [0, 4], vars: {moves: [Dial, Bar]}},
        Dial: form/turning, Bar: {base: form/sliding, position: [1, 1]},
        Changing: {base: modules/changing, position: [4, 0]}, Swapping: {base: modules/swapping, position: [-4, 0]},
        Door: {base: form/code_door, vars: {code: [{animator: Dial, AnimNum: 2}]}})");
    // The second tap comes while the switch is still busy with the first and is ignored. The count
    // of 1, the single quarter turn to 90 and the one slide from 1 to 2.3 all confirm it.
    arena.hand.Tap(arena.At("Switch"));
    arena.hand.Tap(arena.At("Switch"));
    arena.Wait(0.6f);
    EXPECT_EQ(LoadSave::LoadInt(Keys::kSwitchCount), 1);
    EXPECT_NEAR(arena.At("Dial").LocalEuler().z, 90, 0.01f);
    EXPECT_NEAR(arena.At("Bar").LocalPosition().x, 2.3f, 0.001f);
    EXPECT_EQ(arena.At("Changing").Layer(), Layers::kIndestructible);
    EXPECT_FALSE(arena.Shown("Swapping/There"));

    Flip(arena);
    arena.Wait(0.6f);
    EXPECT_EQ(arena.At("Changing").Layer(), Layers::kLethal);
    // The door's code asks for a dial state of 2, which this second step reaches.
    EXPECT_FALSE(arena.Shown("Door/Walls"));

    Flip(arena);
    // The loss follows a third step, so the groups and followers are away from their start when
    // they are told to return.
    arena.Lose();
    arena.Wait(0.6f);
    EXPECT_EQ(arena.At("Changing").Layer(), Layers::kRegular);
    EXPECT_TRUE(arena.Shown("Swapping/There"));
    EXPECT_NEAR(arena.At("Bar").LocalPosition().x, 1, 0.001f);
}

TEST(Switch, ARandomOneAlwaysMovesOnIfItCan) {
    FormArena arena(
        R"(Switch: {base: modules/switch, vars: {moves: [Dial, Stuck]}, SwitcherModuleScript: {RandomSwitch: true}},
        Dial: form/turning, Stuck: {base: form/sliding, Animator: {parameters: {MaxAnimNum: 1}}})");
    const auto state = [&](std::string_view group) {
        return arena.At(group).Get<Animator>()->GetInt("AnimNum");
    };
    // Twelve rounds make it unlikely that a random choice avoids the old state by luck. The stuck
    // group has a single state, so it stays at 0 and must not keep the dial from moving.
    for (int i = 0; i < 12; ++i) {
        const int before = state("Dial");
        Flip(arena);
        EXPECT_NE(state("Dial"), before);
        EXPECT_EQ(state("Stuck"), 0);
    }
}

// Another switch's flash runs beside the switch's own, which keeps fading on its own time.
TEST(Switch, AFlashForAnotherRunsBesideItsOwn) {
    FormArena arena(
        "Switch: {base: modules/switch}, Follower: {base: modules/switch, SwitcherModuleScript: "
        "{FlashWithOther: "
        "true}}");
    const MeshRenderer& overlay = *arena.At("Follower/Flash").Get<MeshRenderer>();
    arena.Call("Shaker/Form/Follower/SwitcherModuleScript.Switch(true)");
    arena.Wait(0.2f);
    arena.Call("Shaker/Form/Switch/SwitcherModuleScript.Switch(true)");
    // Read with no frame in between: the other switch lights the overlay fully at once, although
    // its own flash had been fading for 0.2 seconds. That older fade keeps running and dims it
    // again.
    EXPECT_EQ(overlay.color.a, 1);
    arena.Wait(0.25f);
    EXPECT_LT(overlay.color.a, 1);
}

TEST(Arrow, StepsOnceUntilItIsRearmed) {
    FormArena arena("Arrow: {base: modules/arrow, vars: {moves: Dial, forward: false}}, Dial: form/turning");
    // Stepping back from 0 wraps to 3, then goes on to 2. Each round calls twice but moves one
    // step, as the second call finds the arrow spent. The 0.8 seconds re-arm it for the next
    // round.
    for (const int expected : {3, 2}) {
        arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
        arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
        arena.Wait(0.8f);
        arena.HideAndShow();
        EXPECT_EQ(arena.At("Dial").Get<Animator>()->GetInt("AnimNum"), expected);
    }
}

TEST(Arrow, ItsBackTwinWorksTheDialThroughIt) {
    FormArena arena(R"(Arrow: {base: modules/arrow, vars: {moves: Dial}}, Dial: form/turning,
                       Back: {base: modules/trick,
                              ColliderIncrementAnimator: {incremenetAnimatorTrigger: Arrow, Increment: false,
                                                          Loop: true}})");
    const Animator& dial = *arena.At("Dial").Get<Animator>();
    arena.Call("Shaker/Form/Back/ColliderIncrementAnimator.Switch");
    EXPECT_TRUE(arena.At("Arrow").Get<Animator>()->IsEnabled()) << "the twin answers";
    // The twin steps backward, and with Loop set the dial goes from 0 round to 3 instead of
    // stopping.
    EXPECT_EQ(dial.GetInt("AnimNum"), 3);
    arena.Wait(0.8f);

    arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
    const int spent = dial.GetInt("AnimNum");
    // The twin shares the arrow's spent state: the forward step just made blocks the backward one
    // until the wait is over.
    arena.Call("Shaker/Form/Back/ColliderIncrementAnimator.Switch");
    EXPECT_EQ(dial.GetInt("AnimNum"), spent) << "a hit while the arrows are spent does nothing";
}

TEST(Arrow, ABackTwinHasNoAnimationOfItsOwnToPlay) {
    Stage stage;
    // An unknown field must be refused with a message that names both component and field, not
    // silently dropped.
    EXPECT_THAT(stage.ErrorOf("children:\n  A:\n    ColliderIncrementAnimator: {SelfAnimator: .}"),
                testing::HasSubstr("ColliderIncrementAnimator has no field 'SelfAnimator'"));
}

TEST(Arrow, HidingASpentOneDoesNotRearmIt) {
    FormArena arena("Arrow: {base: modules/arrow, vars: {moves: Dial}}, Dial: form/turning");
    const Animator& dial = *arena.At("Dial").Get<Animator>();
    arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
    arena.HideAndShow();
    const int shown = dial.GetInt("AnimNum");
    // Nothing but two hidden frames has passed since the first step, so the arrow is still spent
    // and the dial must not move.
    arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
    EXPECT_EQ(dial.GetInt("AnimNum"), shown);
    // Its own bump, which the hiding cut short, still re-arms it.
    arena.Wait(0.8f);
    arena.Call("Shaker/Form/Arrow/IncremenetAnimatorTrigger.Switch");
    EXPECT_NE(dial.GetInt("AnimNum"), shown);
}

TEST(SlicePuzzle, IsFoundSolvedInTheFrameItsLastTurnEnds) {
    FormArena arena("Puzzle: form/slice_puzzle", "scale: 0.4");
    const Object& pivot = arena.At("Puzzle/Walls/Pivot");
    const Animator& form = *arena.At("Puzzle").Get<Animator>();
    const Quat front = FromEuler({0, 0, 90});
    for (const std::string_view rotator : {"Right", "Front"}) {
        arena.Call(format("Shaker/Form/Puzzle/Walls/{}/RotatorModule.Switch", rotator));
        arena.Wait(2.5f);
    }
    arena.Call("Shaker/Form/Puzzle/Walls/Front/RotatorModule.Switch");
    // The turn before was also a Front one, so the pivot may still hold the finished rotation. One
    // frame lets the new turn begin, or the wait below could succeed at once.
    arena.Frames();
    ASSERT_TRUE(arena.WaitUntil([&] { return pivot.LocalRotation() == front; }));
    EXPECT_TRUE(form.GetBool("Phase2"));
}

TEST(SlicePuzzle, TurnsThatHidingCutsShortStillSolveIt) {
    FormArena arena("Puzzle: form/slice_puzzle", "scale: 0.4");
    // With the form tilted on three axes, the turns come out right only if they are worked out
    // relative to the form and not to the world.
    arena.Form().SetLocalEuler({20, 30, 40});
    int framesBeforeHiding = 0;
    for (const std::string_view rotator : {"Right", "Front", "Front"}) {
        ASSERT_TRUE(arena.Shown("Puzzle/Walls"));
        arena.Call(format("Shaker/Form/Puzzle/Walls/{}/RotatorModule.Switch", rotator));
        // The hiding strikes after 3, 6 and 9 frames, which cuts the three turns short at
        // different points. The walls are checked before each turn, so the puzzle may not count as
        // solved early.
        arena.Frames(framesBeforeHiding += 3);
        arena.HideAndShow();
        arena.Wait(2.5f);
    }
    EXPECT_FALSE(arena.Shown("Puzzle/Walls"));
}

TEST(Groups, AScrubbedOneFollowsSwipesAndRewinds) {
    // The form's own rotator is removed so that a swipe turns the clock alone.
    FormArena arena("Clock: form/scrubbed", "Rotator2DForm: remove");
    arena.Launch();
    arena.Wait(0.1f);
    EXPECT_NEAR(DeltaAngle(0, arena.At("Clock").LocalEuler().z), 0, 0.5f);
    // A swipe as long as a quarter of the screen's width gives a quarter turn. The tolerance of 8
    // degrees allows for movement beside the swipe itself.
    arena.hand.Swipe({100, 900}, {100, 900 + Screen::Size().x / 4}, 0.3f);
    EXPECT_NEAR(arena.At("Clock").LocalEuler().z, 90, 8);
    arena.Lose();
    arena.Wait(0.5f);
    EXPECT_NEAR(arena.At("Clock").LocalEuler().z, 0, 0.01f);
}

TEST(Groups, AScrubbedOneRewindsOnceForEachLoss) {
    FormArena arena("Clock: form/scrubbed", "Rotator2DForm: remove");
    arena.Launch();
    arena.Wait(0.1f);
    arena.hand.Swipe({100, 900}, {100, 900 + Screen::Size().x / 4}, 0.3f);
    ASSERT_NEAR(arena.At("Clock").LocalEuler().z, 90, 8);
    // Two losses with a return to the pad between them start two rewinds. Each state is held for
    // two frames so that the change is noticed.
    for (const State state : {State::Lose, State::Lounch, State::Lose}) {
        arena.Hub().GameState = state;
        arena.Frames(2);
    }
    // A quarter turn is a quarter of a second of rewinding, and two rewinds take what is left at twice the
    // pace.
    arena.Wait(0.1f);
    EXPECT_NEAR(arena.At("Clock").LocalEuler().z, 0, 0.01f);
}

TEST(Groups, MovingOnesComeHomeAfterALoss) {
    FormArena arena(R"(Patrol: {base: form/marching, position: [-4, 2], children: {Broom: modules/sweeper}},
                       Dust: {base: modules/regular, position: [-2.7, 2]}, Spin: form/spinning)");
    // The arena has already waited a second, so dust that is still there shows that the patrol
    // does not march before the launch.
    EXPECT_TRUE(arena.Shown("Dust"));
    arena.Launch();
    arena.Wait(1);
    EXPECT_FALSE(arena.Shown("Dust"));
    EXPECT_GT(arena.At("Spin").LocalEuler().z, 30);
    arena.Lose();
    arena.Wait(0.5f);
    EXPECT_EQ(arena.At("Patrol").LocalPosition(), Vec3(-4, 2, 0));
    // The spin had passed 30 degrees, so a value below 10 means that it was set back and not just
    // left running.
    EXPECT_LT(arena.At("Spin").LocalEuler().z, 10);
}

TEST(Gravity, WellsAndTheWanderingKindBendTheFlight) {
    for (const bool wandering : {false, true}) {
        FormArena arena(wandering ? "" : "Well: {base: modules/gravity, position: [2.5, -1]}", "",
                        wandering ? "  Gravity: form/wandering_gravity\n" : "");
        arena.Strike();
        // The usual launch goes straight up, so a sideways speed of this size comes from the pull.
        EXPECT_GT(std::abs(arena.Velocity().x), 0.5f);
    }
}

}  // namespace
}  // namespace test
