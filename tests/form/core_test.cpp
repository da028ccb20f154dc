/*
 * Builds small scenes from text, drives them with direct calls, raised events and passing time,
 * and then reads back what is shown, where it stands and how often an event came. The scenes put a
 * form, a shaker and a core side by side, so a call on one part is often checked on another. A
 * Tally is made before the action it counts, and its count is compared with the number of actions
 * that should have been reported. Losing goes through the hub's state, which also puts the level
 * back to its waiting state before the next check.
 */
#include "form/core.h"

#include "form/core_cues.h"
#include "form/form_arena.h"
#include "form/shake_form.h"

namespace test {
namespace {

// With one life to spare, the first hit returns false and the next would return true. The loss in
// between refills it, so the sequence is false, loss, false, true. The event comes for the two
// survived hits and not for the third, hence a count of 2.
TEST(Core, SpendsItsLivesAndGetsThemBackAtALoss) {
    FormArena arena("", "", "  Core: {Core: {StartHitLeft: 1}}\n");
    Core& core = arena.Get<Core>("Core");
    Tally survived(Core::CoreHitedEvent);
    EXPECT_FALSE(core.Hited());
    EXPECT_FALSE(arena["Core/SecondLife"].IsActive());
    arena.Lose();
    EXPECT_TRUE(arena["Core/SecondLife"].IsActive());
    EXPECT_FALSE(core.Hited());
    EXPECT_TRUE(core.Hited());
    EXPECT_EQ(survived.count, 2);
}

// It climbs until just short of full, as far as its last step takes it, and fades until just short of clear.
TEST(Core, AHitFlashTurnsAndEndsAHairShortOfFullAndOfClear) {
    FormArena arena("", "", "  Core: {Core: {StartHitLeft: 1}}\n");
    Object& overlay = arena["Core/Overlay"];
    float& alpha = overlay.Get<MeshRenderer>()->color.a;
    // A start off zero shows that the flash steps from wherever the alpha was left: a climb of 1
    // from 0.005 peaks at 1.005, and the way down ends at 0.005 again.
    alpha = 0.005f;  // left faint
    arena.Get<Core>("Core").Hited();
    float peak = 0, last = 0;
    for (int frame = 0; frame < 200 && overlay.IsActive(); ++frame) {
        // The alpha is read before the frame runs, so last holds the value of the final frame in
        // which the overlay was still active, not what is left once it has been hidden.
        last = alpha;
        peak = std::max(peak, alpha);
        arena.Frames();
    }
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_NEAR(peak, 1.005f, 1e-4f);
    EXPECT_NEAR(last, 0.005f, 1e-4f);
}

// A simple bit shows the shell and fades it at once: it is never left fully shown at a frame's end.
TEST(Core, ASimpleBitFadesTheShellTheMomentItIsShown) {
    FormArena arena("");
    const Object& shell = arena["Core/Shell"];
    const Color shown = arena.Get<Core>("Core").ShowCBM;
    Vureru::SimpleBitCore.Raise(arena.Avatar());
    float most = 0;
    // Frame 0 is let through whatever the shell's state, because the shell may not be active until
    // a frame has run. From then on the loop ends when the shell hides, with 200 frames as the
    // limit.
    for (int frame = 0; frame < 200 && (frame == 0 || shell.IsActive()); ++frame) {
        arena.Frames();
        most = std::max(most, shell.Get<MeshRenderer>()->color.a);
    }
    EXPECT_FALSE(shell.IsActive());
    // The two bounds work together: the shell must come close to its full alpha, above nine tenths
    // of it, yet no frame may end with all of it.
    EXPECT_GT(most, 0.9f * shown.a);
    EXPECT_LT(most, shown.a);
}

TEST(Core, ItsShellAndCageStayUpUntilTheLastCauseHasEnded) {
    FormArena arena("", "", "  Core: {children: {Bars: form/core_cage}}\n");
    // Raises one cause, lets two seconds pass for any fade, and reports shell and cage as a pair.
    // The cage counts as up when it is both active and not faded to nothing.
    const auto after = [&](Event<Vureru&>& event) {
        event.Raise(arena.Avatar());
        arena.Wait(2);
        const Object& cage = arena["Core/Bars/Cage"];
        return std::pair(arena["Core/Shell"].IsActive(), cage.IsActive() && cage.Get<Tint>()->opacity > 0);
    };
    const std::pair up(true, true), down(false, false);
    EXPECT_EQ(after(Vureru::StartBouncingEvent), up);
    EXPECT_EQ(after(Vureru::EnabledFireGlitchEvent), up);
    // The bounce has ended here but the fire glitch has not, so both stay up. The normal glitch
    // that follows takes away the last cause.
    EXPECT_EQ(after(Vureru::EndBouncingEvent), up);
    EXPECT_EQ(after(Vureru::EnabledNormalGlitchEvent), down);
    EXPECT_EQ(after(Vureru::SimpleBitCore), down);
}

TEST(Core, TheFinalHitIsArmedOnceAnAttempt) {
    FormArena arena(
        "Lock: form/sliding, Switch: {base: modules/switch, position: [4, 0], vars: {moves: [Lock]}},"
        "Door: {base: form/final_door, vars: {locks: [Lock]}}");
    Tally armed(CheckFinalCoreLevelAnimations::FinalHitEvent);
    // The count must equal the attempt number: 1 after the first switch and 2 after the second.
    // Arming twice in one attempt, or not at all after a loss, would break that.
    for (const int attempt : {1, 2}) {
        arena.Call("Shaker/Form/Switch/SwitcherModuleScript.Switch(true)");
        arena.Wait(1);
        EXPECT_EQ(armed.count, attempt);
        EXPECT_FALSE(arena.Shown("Door/Walls"));
        arena.Lose();
        EXPECT_TRUE(arena.Shown("Door/Walls"));
    }
}

TEST(ShakeForm, EveryShakeEndsAtRestAndAllowsTheTurningSoundAgain) {
    FormArena arena("");
    Tally ended(ShakeForm::EndRotEvent);
    for (const std::string shake : {"HitShake", "HardShake", "SuperHardShake"}) {
        arena.Call("Shaker/ShakeForm." + shake);
        // Four frames is early enough to catch the shake under way. The second check is for exact
        // equality with zero, so no small offset may be left to build up over later shakes.
        arena.Frames(4);
        EXPECT_NE(arena["Shaker"].Position(), kZero) << shake;
        arena.Wait(1);
        EXPECT_EQ(arena["Shaker"].Position(), kZero) << shake;
    }
    EXPECT_EQ(ended.count, 3);
}

// Both helpers sit on objects outside the shaker and reach it through a path, so a movement of the
// shaker proves that the reference was resolved and the call passed on.
TEST(ShakeForm, AnimationsAndButtonsCanShakeItToo) {
    FormArena arena("", "", R"(
  Hard: {PublicShakeForm: {shakeForm: /Shaker}}
  SuperHard: {PublicFuncShakeForm: {ShakeFormAnim: /Shaker}}
)");
    for (const std::string_view hook :
         {"Hard/PublicShakeForm.HardShake", "SuperHard/PublicFuncShakeForm.Shake"}) {
        arena.Call(std::string(hook));
        arena.Frames(4);
        EXPECT_NE(arena["Shaker"].Position(), kZero) << hook;
        arena.Wait(1);
        EXPECT_EQ(arena["Shaker"].Position(), kZero) << hook;
    }
}

TEST(Core, AnAnimationCanHitIt) {
    FormArena arena("", "", "  Core: {Core: {StartHitLeft: 1}, PublicCoreHited: {core: .}}\n");
    const Tally survived(Core::CoreHitedEvent);
    arena.Call("Core/PublicCoreHited.CoreHoted");
    EXPECT_EQ(survived.count, 1);
}

// After a win the core and its companions settle into the form.
TEST(Core, AWinDrawsThemIntoTheForm) {
    FormArena arena("", "", R"(
  Drifter: {position: [3, 1, 0], AfWineMoweInCenter: {ParentCenter: /Shaker/Form, OffsetVectro: [0, 0, 1]}}
  Settler: {position: [-2, 2, 0], SetCoreInCenter: {CenterForm: /Shaker/Form, CenterVector: [0, 0, 2]}}
)");
    arena.Wait(1);
    // A second of play must leave the drifter where it was put, which shows that the win, and not
    // the mere passing of time, sets it moving.
    EXPECT_EQ(arena["Drifter"].Position(), Vec3(3, 1, 0));
    arena.Hub().GameState = State::Win;
    arena.Wait(5);
    // The lookup path itself has changed: the drifter began at the top of the scene and is now
    // found under the form. The offsets are therefore compared in the form's own space.
    EXPECT_EQ(arena["Shaker/Form/Drifter"].Parent(), &arena.Form());
    EXPECT_LT(Distance(arena["Shaker/Form/Drifter"].LocalPosition(), Vec3(0, 0, 1)), 0.1f);
    EXPECT_LT(Distance(arena["Shaker/Form/Settler"].LocalPosition(), Vec3(0, 0, 2)), 0.1f);
}

TEST(Form, EmptyListsAndBadNumbersAreSkipped) {
    FormArena arena("Puzzle: form/slice_puzzle", "", R"(
  Core: {Core: {StartHitLeft: 1}}
  Empty: {SwitchForms: [], RandActivateButton: , DisableRay: , ShakeForm: ., Animator: form/shake}
  Gate: {base: modules/gate, position: [2, 3]}
  Orphan: {layer: avatar, position: [2, 3], SphereCollider: 0.1}
)");
    arena.Get<Core>("Core").Hited();
    // The out-of-range 3 comes first and must do no lasting harm: the same call with 0 further
    // down still has to gather pieces under the pivot.
    arena.Call("Shaker/Form/Puzzle/Walls/AxisRotator.RotateTrigger(3)");
    arena.HideAndShow();
    arena.Lose();
    // The orphan shares its place with a gate that was given no exit, so it must neither be moved
    // nor cause a failure.
    EXPECT_EQ(arena["Orphan"].Position(), Vec3(2, 3, 0));
    arena.Call("Shaker/Form/Puzzle/Walls/AxisRotator.RotateTrigger(0)");
    EXPECT_TRUE(arena.WaitUntil([&] { return arena.At("Puzzle/Walls/Pivot").ChildCount() > 0; }));
}

}  // namespace
}  // namespace test
