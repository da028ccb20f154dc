/*
 * Builds small scenes from text, one per behaviour or group of behaviours, and checks what each
 * does over time. The scene data sets up the case, the stage advances frames or seconds, and the
 * test reads parameters, colours or activity back. Many checks sit just before and just after a
 * moment when something should change. Others call a hook by its text, feed in empty or lost
 * references, or replay the random stream to predict a choice.
 */
#include <set>

#include "interface/map/map_level_button.h"
#include "presentation/animators/start_animator_event.h"
#include "show_stage.h"

namespace test {
namespace {

using testing::ElementsAre;

// As one of the object's own animation events would.
void CallHook(Object& object, const std::string& hook) {
    // Reads the text as an action with the object as its context and runs it at once, so an
    // argument in brackets, as in SetAnimNum(1), goes through the same parsing as scene data.
    Action::FromData(Node().WithText(hook), {&object})();
}

TEST(AnimatorSetters, HooksWriteTheirParametersAndIgnoreIndicesOutOfRange) {
    Stage stage(R"(
children:
  A:
    Animator: {parameters: {AnimNum: 0, MaxAnimNum: 3}, states: {Idle: {}}}
    PublicAnimSwitcher: .
    IncrementAnimatorInt: {animator: ., IntName: AnimNum}
    DecrementAnimatorInt: {animator: ., IntName: AnimNum}
    SetAnimNumList: {Anims: {animator: ., AnimNums: [7, 8]}}
    SetAnimatorsInteger: [[{animator: ., Name: AnimNum, Value: 4}, {animator: ., Name: AnimNum, Value: 5}]]
    AnimationActions:
      - {name: Twice, actionEvent: IncrementAnimInt}
      - {name: twice, actionEvent: DecrementAnimInt}
      - {name: Twice, actionEvent: IncrementAnimInt}
)");
    // The steps build on one another from AnimNum 0. Decrementing stops at 0, and AnimSwitch wraps
    // from 2 to 0 because MaxAnimNum is 3. SetAnimNum picks from [7, 8], so 2 and -1 change
    // nothing. SetAnimatorsInt_(0) writes 4 and then 5, and the later write stays. Twice matches
    // two entries, 5 to 7; if case were ignored, the decrement would make it 6.
    const std::pair<const char*, int> steps[] = {
        {"DecrementAnimInt", 0},    {"AnimSwitch", 1},          {"AnimSwitch", 2},
        {"AnimSwitch", 0},          {"SetAnimNum(1)", 8},       {"SetAnimNum(2)", 8},
        {"SetAnimNum(-1)", 8},      {"DecrementAnimInt", 7},    {"SetAnimatorsInt_(-1)", 7},
        {"SetAnimatorsInt_(1)", 7}, {"SetAnimatorsInt_(0)", 5}, {"InvokeAnimationAction(Twice)", 7},
    };
    for (const auto& [hook, expected] : steps) {
        CallHook(stage["A"], hook);
        EXPECT_EQ(stage.Get<Animator>("A").GetInt("AnimNum"), expected) << hook;
    }
}

TEST(AnimatorSetters, StatesActAsTheyAreEnteredAndLeftAndABooleanSurvivesHiding) {
    Stage stage(R"(
children:
  A:
    AnimatorSetPrevBoolOnEnable: {animator: ., BoolName: Open}
    Animator:
      parameters: {Open: false, AnimNum: 0}
      states:
        First: {length: 1, SetBoolOnStart: {Name: Open, Value: true}, SetAnimNum: 2, then: Second}
        Second: {StartAnimatorEvent: Hand, SetSpeed: 3}
)");
    std::vector<std::string> heard;
    const Connection ear =
        StartAnimatorEvent::AnimatorEvent.Connect([&](const std::string& text) { heard.push_back(text); });
    const Animator& animator = stage.Get<Animator>("A");
    // Halfway through First its entry action has run, but AnimNum is still 0: SetAnimNum writes
    // when the state is left. At 1.1 seconds Second has been entered, with its event and its
    // speed.
    stage.Wait(0.5f);
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetInt("AnimNum"), 0);
    stage.Wait(0.6f);
    EXPECT_EQ(animator.GetInt("AnimNum"), 2);
    EXPECT_EQ(animator.speed, 3);
    EXPECT_THAT(heard, ElementsAre("Hand"));

    stage.Call("A/AnimatorSetPrevBoolOnEnable.SetBool");
    stage["A"].Reshow();
    EXPECT_TRUE(animator.GetBool("Open"));
}

TEST(AnimatorSetters, TheTopFlipHasNoAnimatorButItsOwn) {
    // Naming an animator for this component is an error in the scene data, so building the stage
    // throws.
    EXPECT_ANY_THROW(
        Stage stage("children: {A: {Animator: {parameters: {Top: false}, states: {Idle: {}}}, "
                    "SwitchAnimatorTop: {animator: .}}}"));
}

TEST(AnimatorSetters, EachWritesAtItsOwnMoment) {
    Stage stage(R"(
children:
  Door:
    Animator:
      parameters: {AnimNum: 5, Lit: false, Open: false, Near: false, Clockwise: false, HDAspect: false,
                   Score: 0, Dice: 9, Spin: 0}
      states:
        First:
          length: 0.5
          SetIntOnStart: {Name: Score, Value: 3}
          SetIntOnExit: {Name: Score, Value: 4}
          SetBoolOnExit: {Name: Open, Value: true}
          SetDandomBoolClockwise:
          SetStartPos:
          SetHDAspect:
          then: Second
        Second: {SetIntRandom: {IntName: Spin, min: 7, max: 7}}
    OnEnablesetRandomAnimInt: {animator: ., IntName: Dice, maxValue: 1}
    SetAnimatorBoolOnStart: {animator: ., BoolName: Lit, BoolValue: true}
    SetAnimNumAfterTime: {animator: ., AnimNum: 2}
    SetBoolAnimatorTriggerConstant: {animator: ., BoolName: Near, BoolValue: true}
    BoxCollider: {trigger: true}
  Ball: {position: [-3, 0], BoxCollider: , Body: {velocity: [6, 0]}}
  Shown: {active: false, SwitchAnimatorSelfAnabled: Panel}
  Panel: {Animator: {parameters: {AnimNum: 1}, states: {Idle: {}}}}
  Hidden: {active: false, SwitchAnimatorSelfAnabled: Hidden/Panel, children: {Panel: {active: false, Animator: {states: {Idle: {}}}}}}
)");
    const Animator& door = stage.Get<Animator>("Door");
    stage.Frames();
    // Dice began at 9. With a maxValue of 1 the draw can give only 0, so the upper end is left
    // out.
    EXPECT_EQ(door.GetInt("Dice"), 0);
    EXPECT_TRUE(door.GetBool("Lit"));
    EXPECT_EQ(door.GetInt("Score"), 3);
    // Open waits for First to end, and Near waits for the ball to arrive.
    EXPECT_FALSE(door.GetBool("Open") || door.GetBool("Near"));

    // Passes the end of First at 0.5 seconds. The ball, 3 units away at 6 units a second, is at
    // the door's position by then as well.
    stage.Wait(0.6f);
    EXPECT_TRUE(door.GetBool("Open") && door.GetBool("Near"));
    EXPECT_EQ(door.GetInt("Score"), 4);
    EXPECT_EQ(door.GetInt("Spin"), 7);
    EXPECT_FALSE(door.GetBool("HDAspect"));  // an upright screen

    // The countdown starts with this call, not with the scene: AnimNum still has its first value
    // although 0.6 seconds have gone by.
    stage.Call("Door/SetAnimNumAfterTime.StartTime");
    EXPECT_EQ(door.GetInt("AnimNum"), 5);
    stage.Wait(1.1f);
    EXPECT_EQ(door.GetInt("AnimNum"), 2);

    // A set of booleans reaches size 2 only when both directions have come up. Each Reshow starts
    // First again, and 40 rounds make it very unlikely that one side is missed.
    std::set<bool> turns;
    for (int i = 0; i < 40; ++i) {
        stage["Door"].Reshow();
        stage.Wait(0.6f);
        turns.insert(door.GetBool("Clockwise"));
    }
    EXPECT_EQ(turns.size(), 2u);

    const Animator& panel = stage.Get<Animator>("Panel");
    stage["Shown"].SetActive(true);
    // The panel's AnimNum is 0 while Shown is active and returns to 1 when Shown is hidden.
    EXPECT_EQ(panel.GetInt("AnimNum"), 0);
    stage["Shown"].SetActive(false);
    EXPECT_EQ(panel.GetInt("AnimNum"), 1);
    // This panel starts inactive and its animator has no AnimNum, yet showing the parent must
    // still switch it on.
    stage["Hidden"].SetActive(true);
    EXPECT_TRUE(stage["Hidden/Panel"].IsActive());
}

TEST(Activators, KeepTheirTimes) {
    Stage stage(R"(
children:
  Steps: {StepEnable: {EnableObjects: ./*, Delay: 1}, children: {A: {active: false}, B: {active: false}}}
  Late: {StartDisabledDelay: {DisGameObject: C}, children: {C: {}}}
  D: {SelfDisableAfterTime: 1}
)");
    const auto shown = [&] {
        std::string names;
        for (const char* path : {"Steps/A", "Steps/B", "Late/C", "D"}) {
            if (stage[path].IsActive()) names += stage[path].Name();
        }
        return names;
    };
    // A comes on without waiting for the delay, and B follows one delay later. C is hidden at
    // first and back by 1.2 seconds.
    stage.Wait(0.6f);
    EXPECT_EQ(shown(), "AD");
    // Showing D again restarts its second: at 1.2 seconds it has used 0.6 and is still there, at
    // 1.8 it is gone.
    stage["D"].Reshow();
    stage.Wait(0.6f);
    EXPECT_EQ(shown(), "ABCD");
    stage.Wait(0.6f);
    EXPECT_EQ(shown(), "ABC");
}

TEST(Activators, ALossBringsBackRegularModulesOnlyAndTurnsARotatorHome) {
    Stage stage(R"(
children:
  Row:
    SetActiveAllChildIn: {activeOnLose: true, Parents: {transform: ., SetActive: true}}
    AnimatedRotationObjekt: {Vector: [0, 0, 1], Angle: 90, stopAfderDeath: true}
    children:
      Plain: {layer: regular, active: false, BoxCollider: {enabled: false}}
      Trick: {layer: trick, active: false}
)");
    // The rotator stands still until the run event. Two seconds pass in all, but the angle is 90,
    // one second's worth.
    stage.Wait(1);
    GameManager::RunEvent.Raise();
    stage.Wait(1);
    EXPECT_NEAR(stage["Row"].Euler().z, 90, 2);
    GameManager::LoseEvent.Raise();
    // Plain had both its object and its collider switched off, so a running collider means that
    // both were restored.
    EXPECT_TRUE(stage.Get<Collider>("Row/Plain").IsRunning());
    EXPECT_FALSE(stage["Row/Trick"].IsActive());
    stage.Wait(2);
    EXPECT_EQ(stage["Row"].Euler().z, 0);
}

TEST(Behaviours, EmptyListsZeroTimesAndLostTargetsNeitherHangNorCrash) {
    // Each component in A gets a value at the edge of what it can take: no list, a count or time
    // of 0, one point for a line, or a reference to Gone.
    Stage stage(R"(
children:
  Gone: {Animator: common/spin, Flare: {style: soft}, BoxCollider: , Particles: }
  A:
    Animator: {parameters: {Top: false}, states: {Idle: {}}}
    SwitchAnimatorTop: {Delay: 0}
    RandomTotation:
    RandScaleX: {min: 2, max: 2, minTime: 0, maxTime: 0}
    Sprite:
    AnimatedTextureLoop: {totalCells: 1}
    AnimatedTextureExtendedUV2: {totalCells: 0}
    CellAnimatedTextureExtendedUV1:
    CoreTextureAnimatedTextureExtendedUV: {totalCells: 0}
    AudioSource: {clip: test/drone, autoplay: true}
    PusleGlow: {audioSource: ., Chanal: 64}
    MeshRenderer:
    SetRandMesh: {meshFilter: .}
    SetMesh: {meshFilter: ., meshes: box}
    Line: {points: [[0, 0, 0]]}
    BindLineRenderPositionToTransform: {lineRenderer: ., TransformObjects: [Gone, ., .]}
    Random_Glow:
    RandomActivateChilds:
    LaughtsBackground:
    ActivateRandomFromList:
    FlareAnimate: {LF: Gone}
    EyeRotation:
    FollowToGlitch: {Steps: true}
    Disable_EnableIfRun: Gone
    enableAnimator: Gone
    MirrorRotation: Gone
    FlyToGlitch: {Target: Gone, animator: Gone, _Time: 0.1}
    SwitchMoweCollider: {collider: Gone, particleSystem: Gone}
)");
    // Gone is destroyed once the others have been set up to refer to it, so the half second that
    // follows runs them with lost targets.
    stage["Gone"].Destroy();
    stage.Wait(0.5f);
    for (const char* hook : {"ActivateRandom", "SetMesh_(-1)", "Enable", "Disable", "EnableAnimator"})
        CallHook(stage["A"], hook);
    // With a delay of 0 the flip comes on every frame, so one frame is enough to see the value
    // change.
    const bool top = stage.Get<Animator>("A").GetBool("Top");
    stage.Frames();
    EXPECT_NE(stage.Get<Animator>("A").GetBool("Top"), top);
    EXPECT_EQ(stage["A"].LocalScale().x, 2);
    // The first cell of a sheet of 4 by 4, whose top row lies at 0.75.
    EXPECT_EQ(stage.Get<Sprite>("A").textureOffset, Vec2(0, 0.75f));
}

TEST(TextureSheets, WalkTheirCellsInTheirOwnOrders) {
    // The first sheet goes back and forth between its ends. The second takes columns 1 and 2 of
    // rows 1 and 2, the end numbers being left out, which gives 5, 6, 9 and 10. The third shows
    // its start cell once and then counts from 0.
    const std::pair<const char*, std::vector<int>> walks[] = {
        {"AnimatedTextureLoop: {}", {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
        {"CellAnimatedTextureExtendedUV1: {colNumber: 1, colEndNumber: 3, rowNumber: 1, rowEndNumber: 3}",
         {5, 6, 9, 10, 5, 6, 9, 10, 5, 6}},
        {"CoreTextureAnimatedTextureExtendedUV: {totalCells: 8, StartIndexTexture: 6}", {6, 0, 1, 2, 3}},
    };
    for (const auto& [sheet, expected] : walks) {
        Stage stage(format("children: {{A: {{Sprite: marks/core_symbols, {}}}}}", sheet));
        std::vector<int> cells;
        // The fixed number of frames tests the pace as well as the order, since a faster or slower
        // sheet would list more or fewer cells.
        for (int frame = 0; frame < 58; ++frame) {
            stage.Frames();
            const Vec2 offset = stage.Get<Sprite>("A").textureOffset * 4.0f;
            // Turns the offset back into a cell number counted from the top left: (0.25, 0.5)
            // becomes (1, 2), and 1 + (3 - 2) * 4 = 5.
            const int cell = static_cast<int>(offset.x + (3 - offset.y) * 4);
            if (cells.empty() || cells.back() != cell) cells.push_back(cell);
        }
        EXPECT_EQ(cells, expected) << sheet;
    }
}

TEST(TextureSheets, AFlickerMovesItsPictureButLeavesItsCellSizeToTheMaterial) {
    Stage stage(
        "children: {A: {Sprite: {picture: marks/core_symbols, textureScale: [0.5, 0.5]}, "
        "AnimatedTextureExtendedUV2: "
        "{}}}");
    stage.Frames(3);
    EXPECT_EQ(stage.Get<Sprite>("A").textureScale, Vec2(0.5f));
}

TEST(RandomActivateChilds, ChoosesEachNextLampBeforeItsRest) {
    Stage stage(R"(
children:
  Lamps:
    RandomActivateChilds: {Speed: 1000, Delay: 0.3, Delay2: 0.2}
    children: {A: {Sprite: {}}, B: {active: false, Sprite: {}}, C: {active: false, Sprite: {}}}
)");
    // The next lamp is drawn as the last one goes out, and then the rest between them.
    RandomStream draws = Shared<RandomStream>();
    // draws is a copy of the shared stream, so predicting here does not use up the numbers the
    // lamps will get. It has to be taken before the first frame.
    std::vector<int> expected;
    for (int lamp = 0; lamp < 6; ++lamp) {
        expected.push_back(draws.Range(0, 3));
        // These results are thrown away, but they must be drawn in the same order as in the
        // component, or the next index would come from the wrong place in the stream. The first
        // lamp has one draw fewer.
        draws.Range(0.0f, 0.2f);
        if (lamp > 0) draws.Range(0.0f, 0.3f);
    }
    std::vector<int> lit;
    // A is lit from the start and so does not count as chosen. A lamp is noted when it goes from
    // dark to lit, which also catches the same one drawn twice running.
    std::array<bool, 3> was{true, false, false};
    // The limit on frames ends the test with a failure, not a hang, if the lamps stop changing.
    for (int frame = 0; frame < 3000 && lit.size() < expected.size(); ++frame) {
        stage.Frames();
        for (int i = 0; i < 3; ++i) {
            const bool on = stage["Lamps"].Child(i)->IsActive();
            if (on && !was[i]) lit.push_back(i);
            was[i] = on;
        }
    }
    EXPECT_EQ(lit, expected);
}

TEST(FlareFade, StopsOnceAFlareIsAlmostOutAndLeavesItThere) {
    Stage stage("children: {Light: {Flare: {style: soft, brightness: 0.17}, FlareFade: .}}");
    // The event starts the fade. From 0.17 the flare must end at 0.01 or less but above 0.
    MapLevelButton::LoadLVLEvent.Raise(3);
    stage.Wait(1);
    EXPECT_GT(stage.Get<Flare>("Light").brightness, 0);
    EXPECT_LE(stage.Get<Flare>("Light").brightness, 0.01f);
}

TEST(ChangeAlpha, KeepsItsImagesFirstColourAtTheButtonsOpacity) {
    Stage stage(R"(
children:
  Page:
    Canvas:
    children:
      Key: {Image: , Button: {colors: {normal: white 0.5}, click: /Page/Key.active = true}}
      Mark: {Image: {color: [1, 0, 0, 1]}, ChangeAlpha: /Page/Key}
)");
    stage.Frames(2);
    // By now the component has taken the image's red. The blue is overwritten: colour comes from
    // that first red, opacity from the button's normal 0.5.
    stage.Get<Image>("Page/Mark").color = Color(0, 0, 1, 1);
    stage.Frames();
    EXPECT_EQ(stage.Get<Image>("Page/Mark").color, Color(1, 0, 0, 0.5f));
}

TEST(TextTyping, EndsOnTheWholeTextAndLeavesAnEmptyOneAlone) {
    Stage stage(R"(
children:
  Typed: {WorldText: old, TextTyping: {textMesh: ., TextToType: Ядро живо, Countsymb: 4, TypeDelay: 1}}
  Empty: {WorldText: old, TextTyping: {textMesh: .}}
)");
    // Four symbols are shown after the first delay. These letters take two bytes each in UTF-8, so
    // the count goes by characters. Two more steps of four pass the ten characters of the text,
    // and it ends whole.
    stage.Wait(1.5f);
    EXPECT_EQ(stage.Get<WorldText>("Typed").text, "Ядро");
    stage.Wait(2);
    EXPECT_EQ(stage.Get<WorldText>("Typed").text, "Ядро живо");
    EXPECT_EQ(stage.Get<WorldText>("Empty").text, "old");
}

TEST(Followers, WatchTheAvatarAndGiveUnderAFinger) {
    Stage stage(R"(
children:
  Hub: {GameManager: }
  InputManager: {InputManager: }
  Avatar: {position: [2, 0]}
  Pointer: {FollowToGlitch: }
  Eye: {EyeRotation: }
  Layer: {position: [0, 0, 3], RotateParalax: {OffsetSpeed: 0.01, MaxDelta: 1}}
  Tilted: {GyroBackground: {Koef: 5}}
)");
    // The followers need an avatar and a running game, so both are set before the wait.
    GameManager::Instance->SetOriginalGlitch(&stage["Avatar"]);
    GameManager::Instance->GameState = GameManager::GameStates::Run;
    stage.Wait(4);
    // The avatar is to the right, and a turn of 270 degrees takes the pointer's up direction
    // there.
    EXPECT_NEAR(stage["Pointer"].Euler().z, 270, 0.5f);
    EXPECT_LE(Angle(stage["Eye"].Rotation(), FromEuler({0, -20, 0})), 5);
    EXPECT_NEAR(stage["Tilted"].Position().x, 0, 0.01f);

    stage.hand.Swipe(At(0.1, 0.5), At(0.9, 0.5));
    // A swipe over most of the screen leaves the layer between 0.8 and 1, within MaxDelta.
    EXPECT_NEAR(stage["Layer"].Position().x, 0.9f, 0.1f);
    stage.Wait(3);
    // It stops short of the middle rather than jumping onto it.
    const float left = Distance(stage["Layer"].Position(), Vec3(0, 0, 3));
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 0.01f);
}

TEST(Followers, AMovingColliderIsOnOnlyWhileItMovesAndThenSetsOffATrigger) {
    Stage stage(R"(
children:
  Sweeper: {BoxCollider: , SwitchMoweCollider: {collider: ., AdditionalObjectsToHide: Glow}, children: {Glow: {}}}
  Zone: {BoxCollider: {size: 9, trigger: true}, EnableOnTriggerEnter: Lamp, children: {Lamp: {active: false}}}
)");
    // The zone surrounds the sweeper from the start, so the dark lamp shows that a resting sweeper
    // has its collider off.
    stage.Wait(0.2f);
    EXPECT_FALSE(stage["Sweeper/Glow"].IsActive() || stage["Zone/Lamp"].IsActive());
    // A hundredth of a unit per frame is enough to count as moving, which turns on both the
    // collider and the glow.
    for (int frame = 0; frame < 10; ++frame, stage.Frames()) stage["Sweeper"].Move({0.01f, 0, 0});
    EXPECT_TRUE(stage["Sweeper/Glow"].IsActive() && stage["Zone/Lamp"].IsActive());
    stage.Wait(0.2f);
    EXPECT_FALSE(stage.Get<Collider>("Sweeper").IsEnabled());
}

}  // namespace
}  // namespace test
