/*
 * Runs small animation machines, written as YAML, on a puppet object and checks the values they
 * drive, the events they fire and the mistakes they are refused for. Scene wraps a machine in a
 * fixed scene, Open loads it, and the tests then move time by whole frames through the stage or by
 * exact steps through Animator::Step. Tracks write to a Puppet's fields, while events and state
 * behaviours append to its list of heard words, which Heard hands over and empties. The numbers
 * rely on 60 frames a second, so 30 frames are half a second.
 */
#include "engine/data/files.h"
#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The target of nearly every machine here: its fields take the tracks and its hooks take the
// events. SayX records x as it stands when the event fires, which lets a test check the pose of
// that moment and not just that of the frame's end.
class Puppet : public Component {
public:
    float x = 0;
    std::string word;
    Color color;
    std::vector<std::string> heard;

    static void Describe(Schema<Puppet>& s) {
        s.Field("x", &Puppet::x);
        s.Field("word", &Puppet::word);
        s.Field("color", &Puppet::color);
        s.Hook("Say", [](Puppet& p, const std::string& text) { p.heard.push_back(text); });
        s.Hook("SayX", [](Puppet& p) { p.heard.push_back(format("{:.2f}", p.x)); });
    }
};

// Counts its visits aloud.
class Usher : public StateBehaviour {
public:
    Ref<Puppet> to;

    static void Describe(Schema<Usher>& s) { s.Field("to", &Usher::to).Required(); }

private:
    void OnEnter(Animator&) override { to->heard.push_back(format("in {}", ++visits_)); }
    void OnExit(Animator&) override { to->heard.push_back("out"); }

    // Belongs to one behaviour, so a copied animator that shared it with the original would say
    // "in 2" on its first visit.
    int visits_ = 0;
};

// Stands at namespace scope so that both types are known by name before a test opens a scene that
// uses them.
const Registered<Puppet, Usher> types;

class AnimatorTest : public testing::Test {
protected:
    // The animator's fields go on from the scene's line 6.
    static std::string Scene(std::string_view animator) {
        std::string scene =
            "children:\n"
            "  It:\n"
            "    children: {Rays: {children: {A: {Puppet: }, B: {Puppet: }, C: {Puppet: , position: [1, 2, "
            "3]}}}}\n"
            "    Puppet: {x: 4}\n"
            "    Animator:\n";
        // The bool counts as 0 or 1, so this drops the line break that follows the opening of a
        // raw string and nothing else. Keeping it would move the machine down a line and spoil the
        // line numbers that the error tests expect.
        for (animator.remove_prefix(animator.starts_with('\n')); !animator.empty();) {
            const auto [line, rest] = Split(animator, '\n');
            // Every line moves in by the same six spaces, which puts it under Animator and keeps
            // the nesting the machine was written with.
            scene += format("      {}\n", line);
            animator = rest;
        }
        return scene;
    }
    void Open(std::string_view animator) { stage.Open(Scene(animator)); }
    Animator& It() { return stage.Get<Animator>("It"); }
    float& X(std::string_view path = "It") { return stage.Get<Puppet>(path).x; }
    // Each call returns only what was said since the last one, so a later check in the same test
    // starts from an empty list.
    std::vector<std::string> Heard(std::string_view path = "It") {
        return std::exchange(stage.Get<Puppet>(path).heard, {});
    }

    Stage stage;
};

TEST_F(AnimatorTest, TracksPassThroughTheirKeysAndEndExactlyOnTheLast) {
    // The puppet starts with x = 4. At a quarter of the way, "in" gives 16 * 0.25² = 1 and "out"
    // gives 16 * (1 - 0.75²) = 7. A track whose first key comes late starts from the value it
    // finds, so {0.5: 0} is at 2 halfway there. With * the value found is multiplied, 4 * 1.5 = 6,
    // and with + it is added to, 4 + 0 = 4.
    const struct {
        const char* track;
        float atStart, atQuarter, atEnd;
    } cases[] = {
        {"Puppet.x: 0 > 0.7", 0, 0.175f, 0.7f},
        {"Puppet.x: 0 > 8 > 0.1", 0, 4, 0.1f},
        {"Puppet.x: 0 > 16 in", 0, 1, 16},
        {"Puppet.x: 0 > 16, ease: out", 0, 7, 16},
        {"Puppet.x: {end: 3, 50%: 1}", 1, 1, 3},
        {"Puppet.x: {0: 1, 1: 2 step}", 1, 1, 2},
        {"Puppet.x: {0.5: 0}", 4, 2, 0},
        {"Puppet.x: now > 8", 4, 5, 8},
        {"Puppet.x*: 1 > 3", 4, 6, 12},
        {"Puppet.x+: -1 > 3", 3, 4, 7},
        {"reverse: Other", 16, 9, 0},
        {"clip: Other", 0, 1, 16},
    };
    for (const auto& [track, atStart, atQuarter, atEnd] : cases) {
        SCOPED_TRACE(track);
        // Other takes 2 seconds but S lasts 1, so a borrowed clip is squeezed to fit. Reversed, a
        // quarter of the way in means three quarters of Other: 16 * 0.75² = 9.
        Open(format("states: {{S: {{length: 1, {}}}, Other: {{Puppet.x: {{0: 0, 2: 16 in}}}}}}", track));
        // A step of no time applies the first pose without moving on.
        It().Step(0);
        EXPECT_EQ(X(), atStart);
        stage.Wait(0.25f);
        EXPECT_NEAR(X(), atQuarter, 1e-4f);
        stage.Wait(0.75f);
        // Compared exactly, since the last key's own value must be written and not a sum that only
        // comes near 0.7 or 0.1.
        EXPECT_EQ(X(), atEnd);
        X() = -1;
        stage.Frames();
        EXPECT_EQ(X(), -1) << "a finished clip lets go";
    }
}

TEST_F(AnimatorTest, DrivesVectorsColoursTextsActivityAndParameters) {
    Open(R"(
        parameters: {Busy: true}
        states:
          S:
            Rays/C.position: {0: [0, 0], 1: [4, 8, in]}
            Puppet.color: black > white 0.5 out
            Puppet.word: {0: fade out, 0.6: two}
            Rays/A.active: {0.2: false}
            Busy: {0.4: false})");
    stage.Frames();
    EXPECT_TRUE(stage["It/Rays/A"].IsActive());
    EXPECT_TRUE(It().GetBool("Busy"));
    // Half a second in all. The colour has eased out to 0.75, so its alpha is 1 - 0.5 * 0.75 =
    // 0.625, and the position has eased in to a quarter of (4, 8), with z left at 3 because the
    // keys give none. "fade out" has to stay whole, although its last word also names an ease.
    stage.Frames(29);
    EXPECT_LT(Distance(stage["It/Rays/C"].LocalPosition(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_TRUE(Near(stage.Get<Puppet>("It").color, Color{0.75f, 0.75f, 0.75f, 0.625f}));
    EXPECT_EQ(stage.Get<Puppet>("It").word, "fade out");
    EXPECT_FALSE(stage["It/Rays/A"].IsActive());
    EXPECT_FALSE(It().GetBool("Busy"));
}

TEST_F(AnimatorTest, StaggerDelaysEachTargetAndTheEnd) {
    // The children start 0, 0.1 and 0.2 seconds late. At 0.3 seconds C has run for 0.1 of its 0.3
    // and stands at 1, and the state ends only when C does, at 0.5.
    Open("states: {S: {length: 0.3, stagger: 0.1, Rays/*/Puppet.x: 0 > 3, events: {end: Say(end)}}}");
    stage.Wait(0.3f);
    EXPECT_NEAR(X("It/Rays/A"), 3, 1e-4f);
    EXPECT_NEAR(X("It/Rays/C"), 1, 1e-4f);
    EXPECT_THAT(Heard(), IsEmpty());
    stage.Wait(0.2f);
    EXPECT_EQ(X("It/Rays/C"), 3);
    EXPECT_THAT(Heard(), ElementsAre("end"));
}

TEST_F(AnimatorTest, EventsFireOnceWithThePoseOfTheirMomentHoweverLongTheStep) {
    // The same 3 seconds in one step, in seven uneven to the keys, and in single frames. First
    // uses 1 second, and the other 2 are 2.5 laps of 0.8, hence three laps begun and two done.
    for (const int steps : {1, 7, 180}) {
        Open(R"(
            states:
              First: {Puppet.x: {0: 0, 1: 1}, events: {0: SayX, 0.25: SayX, end: SayX}, then: Round}
              Round: {loop: true, length: 0.8, events: {0: Say(lap), end: Say(done)}})");
        for (int i = 0; i < steps; ++i) It().Step(3.0f / static_cast<float>(steps));
        EXPECT_THAT(Heard(), ElementsAre("0.00", "0.25", "1.00", "lap", "done", "lap", "done", "lap"));
        EXPECT_NEAR(It().NormalisedTime(), 2.5f, 1e-4f);
    }
}

TEST_F(AnimatorTest, AFastLoopRunsAFewLapsAFrameAndSkipsTheRestToWhereTheyEnd) {
    Open("states: {S: {loop: true, length: 1, Puppet.x: {0: 0, 1: 1}, events: {0: Say(lap)}}}");
    It().Step(0);
    Heard();
    // Code sets an animator's speed as it likes; data is refused past a bound.
    for (const float speed : {100.25f, 1e30f}) {
        It().speed = speed;
        // At speed 100.25 this one step covers over a hundred laps, but only a few may fire their
        // events. At 1e30 the time has no fraction left to place it within a lap, so x is only
        // held to its range afterwards.
        It().Step(1);
        EXPECT_THAT(Heard().size(), testing::AllOf(testing::Ge(1), testing::Le(9))) << speed;
    }
    EXPECT_GE(X(), 0);
    EXPECT_LE(X(), 1);
    It().speed = 100.25f;
    // Starting again from 0 makes the end predictable: 100.25 laps leave the clip a quarter of the
    // way through.
    It().Play("S");
    It().Step(1);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, DisablingFromAnEventFreezesItUntilItIsEnabledAgain) {
    Open(R"(
        parameters: {Hard: false}
        states:
          Pick: {when: {Hard: Big, not Hard: Small}}
          Small:
            Puppet.x: {0: 0, 0.01: 1}
            events: {0.005: [Animator.enabled = false, Say(stop)], end: Say(rest)}
            then: Pick
          Big: {Puppet.x: 9})");
    // Small lasts 0.01 seconds, less than one frame, so the disabling event falls in the middle of
    // a step. The rest of that step must be dropped, which leaves x at the 0.5 of 0.005 seconds.
    stage.Frames(5);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_THAT(Heard(), ElementsAre("stop"));
    It().SetBool("Hard", true);
    It().SetEnabled(true);
    // One frame finishes Small, fires its end, passes through Pick, which takes no time, and
    // reaches Big, because Hard was set while the animator was off.
    stage.Frames();
    EXPECT_THAT(Heard(), ElementsAre("rest"));
    EXPECT_EQ(X(), 9);
}

TEST_F(AnimatorTest, HidingResetsEvenADisabledMachineAndAHiddenOneIgnoresWrites) {
    Open("{parameters: {N: 3}, states: {A: {when: {N == 1: B}}, B: }}");
    It().SetInt("N", 1);
    It().SetInt("Unknown", 1);
    stage.Frames();
    EXPECT_EQ(It().StateName(), "B");
    It().SetEnabled(false);
    stage["It"].SetActive(false);
    EXPECT_FALSE(It().IsInitialised());
    // Written while the object is hidden, so it must be lost: otherwise the machine would wake
    // with N = 1 and move on to B.
    It().SetInt("N", 1);
    stage["It"].SetActive(true);
    EXPECT_EQ(It().GetInt("N"), 3);
    EXPECT_EQ(It().StateName(), "A");
}

TEST_F(AnimatorTest, SurvivesWhatItsOwnClipDoesToIt) {
    Open("states: {S: {active: {0.1: false}, events: {end: Say(end)}, then: T}, T: {Puppet.x: 9}}");
    // The clip hides its own object at 0.1 seconds, which is also its end. The end event of that
    // moment still fires, but T never plays, so x keeps its 4.
    stage.Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("end"));
    EXPECT_EQ(X(), 4);

    // A state that only goes on to itself is refused as it is read; these, which only play can tell, are not.
    for (const char* endless : {"{events: {0: PlayState(S)}}", "{events: {0: Reshow}}"}) {
        // Both events fire at time 0 and start the state anew, which could fire them again within
        // the same step. Reaching the check at all shows that the step ends.
        Open(format("states: {{S: {}}}", endless));
        stage.Frames(2);
        EXPECT_EQ(It().StateName(), "S");
    }
}

TEST_F(AnimatorTest, ConditionsReadAsWritten) {
    // '!No' is quoted because a bare ! starts a tag in YAML. "No and Yes or N == 2" holds only if
    // "and" binds tighter than "or", and "end" is false because one frame is far from the end of
    // A's second.
    const std::pair<const char*, bool> cases[] = {
        {"Yes", true},       {"not Yes", false},
        {"'!No'", true},     {"N == 2", true},
        {"N != 2", false},   {"N<2", false},
        {"N <= 2", true},    {"N > -1", true},
        {"N >= 3", false},   {"F == 0.1", true},
        {"end", false},      {"Yes and No", false},
        {"No or Yes", true}, {"No and Yes or N == 2", true},
    };
    for (const auto& [condition, holds] : cases) {
        Open(
            format("parameters: {{Yes: true, No: false, N: 2, F: 0.1}}\n"
                   "states: {{A: {{length: 1, when: {{{}: B}}}}, B: }}",
                   condition));
        stage.Frames();
        EXPECT_EQ(It().StateName(), holds ? "B" : "A") << condition;
    }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUp) {
    Open(R"(
        parameters: {Go: trigger}
        states:
          A: {length: 1, loop: true, when: {end and Go: B}}
          B: {when: {Go: A}})");
    // Go is set halfway through the second lap. It has to wait at 1.9 seconds, is taken when the
    // lap ends at 2, and must be used up by then, or B would hand straight back to A.
    stage.Wait(1.5f);
    It().SetTrigger("Go");
    stage.Wait(0.4f);
    EXPECT_EQ(It().StateName(), "A");
    stage.Wait(0.2f);
    EXPECT_EQ(It().StateName(), "B");
    EXPECT_FALSE(It().GetBool("Go"));
}

TEST_F(AnimatorTest, AnyStateTransitionsFireEachTimeTheirConditionBecomesTrue) {
    Open(R"(
        parameters: {N: 0, Hit: false}
        any: {N == 0: Show, Hit: Flinch}
        states:
          Show: {length: 0.1, events: {0: Say(show)}, then: Idle}
          Flinch: {length: 1, Hit: false, events: {0: Say(ouch)}}
          Idle:)");
    stage.Wait(0.5f);
    // N is 0 already, so the condition does not become true anew and the machine stays in Idle.
    It().SetInt("N", 0);
    stage.Frames();
    EXPECT_EQ(It().StateName(), "Idle");
    // Flinch's own track sets Hit back to false, which is why the second round counts as a new
    // change and cuts into the Flinch still running.
    for (int hit = 0; hit < 2; ++hit) {
        It().SetBool("Hit", true);
        stage.Frames(3);
    }
    // The condition turns false and true again between two frames and still counts, so the change
    // has to be noticed as each write is made.
    It().SetInt("N", 1);
    It().SetInt("N", 0);
    stage.Frames();
    EXPECT_THAT(Heard(), ElementsAre("show", "ouch", "ouch", "show"));
}

TEST_F(AnimatorTest, AFadeStartsFromWhatItFindsAndTurnsTheShortWay) {
    Open(R"(
        parameters: {Rest: true}
        states:
          A: {Puppet.x: 0, rotation.z: 710, when: {Rest: B over 1}}
          B: {Puppet.x: 8, rotation.z: 0})");
    // Halfway through the fade x is halfway from 0 to 8. 710 degrees is the same heading as 350,
    // from which the short way to 0 is 10 degrees on, so the middle is 355 and not 175.
    stage.Wait(0.5f);
    EXPECT_NEAR(X(), 4, 1e-3f);
    EXPECT_NEAR(stage["It"].LocalEuler().z, 355, 0.01f);
    stage.Wait(0.6f);
    EXPECT_EQ(X(), 8);
}

TEST_F(AnimatorTest, SpeedsMultiplyLayersRunTogetherAndUnscaledTimeIgnoresThePause) {
    Open(R"(
        speed: 2
        states: {S: {speed: 0.25, Puppet.x: {0: 0, 1: 1}}}
        layers: {Side: {states: {T: {Rays/A/Puppet.x: {0: 0, 4: 4}}}}})");
    Time::SetScale(0);
    stage.Wait(1);
    EXPECT_EQ(X(), 0);
    It().unscaled = true;
    stage.Wait(1);
    // Speeds multiply: 2 * 0.25 moves S on by 0.5 in one second, while T in the other layer has
    // only the animator's 2 and gets to 2 of its 4 seconds.
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_NEAR(X("It/Rays/A"), 2, 1e-4f);
}

TEST_F(AnimatorTest, CanBeScrubbedByHandWithoutFiringEvents) {
    Open(R"(
        enabled: false
        states:
          Fill: {Puppet.x: {0: 0, 2: 1}, events: {1: Say(half), end: Say(full)}}
          Round: {loop: true, Puppet.x: {0: 0, 1: 1}})");
    // The second argument is a share of the state's length, so Fill starts at its end, 2 seconds
    // in.
    It().Play("Fill", 1);
    It().Step(0);
    EXPECT_EQ(X(), 1);
    // Back from 2 seconds to 0.5, a quarter of the clip. Neither this nor the Seek after it may
    // fire an event, though both pass the one at 1 second.
    It().Step(-1.5f);
    EXPECT_EQ(X(), 0.25f);
    It().Seek(0.75f);
    EXPECT_THAT(Heard(), IsEmpty());
    // From 1.5 seconds to 3, so only the end is crossed. The time keeps counting past it: 3 of 2
    // seconds is 1.5.
    It().Step(1.5f);
    EXPECT_THAT(Heard(), ElementsAre("full"));
    EXPECT_EQ(It().NormalisedTime(), 1.5f);
    // Stepping back stops at the start of a state that does not loop; the looping one below wraps
    // round to 0.75 instead.
    It().Step(-9);
    EXPECT_EQ(It().NormalisedTime(), 0);

    It().Play("Round");
    It().Step(-0.25f);
    EXPECT_EQ(X(), 0.75f);
}

TEST_F(AnimatorTest, WhatAClipShowsIsPosedBeforeItIsDrawn) {
    stage.Open(R"(
        children:
          It:
            Animator: {states: {S: {Late.active: true}}}
            children:
              Late: {active: false, Puppet: {x: 4}, Animator: {states: {S: {Puppet.x: {0: 0, 1: 1}}}}})");
    // Within this one frame It shows Late, and Late's own animator must already have replaced the
    // 4 by its first key.
    stage.Frames();
    EXPECT_EQ(X("It/Late"), 0);
}

TEST_F(AnimatorTest, ACopyRunsAfreshOnItsOwnPartsWithItsOwnBehaviours) {
    Open(R"(
        states:
          A: {Usher: {to: .}, Rays/A/Puppet.x: {0: 0, 1: 1}, events: {end: Say(end)}, then: B}
          B:)");
    stage.Wait(2);
    EXPECT_THAT(Heard(), ElementsAre("in 1", "end", "out"));
    // The original has finished A and rests in B, but its copy has to begin at A. The path "."
    // must then mean the copy itself, or the original would hear the twin's words.
    stage["It"].Copy().SetName("Twin");
    stage.Wait(0.5f);
    EXPECT_EQ(X("It/Rays/A"), 1);
    EXPECT_NEAR(X("Twin/Rays/A"), 0.5f, 1e-4f);
    stage.Wait(1);
    EXPECT_THAT(Heard("Twin"), ElementsAre("in 1", "end", "out"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AnimatorTest, FilesExtendEachOtherAndTakeEachUsersVariables) {
    // Variables are settled from the base outwards: root says 1, leaf says 2, and B's own 3 beats
    // both. A and C use the same file with different hues, so what was read for one must not be
    // reused for the other.
    stage.AddFile("animations/root",
                  "{vars: {to: 1}, states: {S: {Puppet.x: $to, Puppet.color: $hue, scale: 5}}}");
    stage.AddFile("animations/leaf", "{base: root, vars: {to: 2}, states: {S: {scale: remove}}}");
    stage.Open(R"(
        children:
          A: {Puppet: , Animator: leaf, vars: {hue: black}}
          B: {Puppet: , Animator: {machine: leaf, vars: {to: 3}, states: {S: {events: {0: SayX}}}}}
          C: {Puppet: , Animator: leaf, vars: {hue: clear}})");
    stage.Frames();
    EXPECT_EQ(X("A"), 2);
    EXPECT_EQ(stage["A"].LocalScale(), kOne);
    EXPECT_THAT(Heard("B"), ElementsAre("3.00"));
    EXPECT_EQ(stage.Get<Puppet>("A").color, kBlack);
    EXPECT_EQ(stage.Get<Puppet>("C").color, kClear);
}

TEST_F(AnimatorTest, MistakesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"lenght: 1", "'lenght' is no setting"},
        {"Nobody.scale: 1", "no object 'Nobody'"},
        {"Rays/Puppet.x: 1", "has no Puppet"},
        {"Puppet.y: 1", "no field 'y'"},
        {"Puppet.x: 0 > 1", "needs the state to have a 'length'"},
        {"Puppet.x: {1: 1 swoosh}", "expected a number"},
        {"{length: 1, Puppet.x: {2: 1}}", "past the state's length"},
        {"Puppet.word+: a", "+ and * are for"},
        {"loop: true", "a loop needs a length"},
        {"events: {0: Shout}", "a hook 'Shout'"},
        {"then: Nowhere", "no state 'Nowhere'"},
        {"clip: S", "from itself"},
        {"when: {Hid: S}", "no parameter 'Hid'"},
        {"when: {N: S}", "is a number"},
        {"when: {N = 1: S}", "expected a comparison"},
        {"Puppet: {x: 1}", "no state behaviour"},
        {"Usher: ", "needs 'to'"},
        {"{speed: 3e38, length: 1, loop: true}", "expected a number from 0 to 1000,"},
        {"{length: 1e30, loop: true}", "expected a number from 0 to 1000000,"},
    };
    for (const auto& [state, message] : cases) {
        const std::string error =
            stage.ErrorOf(Scene(format("parameters: {{N: 0}}\nstates:\n  S:\n    {}", state)));
        EXPECT_THAT(error, HasSubstr(message));
        EXPECT_THAT(error, HasSubstr("test.yaml:9:"));
    }
    stage.AddFile("animations/snake", "base: snake");
    EXPECT_THAT(stage.ErrorOf(Scene("machine: snake")), HasSubstr("its own base"));
    EXPECT_THAT(stage.ErrorOf(Scene("{machine: common/spin, vars: {tiem: 1}}")),
                HasSubstr("no variable 'tiem'"));
}

// Such a machine would hand over again and again within one moment, every frame, and show none of its states.
TEST_F(AnimatorTest, StatesThatCanHandOverForEverWithoutTimePassingAreRefused) {
    // Refused is a ring of conditions that one set of values can satisfy together while no time
    // passes. N > 1 and N < 2 have no whole number in common but do have 1.5, so the same ring is
    // accepted for N: 0 and refused for N: 0.0. A length, a fade, a trigger that is used up or a
    // state that changes the parameter itself breaks the ring.
    const std::pair<const char*, bool> cases[] = {
        {"parameters: {Go: true}\nstates:\n  A: {length: 1, when: {Go: B}}\n  B: {when: {Go: A}}", true},
        {"parameters: {Go: true}\nstates:\n  A: {when: {Go: A}}", true},
        {"states:\n  A: {then: B}\n  B: {then: A}", true},
        {"states:\n  S: {then: S}", true},
        {"parameters: {N: 0}\nstates:\n  A: {when: {N > 1: B}}\n  B: {when: {N < 3: A}}", true},
        {"parameters: {N: 0.0}\nstates:\n  A: {when: {N > 1: B}}\n  B: {when: {N < 2: A}}", true},
        {"parameters: {Go: true, Hold: false}\nstates:\n  A: {when: {Go and not Hold: B}}\n"
         "  B: {when: {Go: C}}\n  C: {when: {Hold or Go: A}}",
         true},
        {"parameters: {N: 0}\nstates:\n  A: {when: {N > 1: B}}\n  B: {when: {N < 2: A}}", false},
        {"parameters: {Go: true}\nstates:\n  A: {when: {Go: B}}\n  B: {when: {not Go: A}}", false},
        {"parameters: {Go: trigger}\nstates:\n  A: {when: {Go: B}}\n  B: {when: {Go: A}}", false},
        {"parameters: {Go: true}\nstates:\n  A: {Go: false, when: {Go: B}}\n  B: {Go: true, when: {Go: A}}",
         false},
        {"parameters: {Go: true}\nstates:\n  A: {when: {Go: B over 0.2}}\n  B: {Go: false, when: {not Go: "
         "A}}",
         false},
        {"states:\n  A: {length: 0.5, then: B}\n  B: {then: A}", false},
    };
    for (const auto& [machine, refused] : cases) {
        const std::string error = stage.ErrorOf(Scene(machine));
        if (refused)
            EXPECT_THAT(error, HasSubstr("can hand over for ever without time passing")) << machine;
        else
            EXPECT_EQ(error, "") << machine;
    }
}

TEST_F(AnimatorTest, EverySharedMachineRunsOnAWidget) {
    const auto names = Shared<DataFiles>().List("animations/common", ".yaml");
    // Without this a wrong folder would give an empty list, and the test would pass without having
    // run a single machine.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_EQ(stage.ErrorOf(format("children: {{It: {{Widget: , Animator: {}}}}}", name)), "");
        stage.Wait(1);
    }
}

TEST_F(AnimatorTest, SharedSwitchesFollowTheirParameterBothWays) {
    const std::tuple<const char*, const char*, float> cases[] = {{"show_hide", "Hide", 1},
                                                                 {"show_by_number", "AnimNum", 1},
                                                                 {"show_while", "Show", 0},
                                                                 {"toggle", "On", 0}};
    for (const auto& [machine, parameter, atFirst] : cases) {
        Open(format("{{machine: common/{}, vars: {{fade: Puppet.x}}}}", machine));
        // Back to 0 at the end, because a switch that only worked one way would pass the first two
        // rounds.
        for (const int value : {0, 1, 0}) {
            It().SetInt(parameter, value);
            stage.Wait(0.5f);
            EXPECT_EQ(X(), value == 0 ? atFirst : 1 - atFirst) << machine;
        }
    }
}

TEST_F(AnimatorTest, ASharedPanelNeverPopsWhenItChangesItsMind) {
    Open("{machine: common/show_close, vars: {fade: Puppet.x, flag: Away}}");
    It().Step(0);
    for (const bool away : {false, true, false, true}) {
        It().SetBool("Away", away);
        // Eight frames are about 0.13 seconds, short enough to turn the panel round while it is
        // still fading. A fade that restarted from a fixed value would then jump by more than the
        // 0.15 allowed per frame.
        for (int frame = 0; frame < 8; ++frame) {
            const float before = X();
            stage.Frames();
            EXPECT_NEAR(X(), before, 0.15f);
        }
    }
    stage.Wait(0.2f);
    EXPECT_FALSE(stage["It"].IsActive());
    // Hiding the panel has reset its parameters, so it opens again although Away was last set to
    // true, and it must come back whole in both fade and scale.
    stage["It"].SetActive(true);
    stage.Wait(0.3f);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(stage["It"].LocalScale(), kOne);
}

TEST(CurveTest, EasesBetweenKeysAndHoldsOrLoopsBeyondThem) {
    // Outside its keys this curve holds 2 before the first and 6 after the last. Halfway between
    // them the ease gives 2 + 4 * 0.5² = 3. The looping curve below is 2 long, so 5 falls on 1,
    // where its value is 0.5.
    const Curve once = Curve::FromData(Node::Parse("{1: 2, 3: 6 in}", "curve"));
    EXPECT_EQ(once.Evaluate(0), 2);
    EXPECT_EQ(once.Evaluate(2), 3);
    EXPECT_EQ(once.Evaluate(9), 6);
    EXPECT_EQ(Curve::FromData(Node::Parse("{0: 0, 2: 1, loop: true}", "curve")).Evaluate(5), 0.5f);
}

}  // namespace
}  // namespace test
