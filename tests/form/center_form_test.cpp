/*
 * Drives a form of modules by raising the events of the avatar, lasers and interface directly,
 * then reads back what is shown, its layer, scale and position, and the points, experience and
 * saved counts. Modules are placed in the form's units while the avatar stands in world units, and
 * the form's usual scale of 0.4 links the two. Loops build a new arena for a case, so totals start
 * from nothing. Screen size and time scale are set for the whole program, not for one arena. The
 * later tests cover the overlay's target and guides and the dials that turn the form.
 */
#include "form/center_form.h"

#include "avatar/input_manager.h"
#include "core/death_hooks.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "edges/laser_mather.h"
#include "edges/static_laser_mother.h"
#include "form/form_arena.h"
#include "form/rotators.h"
#include "form/shake_form.h"
#include "interface/interface_canvas.h"

namespace test {
namespace {

using Upgrades = UpgradeManager::Upgrades;

// Sums the berserk points that the form reports.
struct Points {
    int sum = 0;
    // Initialised after sum, which its handler adds to. The handler holds this object's address,
    // so Points must stay where it was made.
    Connection connection = CenterForm::AddBerserkPointsEvent.Connect([this](int points) { sum += points; });
};

constexpr std::string_view kOneOfEach = R"(
    Plain: {base: modules/regular, position: [4, 0]}, Armoured: {base: modules/strengthened, position: [4, 0.65]},
    Wall: {base: modules/indestructible, position: [4, -0.65]}, Spring: {base: modules/spring, position: [4.65, 0]},
    Switch: {base: modules/switch, position: [3.35, 0]}, Far: {base: modules/regular, position: [-4, 0]})";
constexpr Vec2 kAmongThem{1.6f, 0};

TEST(CenterForm, ALossRebuildsItOnHardcoreAndOnlyTurnsItBackOnNormal) {
    for (const bool normal : {false, true}) {
        FormArena arena(kOneOfEach);
        arena.Grant(Upgrades::NormalMod, normal);
        Vureru::ElectricHitEvent.Raise(arena.Avatar(), arena.At("Plain"));
        arena.Form().SetLocalEuler({0, 0, 70});
        arena.Wait(0.3f);
        ASSERT_FALSE(arena.Shown("Plain") || arena.Shown("Wall"));
        ASSERT_EQ(arena.At("Armoured").Layer(), Layers::kRegular);

        arena.Lose();
        arena.Wait(1.5f);
        EXPECT_EQ(arena.Shown("Plain") && arena.At("Plain").Get<Collider>()->IsEnabled(), !normal);
        EXPECT_EQ(arena.At("Armoured").Layer(), normal ? Layers::kRegular : Layers::kStrengthened);
        EXPECT_EQ(arena.At("Armoured").Get<MeshRenderer>()->mesh.Name(),
                  normal ? "box" : "modules/strengthened");
        EXPECT_LT(Angle(arena.Form().LocalRotation(), kNoRotation), 0.1f);
    }
}

TEST(CenterForm, ACollapseCanCarryTheRestart) {
    FormArena arena(kOneOfEach);
    Tally collapses(CenterForm::FormCollapseEvent);
    arena.At("Plain").SetActive(false);
    SetDeathNumToAnimator::DontRestartFormEvent.Raise();
    SetDeathNumToAnimator::RotateFormEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return collapses.count == 1; }));
    // When the collapse is reported the form has swollen from 0.4 past 0.47 and the lost module is
    // still missing. It is back a second later, which puts the restart after the collapse and not
    // before it.
    EXPECT_GT(arena.Form().LocalScale().x, 0.47f);
    EXPECT_FALSE(arena.Shown("Plain"));
    arena.Wait(1);
    EXPECT_TRUE(arena.Shown("Plain"));
    EXPECT_EQ(arena.Form().LocalScale(), Vec3(0.4f));
}

TEST(CenterForm, TheSuperBlastSparesTrickModulesUntilUpgradedAndCountsEitherWay) {
    for (const bool upgraded : {false, true}) {
        FormArena arena(kOneOfEach);
        arena.Grant(Upgrades::Super_NonStandartDestruction, upgraded);
        Points points;
        const Tally reports(GameManager::UpdateDestroyedProgressEvent);
        Vureru::SuperHitEvent.Raise(arena.AvatarAt(kAmongThem));
        arena.Wait(0.3f);
        EXPECT_FALSE(arena.Shown("Plain") || arena.Shown("Armoured") || arena.Shown("Wall"));
        // Switch lies (4 - 3.35) x 0.4 = 0.26 from the blast, so it is spared for its kind and not
        // for its distance.
        EXPECT_TRUE(arena.Shown("Switch") && arena.Shown("Far"));
        EXPECT_EQ(arena.Shown("Spring"), !upgraded);
        // Three modules bring 4 experience and the spring adds 10 more, while points, saved count
        // and reports go up by one for each module.
        EXPECT_EQ(points.sum, upgraded ? 4 : 3);
        EXPECT_EQ(ExpManager::GetRecExp(), upgraded ? 14 : 4);
        // Each module is a report of its own, even where two fall in one frame.
        EXPECT_EQ(LoadSave::LoadInt(Keys::kModulDestroyedCount), points.sum);
        EXPECT_EQ(reports.count, points.sum);
    }
}

// Chains that overlap keep their own accounts, and one that breaks nothing still reports.
TEST(CenterForm, EachElectricChainReportsOnceAtItsEndWhateverItBroke) {
    // The ring lies 2 units inside the touched modules and loses nothing to them, as the points of
    // 1, 1 and 0 show. The chains start a frame apart and overlap, so a shared account would mix
    // their totals.
    FormArena arena(
        "A: {base: modules/regular, position: [4, 0]}, B: {base: modules/regular, position: [-4, 0]},"
        "Spring: {base: modules/spring, position: [0, -4]},"
        "Rest: {layout: {item: modules/regular, ring: {count: 200, radius: 2}}}");
    std::vector<int> points;
    const Connection connection =
        CenterForm::AddBerserkPointsEvent.Connect([&](int p) { points.push_back(p); });
    const Tally reports(GameManager::UpdateDestroyedProgressEvent);
    for (const std::string_view touched : {"A", "B", "Spring"}) {
        Vureru::ElectricHitEvent.Raise(arena.Avatar(), arena.At(touched));
        arena.Frames();
    }
    arena.Wait(0.5f);
    EXPECT_EQ(points, (std::vector{1, 1, 0}));
    EXPECT_EQ(reports.count, 3);
    // The saved count rises once for a chain, so it is 3 although the points add up to 2.
    EXPECT_EQ(LoadSave::LoadInt(Keys::kModulDestroyedCount), 3);
}

TEST(CenterForm, InformationShrinksByDistanceAndWearsOff) {
    FormArena arena(
        R"(Near: {base: modules/regular, position: [4.5, 0]}, Mid: {base: modules/regular, position: [4, 1.6]},
                       Fixed: {base: modules/fixed, position: [4, -0.5]})");
    Vureru::InformationHitEvent.Raise(arena.AvatarAt(kAmongThem));
    arena.Wait(2.5f);
    EXPECT_FALSE(arena.Shown("Near"));
    // Distance in world units is the factor: 1.6 x 0.4 = 0.64, and 0.64 to the power 1.5 is 0.512,
    // so Mid ends at 0.307. Near, 0.2 away, would come to about 0.05 and is hidden instead. Fixed
    // is as close as Near yet keeps its size.
    EXPECT_NEAR(arena.At("Mid").LocalScale().x, 0.6f * std::pow(0.64f, 1.5f), 0.02f);
    EXPECT_EQ(arena.At("Fixed").LocalScale().x, 0.6f);
    arena.Wait(5);
    EXPECT_TRUE(arena.Shown("Near"));
    EXPECT_EQ(arena.At("Near").LocalScale().x, 0.6f);
    EXPECT_EQ(arena.At("Mid").LocalScale().x, 0.6f);
}

TEST(CenterForm, ARestartUnblocksAShrunkLaser) {
    FormArena arena("Laser: {base: lasers/static, position: [4, 1.6]}");
    Tally shots(StaticLaserMother::LaserHitEventEvent);
    // The tally is not reset between calls. That works because the first call expects no shot in
    // its two seconds, which leaves the count at 0 for the second.
    const auto fires = [&] {
        arena.At("Laser/Box").Get<StaticLaserMother>()->Activate();
        return arena.WaitUntil([&] { return shots.count > 0; }, 2);
    };
    Vureru::InformationHitEvent.Raise(arena.AvatarAt(kAmongThem));
    EXPECT_FALSE(fires());
    arena.Lose();
    EXPECT_TRUE(fires());
}

TEST(CenterForm, ReturnSecureAndSeedsAddWalls) {
    FormArena arena(R"(Secure: {base: modules/return_secure, position: [3.75, 0]},
                       Wall: {base: modules/indestructible, position: [-4, 0]}, Pod: {children: {Seed: modules/seed}})",
                    "CenterForm: {HitRamifyingPrefabs: [/Sprout]}",
                    "  Sprout: {base: modules/fixed, active: false}\n");
    arena.At("Wall").SetActive(false);
    arena.Strike();
    arena.Wait(0.1f);
    EXPECT_TRUE(arena.Shown("Wall"));

    Vureru::HitRamifyingEvent.Raise(arena.Avatar(), arena.At("Pod/Seed"));
    // One hit adds three clones beside the seed. Sprout is inactive in the data, so a clone has to
    // be switched on as it is made.
    ASSERT_EQ(arena.At("Pod").ChildCount(), 4);
    EXPECT_TRUE(arena.At("Pod").Child(3)->IsActive());
    EXPECT_EQ(arena.At("Pod").Child(3)->Layer(), Layers::kIndestructible);
}

TEST(CenterForm, HidingItMidChainStillPaysForWhatWasBroken) {
    FormArena arena(
        "Hit: {base: modules/regular, position: [4, 0]},"
        "Rest: {layout: {item: modules/regular, ring: {count: 200, radius: 2}}}");
    Points points;
    Vureru::ElectricHitEvent.Raise(arena.Avatar(), arena.At("Hit"));
    // A chain pays at its end, so nothing has been counted yet. Hiding the form now cuts it off,
    // and the point must still arrive, once, with its one experience.
    ASSERT_EQ(points.sum, 0);
    arena.HideAndShow();
    arena.Wait(0.1f);
    EXPECT_EQ(points.sum, 1);
    EXPECT_EQ(ExpManager::GetRecExp(), 1);
    EXPECT_FALSE(arena.Shown("Hit"));
}

TEST(CenterForm, WorkCutShortByHidingIsTakenUpAgain) {
    FormArena arena(
        R"(Waving: {base: modules/regular, position: [-4, 0]}, Shrunk: {base: modules/regular, position: [0, 4]},
                       Group: {base: form/regenerating, children: {Lost: {base: modules/regenerating, position: [4, 0]}}})",
        "CenterForm: {Regeneration: true}");
    // Shrunk stands at (0, 1.6) in the world, 0.1 from this hit, and Lost is taken by the blast
    // that follows. With the wave below, three kinds of work are under way when the form is
    // hidden: a shrinking, a regeneration and a push.
    Vureru::InformationHitEvent.Raise(arena.AvatarAt({0, 1.5f}));
    Vureru::SuperHitEvent.Raise(arena.AvatarAt(kAmongThem));
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena.Shown("Shrunk"); }));
    ASSERT_FALSE(arena.Shown("Group/Lost"));
    const Vec3 home = arena.At("Waving").LocalPosition();
    const auto wave = [&] {
        Vureru::WaweEvent.Raise(arena.AvatarAt({-1.4f, 0}), arena.At("Waving"));
        return arena.WaitUntil([&] { return arena.At("Waving").LocalPosition() != home; }, 1);
    };
    ASSERT_TRUE(wave());

    arena.HideAndShow();
    EXPECT_EQ(arena.At("Waving").LocalPosition(), home);
    EXPECT_TRUE(wave());
    EXPECT_TRUE(arena.Shown("Shrunk"));
    EXPECT_EQ(arena.At("Shrunk").LocalScale().x, 0.6f);
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.Shown("Group/Lost"); }, 6));
}

// What stands still beside a form is laid out in the form's units, at its upright scale. On a screen of
// another shape the form is drawn at another scale, and so must the rest be, or a cage's beams miss their
// slits.
TEST(CenterForm, WhatStandsBesideItInItsUnitsTakesItsScaleOnEveryShape) {
    constexpr float kUprightScale = 0.4f;
    // Both shapes give the form a scale other than 0.4: 1920 / 1080 is wide and 1125 / 2436 = 0.46
    // is tall. Hence a top object still at exactly 0.4 did not follow the form.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1125, 2436}}) {
        Screen::SetLogicalSize(width, height);
        Stage stage;
        for (int index = 0; index < Scenes::Count(); ++index) {
            if (!Scenes::IsMade(index)) continue;
            stage.Load(Scenes::NameOf(index));
            stage.Frames(2);
            if (!Object::FindComponent<CenterForm>()) continue;
            for (const Object* top : Object::Top().Children()) {
                EXPECT_NE(top->LocalScale(), Vec3(kUprightScale))
                    << top->Name() << " in " << Scenes::NameOf(index) << " at " << width << "x" << height;
            }
        }
    }
    // The screen size outlasts this test, so the upright shape is put back for those that follow.
    Screen::SetLogicalSize(1080, 1920);
}

// An ornament sized for a tall or a wide screen is sized once, at the start; the form follows every change.
TEST(CenterForm, TakesItsScaleFromTheScreensShapeAndKeepsToItAsTheShapeChanges) {
    struct Shape {
        Resolution screen;
        float form, ornament;
    };
    // Width over height decides: 0.45 gives 0.35, 0.5 and 0.75 give the usual 0.4, and 1 gives
    // 0.5. The ornament has the data's 0.7 where the form has 0.4 and takes the form's scale
    // elsewhere.
    const Shape shapes[] = {{{900, 2000}, 0.35f, 0.35f},
                            {{1000, 2000}, 0.4f, 0.7f},
                            {{1500, 2000}, 0.4f, 0.7f},
                            {{2000, 2000}, 0.5f, 0.5f}};
    for (const Shape& shape : shapes) {
        Screen::SetLogicalSize(shape.screen.width, shape.screen.height);
        FormArena arena("", "", "  Ornament: {scale: 0.7, ScaleFormForWideScreen: }\n");
        EXPECT_EQ(arena.Form().LocalScale(), Vec3(shape.form)) << shape.screen.width;
        EXPECT_EQ(arena["Ornament"].LocalScale(), Vec3(shape.ornament)) << shape.screen.width;

        // Pairs the first shape with the last and the second with the third. The index comes from
        // the element's address, so shape has to be a reference into the array, and 3 must stay
        // the last index.
        const Shape& turned = shapes[3 - (&shape - shapes)];
        Screen::SetLogicalSize(turned.screen.width, turned.screen.height);
        arena.Frames();
        EXPECT_EQ(arena.Form().LocalScale(), Vec3(turned.form)) << shape.screen.width;
        // What matches the form follows it, and gives back the data's scale where the form has its usual one.
        EXPECT_EQ(arena["Ornament"].LocalScale(), Vec3(turned.ornament)) << shape.screen.width;
        // A touch puts the form back at the scale of the screen it is on.
        arena.Form().SetLocalScale(kOne);
        InputManager::InputBeganEvent.Raise({});
        EXPECT_EQ(arena.Form().LocalScale(), Vec3(turned.form)) << shape.screen.width;
    }
    Screen::SetLogicalSize(1080, 1920);
}

TEST(CenterForm, ItsTurnsAreHeardOnlyBetweenShakes) {
    FormArena arena("");
    std::vector<float> heard;
    const Connection connection =
        CenterForm::StartRotateSoundEvent.Connect([&](float angle) { heard.push_back(angle); });
    const auto turn = [&](float degrees) {
        arena.Form().SetLocalEuler(arena.Form().LocalEuler() + Vec3(0, 0, degrees));
        arena.Frames();
    };
    ShakeForm::StartRotEvent.Raise();
    turn(5);
    ShakeForm::EndRotEvent.Raise();
    turn(0.05f);
    turn(0.13f);
    turn(3);
    // Two of the four turns are heard: the 5 degrees fell within a shake and 0.05 is too small.
    // The first report is 0.13 and not 0.18, so a turn that was too small is dropped, not carried
    // over.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 0.13f, 0.001f);
    EXPECT_NEAR(heard[1], 3, 0.01f);
}

TEST(CenterForm, ARegeneratedModuleIsAnnouncedOnlyIfItWasStillGone) {
    FormArena arena(R"(Group: {base: form/regenerating, children: {
                         Lost: {base: modules/regenerating, position: [4, 0]},
                         Found: {base: modules/regenerating, position: [-4, 0]}}})",
                    "CenterForm: {Regeneration: true}");
    std::vector<std::string> announced;
    const Connection connection = CenterForm::ModuleRegeneratedEvent.Connect(
        [&](Object& module) { announced.push_back(module.Name()); });
    for (const std::string_view name : {"Lost", "Found"}) {
        Object& module = arena.At(format("Group/{}", name));
        module.SetActive(false);
        LaserMather::HitRegularEvent.Raise(module);
    }
    arena.Wait(1);
    // Found is put back by hand while its wait runs, so when the time is up there is nothing to
    // bring back and no announcement.
    arena.At("Group/Found").SetActive(true);
    arena.Wait(4.5f);
    EXPECT_TRUE(arena.Shown("Group/Lost") && arena.At("Group/Lost").Get<Collider>()->IsEnabled());
    EXPECT_EQ(announced, std::vector<std::string>{"Lost"});
}

// The push falls off as (r - d / r) squared, and the wave stops pushing once less than 0.1 is left.
TEST(CenterForm, AWavePushesAModuleAwayAndBringsItHomeAtEitherSpeed) {
    const std::pair<float, float> scaleAndFarthest[] = {{1, 0.476f}, {0.4f, 0.454f}};
    for (const auto& [scale, farthest] : scaleAndFarthest) {
        FormArena arena("Near: {base: modules/regular, position: [1.25, 0]}");
        Object& near = arena.At("Near");
        const Vec3 home = near.Position();
        Time::SetScale(scale);
        Vureru::WaweEvent.Raise(arena.AvatarAt({0, 0}), near);
        float most = 0;
        // In the world the module starts 1.25 x 0.4 = 0.5 from the wave's centre. Its trip out and
        // home has to fit in these 120 frames at both speeds, since the position is compared
        // exactly at the end.
        for (int frame = 0; frame < 120; ++frame) {
            arena.Frames();
            most = std::max(most, Distance(near.Position(), home));
        }
        Time::SetScale(1);
        EXPECT_NEAR(most, farthest, 0.005f) << scale;
        EXPECT_EQ(near.Position(), home) << scale;
    }
}

TEST(CenterForm, AGrowingModuleSwellsTwiceAndStartsOver) {
    FormArena arena("Bulb: {base: modules/growing, position: [4, 0]}");
    // From 0.6 the sizes go 0.66, 0.726, 0.6, 0.66: the third hit does not swell but goes back to
    // the data's size, from which the fourth starts again.
    for (const float factor : {1.1f, 1.21f, 1.0f, 1.1f}) {
        Vureru::HitGrowingEvent.Raise(arena.Avatar(), arena.At("Bulb"));
        EXPECT_NEAR(arena.At("Bulb").LocalScale().x, 0.6f * factor, 1e-5f);
    }
    arena.Lose();
    EXPECT_EQ(arena.At("Bulb").LocalScale().x, 0.6f);
}

TEST(CenterForm, ABlastAimedAtRemovedClonesSparesTheirSuccessors) {
    FormArena arena("Group: {children: {Bud: modules/ramifying}}", "", "  Core: {position: [0, 4]}\n");
    const auto ramify = [&] {
        Vureru::HitRamifyingRegularEvent.Raise(arena.Avatar(), arena.At("Group/Bud"));
    };
    arena.Hub().SuperRadius = 10;
    ramify();
    Vureru::SuperHitEvent.Raise(arena.AvatarAt({6, 0}));
    // The blast is still under way when the restart removes the clones it was aimed at. If it
    // found its targets by their place in the group, the clones made next would be hidden in their
    // stead.
    arena.Lose();
    ASSERT_EQ(arena.At("Group").ChildCount(), 1);

    ramify();
    arena.Wait(2);
    ASSERT_EQ(arena.At("Group").ChildCount(), 4);
    for (const Object* module : arena.At("Group").Children()) EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(arena.At("Group").Child(3)->Layer(), Layers::kRegular);
}

// Each restart clears the clones on its own, and neither takes more than there are.
TEST(CenterForm, TwoRestartsCloseTogetherClearTheClonesTwiceAsFast) {
    FormArena arena(
        "Group: {children: {Bud: modules/ramifying}}, Last: {base: modules/regular, position: [-4, 0]}");
    for (int hit = 0; hit < 50; ++hit)
        Vureru::HitRamifyingRegularEvent.Raise(arena.Avatar(), arena.At("Group/Bud"));
    ASSERT_EQ(arena.At("Group").ChildCount(), 151);
    arena.Call("Shaker/Form/CenterForm.RestartForm");
    arena.Call("Shaker/Form/CenterForm.RestartForm");
    // One alone would take 36 steps: 2 of 30 clones, 14 of 5 and 20 of 1.
    arena.Frames(24);
    // Two restarts share the work: 1 frame of 60 clones, 7 of 10 and 10 of 2, 18 in all. A single
    // one would still have 12 clones left after 24 steps.
    EXPECT_EQ(arena.At("Group").ChildCount(), 1);
    arena.Wait(0.5f);
    EXPECT_TRUE(arena.Shown("Group/Bud") && arena.Shown("Last"));
}

// A clone's slot is taken by the next clone, which inherits the push that its predecessor had not yet had.
TEST(CenterForm, AClonesSlotKeepsTheWavePushItsLastCloneWasOwed) {
    for (const bool reused : {false, true}) {
        FormArena arena("Group: {children: {Bud: modules/ramifying}}");
        Object& group = arena.At("Group");
        const auto ramify = [&] {
            Vureru::HitRamifyingRegularEvent.Raise(arena.Avatar(), arena.At("Group/Bud"));
        };
        const auto wave = [&](Object& clone, float distance) {
            Vureru::WaweEvent.Raise(arena.AvatarAt(Vec2(clone.Position()) + Vec2(distance, 0)), clone);
        };
        ramify();
        if (reused) {
            // The wave is still on its way to the first clone when the restart takes the clones away.
            wave(*group.Child(1), 0.01f);
            arena.Call("Shaker/Form/CenterForm.RestartForm");
            arena.Frames(4);
            ASSERT_EQ(group.ChildCount(), 1);
            ramify();
        }
        // Looked up only now, since after a restart the first clone is gone and a new one has its
        // place.
        Object& clone = *group.Child(1);
        const Vec3 home = clone.Position();
        // From the rim of the wave, a push too slight to carry a clone far on its own.
        wave(clone, arena.Hub().WaweHitRadius - 0.01f);
        float farthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            arena.Frames();
            farthest = std::max(farthest, Distance(clone.Position(), home));
        }
        // The slight push by itself stays within 0.3. A clone that also inherits the strong push,
        // from 0.01 away, goes farther.
        EXPECT_EQ(farthest > 0.3f, reused) << farthest;
    }
}

// A pulse gives its whole swell, against the steady pull back, until the gap is a hundredth across three
// axes.
TEST(CenterForm, AMotherLasersShockSwellsARegeneratingGroupByAllButAHundredth) {
    Stage stage("children: {Group: {RegenerateContainer: }}");
    stage.Frames();
    LaserMather::LaserHitEvent.Raise(stage["Group"]);
    // Each frame pulls back a share of the swell, so what the pulse gave is that share of all the swell seen.
    const float pull = 7 * Stage::kFrame;
    float seen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        stage.Frames();
        seen += stage["Group"].LocalScale().x - 1;
    }
    // With a pull of p, a frame leaves (swell + pulse) x (1 - p). Summed from rest to rest, seen =
    // (seen + given) x (1 - p), which solves to this. The 600 frames must therefore be long enough
    // for the swell to die out.
    const float given = seen * pull / (1 - pull);
    // The distance spans three equal axes, so 0.01 across them allows a gap of 0.0058 on one:
    // given lies between about 1.1942 and 1.2.
    EXPECT_LE(Distance(Vec3(given), Vec3(1.2f)), 0.01f);
    EXPECT_LT(given, 1.2f);
}

TEST(CenterForm, AnOverfullFormLeavesTheSurplusOutAndSpawnsNothing) {
    FormArena arena(
        "Bud: modules/ramifying, Rest: {layout: {item: modules/regular, shell: {count: 1004, radius: 5}}}");
    Vureru::HitRamifyingRegularEvent.Raise(arena.Avatar(), arena.At("Bud"));
    EXPECT_EQ(arena.Form().ChildCount(), 2);
    arena.Hub().GameState = State::Win;
    arena.Frames(2);
    // The win hides 999 of Rest's 1004 modules, which with Bud makes 1000. The five left over are
    // the surplus, which the win does not touch.
    EXPECT_EQ(std::ranges::count_if(arena.At("Rest").Children(), &Object::IsActive), 5);
}

TEST(FormOverlay, TheTargetShowsWhileASuperStrikeIsReadyAndNoShotIsUnderWay) {
    FormArena arena("");
    const Object& target = arena["Shaker/Overlay/Target"];
    // An ended target may still be active while it goes out, so being active is not enough to
    // count as shown.
    const auto shown = [&] { return target.IsActive() && !target.Get<Animator>()->GetBool("End"); };
    Vureru& avatar = arena.Avatar();
    EXPECT_FALSE(shown());
    InterfaceCanvas::RedySuperInCenterEvent.Raise();
    EXPECT_TRUE(shown());
    Vureru::StartSimpleHitEvent.Raise(avatar);
    EXPECT_FALSE(shown());
    Vureru::EndSimpleHitEvent.Raise(avatar);
    EXPECT_TRUE(shown());
    // Loading a super strike and letting go of it brings the target back; striking takes it away.
    Vureru::StartBouncingEvent.Raise(avatar);
    InterfaceCanvas::ExitLoadSuperInCenterEvent.Raise();
    EXPECT_TRUE(shown());
    InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
    Vureru::EndBouncingEvent.Raise(avatar);
    // After the strike the object itself is off, and EndBouncingEvent does not bring the target
    // back as EndSimpleHitEvent did above.
    EXPECT_FALSE(target.IsActive());

    arena.Hub().GameState = State::Win;
    arena.Frames(2);
    InterfaceCanvas::RedySuperInCenterEvent.Raise();
    EXPECT_FALSE(target.IsActive());
}

TEST(FormOverlay, TheGuideShowsUnderAFingerThatRests) {
    FormArena arena("");
    const Object& guide = arena["Shaker/Overlay/Guide"];
    const auto shown = [&] { return guide.IsActive() && guide.Get<Animator>()->GetBool("On"); };
    // The state is read while the finger is still down. The half second after the release gives
    // the guide time to go, so that one touch does not run into the next.
    const auto touch = [&](float seconds) {
        InputManager::InputBeganEvent.Raise({});
        arena.Wait(seconds);
        const bool during = shown();
        InputManager::InputEndedEvent.Raise({});
        arena.Wait(0.5f);
        return during;
    };
    EXPECT_FALSE(touch(0.4f));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(touch(0.7f));
    EXPECT_FALSE(shown());
}

// The release leaves word that the target is not ended, which it takes as soon as it is shown again.
TEST(FormOverlay, TheReleaseLeavesTheTargetUnendedForItsNextShowing) {
    FormArena arena("");
    const Object& target = arena["Shaker/Overlay/Target"];
    InterfaceCanvas::RedySuperInCenterEvent.Raise();
    InterfaceCanvas::EndLoadSuperInCenterEvent.Raise();
    EXPECT_FALSE(target.IsActive());
    arena.Frames();
    InterfaceCanvas::ExitLoadSuperInCenterEvent.Raise();
    Vureru::StartSimpleHitEvent.Raise(arena.Avatar());
    // The shot sets the flag at once, but the word left by the earlier release is taken up in the
    // next frame and clears it again.
    EXPECT_TRUE(target.Get<Animator>()->GetBool("End"));
    arena.Frames();
    EXPECT_FALSE(target.Get<Animator>()->GetBool("End"));
}

TEST(FormOverlay, GuidesComeUpTogether) {
    Stage stage(R"(
children:
  Overlay: {FormInterfaceContainer: {Anims: [A, B, C], Delay: 0.5}}
  A: {active: false, Animator: {parameters: {"On": false}, states: {Idle: {}}}}
  B: {active: false, Animator: {parameters: {"On": false}, states: {Idle: {}}}}
  C: {active: false, Animator: {parameters: {"On": false}, states: {Idle: {}}}}
)");
    const auto on = [&] {
        int count = 0;
        for (const char* guide : {"A", "B", "C"}) count += stage.Get<Animator>(guide).GetBool("On");
        return count;
    };
    stage.Frames();
    InputManager::InputBeganEvent.Raise({});
    // Stops as soon as a guide is on: were they delayed one after another, the count would be 1
    // here.
    ASSERT_TRUE(stage.WaitUntil([&] { return on() > 0; }));
    EXPECT_EQ(on(), 3);
}

TEST(Rotators, TheDialFollowsTheFingersArcWithinALimit) {
    // Both figures fit 0.58 degrees for a pixel of arc, with at most 40 pixels counted. A quarter
    // turn at radius 10 is 15.7 pixels and gives 9.11; at 100 it is 157, cut to 40, and gives
    // 23.2.
    const std::pair<float, float> radiusAndTurn[] = {{10, 9.11f}, {100, 23.2f}};
    for (const auto& [radius, turn] : radiusAndTurn) {
        FormArena arena("", "Rotator2DForm: {AngleKoefficient: 1}");
        const Vec3 centre = Flat(Screen::Size() / 2.0f);
        InputManager::InputContinuesEvent.Raise(
            {.OldPosition = centre + kRight * radius, .CurrentPosition = centre + kUp * radius});
        EXPECT_NEAR(arena.Form().Euler().z, turn, 0.05f);
    }
}

// Wherever its object is, this dial turns about the middle of the screen, as the form's own does.
TEST(Rotators, TheScreenCentresDialIgnoresWhereItsObjectIs) {
    FormArena arena("", "Rotator2DForm: {AngleKoefficient: 1}",
                    "  Aside: {position: [3, 3], Rotator2DFormScreenCenter: {AngleKoefficient: 1}}");
    const Vec3 centre = Flat(Screen::Size() / 2.0f);
    InputManager::InputContinuesEvent.Raise(
        {.OldPosition = centre + kRight * 100.0f, .CurrentPosition = centre + kUp * 100.0f});
    EXPECT_NEAR(arena["Aside"].Euler().z, 23.2f, 0.05f);
    EXPECT_NEAR(arena["Aside"].Euler().z, arena.Form().Euler().z, 0.01f);
}

TEST(Rotators, FranticSwipingIsDamped) {
    FormArena arena("");
    const Vec3 from = Flat(Screen::Size() / 2.0f) + kRight * 400.0f;
    const auto flick = [&] {
        const float before = arena.Form().Euler().z;
        // 39 pixels at 400 out make an arc of about 38.9, just below the 40 at which a single step
        // is cut, so a smaller turn comes from the damping and not from that limit.
        InputManager::InputContinuesEvent.Raise({.OldPosition = from, .CurrentPosition = from + kUp * 39.0f});
        arena.Frames();
        return DeltaAngle(before, arena.Form().Euler().z);
    };
    const float first = flick();
    for (int i = 0; i < 30; ++i) flick();
    // A turn shrinks by the limit of 200 over the sum, so halving it needs a sum past 400. The
    // pause of 0.6 seconds starts the sum afresh and brings the full turn back.
    EXPECT_LT(flick(), first / 2);
    arena.Wait(0.6f);
    EXPECT_NEAR(flick(), first, 0.01f);
}

// The sum drains in real time from the dial's start, so a wide sweep soon after it is already damped.
TEST(Rotators, TheSpinSumDrainsFromTheDialsStart) {
    struct Case {
        float after, timeScale, turn;
    };
    // A quarter turn 400 pixels out adds 628 to the sum. The dial starts a frame after it is shown, so 0.2 s
    // later 183 has drained and 445 is left, over the limit: the turn is 2π x 58 x 200 / 445 = 164°. After
    // more than half a second of real time the sum starts again and the turn is clamped to 23.2°, however
    // slow the game's own time.
    const Case cases[] = {{0.2f, 1, 164}, {0.6f, 1, 23.2f}, {0.6f, 0.1f, 23.2f}};
    for (const auto& [after, timeScale, turn] : cases) {
        SCOPED_TRACE(testing::Message() << after << " s at " << timeScale);
        FormArena arena("", "", "  Dial: {active: false, Rotator2DFormScreenCenter: {AngleKoefficient: 1}}");
        Time::SetScale(timeScale);
        // The dial is inactive in the data so that its drain begins here and not when the arena is
        // built; the wait then measures from its start.
        arena["Dial"].SetActive(true);
        arena.Wait(after);
        const Vec3 centre = Flat(Screen::Size() / 2.0f);
        InputManager::InputContinuesEvent.Raise(
            {.OldPosition = centre + kRight * 400.0f, .CurrentPosition = centre + kUp * 400.0f});
        EXPECT_NEAR(DeltaAngle(0, arena["Dial"].Euler().z), turn, 3);
    }
}

TEST(Rotators, TheIdleSpinRestsUnderAFinger) {
    FormArena arena("", "RotationObject: 30");
    // DeltaAngle gives the shorter way round, so a turn is read correctly across 360 as long as it
    // stays under 180 degrees.
    const auto turnInASecond = [&] {
        const float before = arena.Form().Euler().z;
        arena.Wait(1);
        return DeltaAngle(before, arena.Form().Euler().z);
    };
    InputManager::InputBeganEvent.Raise({});
    EXPECT_EQ(turnInASecond(), 0);
    InputManager::InputEndedEvent.Raise({});
    // With the finger up, being shown again is enough to set the spin going at about its full 30
    // degrees a second.
    arena.HideAndShow();
    EXPECT_NEAR(turnInASecond(), 30, 1);
}

TEST(Rotators, TheSpinGathersSpeedToWithinADegreeASecondOfItsOwnAndStaysThere) {
    FormArena arena("", "RotationObject: 30");
    arena.Form().Get<RotationObject>()->Rotate();
    arena.Wait(1);
    const float before = arena.Form().Euler().z;
    arena.Wait(1);
    const float turned = DeltaAngle(before, arena.Form().Euler().z);
    // The first second is left out, while the spin gathers speed. The next is checked from both
    // sides: the speed settles between half a degree and one degree short of 30.
    EXPECT_GE(turned, 29);
    EXPECT_LT(turned, 29.5f);
}

}  // namespace
}  // namespace test
