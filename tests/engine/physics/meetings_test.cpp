/*
 * Colliders are set on course to meet, and the Feeler log shows who was told, how often and in
 * what order. Contacts turn a body back, while triggers let it pass and report entering, staying
 * and leaving. One step can hold several meetings, and an action run by a report can change the
 * scene before the rest of that step is worked out. Layers decide which pairs meet, and rays query
 * the same shapes without needing a step in between.
 */
#include "engine/physics/rig.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Contacts, EveryColliderOfAnImpactIsReportedOnceAndTheBodyHearsFirst) {
    // Near and Far share one x at different depths, so the long capsule strikes both in the same
    // impact. Behind stands 0.01 further back and is never reached, because the ball has already
    // turned. Far has no Feeler and so adds no line of its own.
    Rig rig(R"(
children:
  Ball: {base: ball, Body: {velocity: [5, 0]}}
  Near: {base: block, position: [1, 0, -3], Feeler: }
  Far: {base: block, position: [1, 0, 3]}
  Behind: {base: block, position: [1.01, 0, 0]}
)");
    rig.Steps(10);
    const auto lines = Feeler::Take();
    EXPECT_THAT(lines,
                testing::UnorderedElementsAre("Ball hit Near", "Near hit Ball's Capsule", "Ball hit Far"));
    EXPECT_LT(std::ranges::find(lines, "Ball hit Near"), std::ranges::find(lines, "Near hit Ball's Capsule"));
    EXPECT_THAT(rig.Get<Feeler>("Ball").normal, IsAt(-1, 0));
    EXPECT_THAT(rig.Get<Feeler>("Near").normal, IsAt(1, 0));
}

TEST(Contacts, WhatTheCallDoesGovernsTheRestOfTheStep) {
    // The ball meets the wall at x = 1 with 0.32 of its 1.32 units left, so an undisturbed bounce
    // ends at 0.68. With the velocity set to [0, 10], the remaining 0.008 s lift it by 0.08
    // instead. Four reports mean that both blocks were struck and each was heard from both sides;
    // switching something off cuts short those still to come.
    const struct {
        const char* action;
        Vec3 place;
        size_t reports;
    } cases[] = {
        {"Body.velocity = [0, 10]", {1, 0.08f, 0}, 4},  {"Body.kinematic = true", {1, 0, 0}, 4},
        {"/Ball.position = [-7, 0, 0]", {-7, 0, 0}, 4}, {"Capsule.active = false", {0.68f, 0, 0}, 2},
        {"/Wall.active = false", {0.68f, 0, 0}, 1},     {"/Ball.active = false", {1, 0, 0}, 2},
    };
    for (const auto& [action, place, reports] : cases) {
        Rig rig(format(R"(
children:
  Ball: {{base: ball, Body: {{velocity: [40, 0]}}, Feeler: {{onContact: "{}"}}}}
  Wall:
    position: [1.205, 0]
    children:
      A: {{base: block, Feeler: }}
      B: {{base: block, Feeler: , position: [0, 0, 1]}}
)",
                       action));
        rig.Steps();
        EXPECT_THAT(rig.Place(), IsNear(place, 1e-3f)) << action;
        EXPECT_EQ(Feeler::Take().size(), reports) << action;
    }
}

TEST(Contacts, ARestingTouchIsOneContactButEachNewBlowCounts) {
    // The surfaces touch at a distance of 0.205, so at 0.2 the ball rests against the wall from
    // the start.
    Rig rig("children: {Ball: ball, Wall: {base: block, position: [0.2, 0]}}");
    rig.Steps(5);
    EXPECT_EQ(Feeler::Take().size(), 1u);

    for (int blow = 0; blow < 3; ++blow) {
        // Being put back at -0.5 ends the old contact, which makes the next strike a new one.
        rig.Throw({-0.5f, 0, 0}, {40, 0, 0});
        rig.Steps();
    }
    EXPECT_EQ(Feeler::Take().size(), 3u);
}

TEST(Contacts, AKinematicBodyReportsOnlyIfItIsSensing) {
    for (const bool sensing : {false, true}) {
        Rig rig(R"(
children:
  Second: {base: block, position: [2, 0]}
  First: {base: block, position: [1, 0]}
  Arm: {children: {Ball: {base: ball, Body: {kinematic: true}}}}
)");
        rig.Get<Body>("Arm/Ball").sensing = sensing;
        // A first step lets the physics take in the starting pose, from which the move of the arm
        // is then swept.
        rig.Steps();
        rig["Arm"].SetPosition({2, 0, 0});
        rig.Steps(3);
        EXPECT_THAT(rig["Arm/Ball"].Position(), IsAt(2, 0));
        using Lines = std::vector<std::string>;
        // The blocks do not hold the arm back, and they are reported in the order it passes them,
        // not in scene order.
        EXPECT_EQ(Feeler::Take(), sensing ? (Lines{"Ball hit First", "Ball hit Second"}) : Lines());
    }
}

TEST(Triggers, AFastBodyMeetsThemInOrderAndEachGetsAStay) {
    Rig rig(R"(
children:
  Ball: {base: ball, Body: {velocity: [50, 0]}}
  Wall: {base: block, position: [1.8, 0]}
  Late: {position: [1, 0], BoxCollider: {size: [0.0001, 1, 1], trigger: true}}
  Early: {position: [0.5, 0], BoxCollider: {size: [0.0001, 1, 1], trigger: true}, Feeler: }
)");
    // The ball covers 1.65 units in this one step: through both triggers, against the wall at
    // 1.595 and back to 1.54.
    rig.Steps();
    EXPECT_THAT(Feeler::Take(),
                ElementsAre("Ball met Early", "Early met Capsule", "Ball met Late", "Ball hit Wall",
                            "Ball left Late", "Ball left Early", "Early left Capsule"));
    // The ball was inside for less than a step, but an entry still brings one stay before the
    // exit.
    EXPECT_EQ(rig.Get<Feeler>("Early").stays, 1);
}

TEST(Triggers, ABodysOwnTriggerClearsItsWay) {
    Rig rig(R"(
children:
  Ball:
    base: ball
    Body: {velocity: [40, 0]}
    children:
      Fire: {SphereCollider: {radius: 0.2, trigger: true}, Feeler: {onEnter: /Module.active = false}}
  Module: {base: block, position: [0.8, 0]}
)");
    // The trigger reaches 0.2 ahead against the ball's 0.08, so it touches first and its action
    // removes the block in time. The ball then flies its full 40 * 0.033 = 1.32 units. It also
    // hears the meeting of its child's trigger.
    rig.Steps();
    EXPECT_THAT(Feeler::Take(), ElementsAre("Ball met Module", "Fire met Module"));
    EXPECT_THAT(rig.Place(), IsAt(1.32f, 0));
}

TEST(Triggers, EnablingIsAnEntryAndDisablingIsNoExit) {
    Rig rig(R"(
children:
  Zone: {SphereCollider: {radius: 1, trigger: true}, Feeler: }
  Module: {base: block, position: [3, 0]}
)");
    Object& module = rig["Module"];
    const auto after = [&](auto change) {
        change();
        rig.Steps(2);
        return Feeler::Take();
    };
    // The block goes from one side of the zone to the other without being swept through it, so
    // nothing is met.
    EXPECT_THAT(after([&] { module.SetPosition({-3, 0, 0}); }), IsEmpty());
    EXPECT_THAT(after([&] { module.SetPosition(kZero); }), ElementsAre("Zone met Module"));
    EXPECT_EQ(rig.Get<Feeler>("Zone").stays, 2);
    // Showing the block again is a fresh entry, with no "left" for the moment it was hidden. A
    // change of layer, in contrast, does report the exit.
    EXPECT_THAT(after([&] { module.Reshow(); }), ElementsAre("Zone met Module"));
    EXPECT_THAT(after([&] { module.SetLayer(5); }), ElementsAre("Zone left Module"));
    EXPECT_THAT(after([&] { module.SetLayer(0); }), ElementsAre("Zone met Module"));
    EXPECT_THAT(after([&] { module.DestroyNow(); }), IsEmpty());
    // Two steps inside after each of the three entries make 6; the steps spent on layer 5 or after
    // the destruction add none.
    EXPECT_EQ(rig.Get<Feeler>("Zone").stays, 6);
}

TEST(Layers, APairCanBeSwitchedUntilTheNextScene) {
    // These numbers have to match the layers that the scene text calls avatar and regular, or the
    // switch would affect another pair.
    constexpr int kAvatar = 12, kRegular = 14;
    const char* scene = R"(
children:
  Ball: {base: ball, Body: {velocity: [40, 0]}, set: {Capsule.layer: avatar}}
  Module: {base: block, position: [1, 0], layer: regular}
)";
    Rig rig(scene);
    Physics::SetLayersMeet(kRegular, kAvatar, false);
    rig.Steps();
    EXPECT_THAT(Feeler::Take(), IsEmpty());

    // Opening the scene again brings the pair back to meeting, with no call to undo the switch.
    rig.Open(scene);
    rig.Steps();
    EXPECT_THAT(Feeler::Take(), ElementsAre("Ball hit Module"));
}

TEST(Colliders, JoinTheBodyTheyArePutUnder) {
    Rig rig(R"(
children:
  Ball: {Body: {velocity: [40, 0]}, Feeler: }
  Holder: {children: {Hull: block}}
  Wall: {base: block, position: [1, 0]}
)");
    // The body has no collider yet. It must keep its velocity through being disabled, or it would
    // not get to the wall, and it takes on Hull once Holder is moved under it.
    rig.Ball().SetEnabled(false);
    rig.Steps();
    rig.Ball().SetEnabled(true);
    rig["Holder"].SetParent(&rig["Ball"]);
    rig.Steps();
    EXPECT_THAT(Feeler::Take(), ElementsAre("Ball hit Wall"));
}

TEST(Rays, FindEachShapeAtItsScaledSize) {
    // The number is how far the shape extends from the origin towards the ray. The first box spans
    // 0 to 2, which a scale of -2 turns into -4 to 0, so 4. A sphere grows by its largest scale,
    // 0.5 * 3 = 1.5. A capsule along z takes its radius from the larger of the x and y scales, 0.1
    // * 2 = 0.2, and ignores the 9.
    const std::pair<const char*, float> cases[] = {
        {"BoxCollider: {size: [2, 1, 1], centre: [1, 0, 0]}, scale: [-2, 1, 1]", 4},
        {"BoxCollider: , rotation: 45", std::sqrt(0.5f)},
        {"SphereCollider: 0.5, scale: [1, 3, 1]", 1.5f},
        {"CapsuleCollider: {radius: 0.1, height: 6, axis: x}, scale: 0.5", 1.5f},
        {"CapsuleCollider: {radius: 0.1, height: 6}, scale: [1, 2, 9]", 0.2f},
        {"CapsuleCollider: {radius: 0.7, height: 0, axis: x}", 0.7f},
        {"MeshCollider: pyramid, scale: 2", 0.5f},
    };
    for (const auto& [shape, reach] : cases) {
        const Rig rig(format("children: {{Shape: {{{}}}}}", shape));
        // The direction has length 3, yet the distance comes back in world units.
        const auto hit = Physics::Raycast({{-10, 0, 0}, {3, 0, 0}});
        ASSERT_TRUE(hit) << shape;
        EXPECT_NEAR(hit->distance, 10 - reach, 1e-3) << shape;
        EXPECT_THAT(hit->point, IsAt(-reach, 0)) << shape;
    }
}

TEST(Rays, SeeThingsAsTheyStandNow) {
    Rig rig(R"(
children:
  Around: {BoxCollider: }
  Unseen: {base: block, position: [1, 0], layer: 2}
  Core: {base: block, position: [4, 0], layer: core}
  Arm: {children: {Zone: {position: [2, 0], SphereCollider: {radius: 0.2, trigger: true}}}}
)");
    const auto struck = [](float range = 50, LayerMask layers = Physics::kRayLayers) {
        const auto hit = Physics::Raycast({kZero, kRight}, range, layers);
        return hit ? hit->object->Name() : "nothing";
    };
    // The ray starts inside Around, which is not reported, and the default layers leave out
    // Unseen.
    EXPECT_EQ(struck(), "Zone");
    // The near side of the zone is at 2 - 0.2 = 1.8, just out of range.
    EXPECT_EQ(struck(1.7f), "nothing");
    EXPECT_EQ(struck(50, LayerMask::Of(2, 13)), "Unseen");
    // From here on no step is run between a change and the ray, so the query itself has to pick up
    // the new pose, radius and scale.
    rig["Arm"].SetPosition({0, 0.5f, 0});
    EXPECT_EQ(struck(), "Core");
    // The zone's centre is 0.5 above the ray, so a radius of 0.2 misses and 0.6 reaches it.
    rig.Get<SphereCollider>("Arm/Zone").SetRadius(0.6f);
    EXPECT_EQ(struck(), "Zone");
    rig["Arm"].SetPosition(kZero);
    rig["Arm/Zone"].SetLocalScale(kZero);
    EXPECT_EQ(struck(), "Core");
    // A ray without a direction finds nothing.
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

}  // namespace
}  // namespace test
