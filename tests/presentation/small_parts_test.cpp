// The small components that scenes may pick up, each played through its one job.

#include <set>

#include "engine/data/address.h"
#include "engine/data/field_path.h"

#include "avatar/remote_control.h"
#include "core/progress/upgrade_manager.h"
#include "form/modules/rotator_puzzle.h"
#include "interface/level/next_level_panel.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/objects/triggers.h"
#include "presentation/sound/enable_sounds_event.h"
#include "show_stage.h"

namespace test {
namespace {

// Each row acts on the scene as the last one left it, and says what must change.
struct Row {
    // Text for Stage::Call: an object's path, then a component and its method with any arguments
    // in brackets, or an assignment such as "Page/Tinter.active = true".
    const char* call;
    // Asked twice, before and after the call, so it should only look at the scene and change
    // nothing.
    std::function<bool()> outcome;
};

// Requires an outcome to be false before its call and true after it, which proves that the call
// made the difference. Rows therefore depend on their order: a row that switches a lamp on needs
// an earlier one that left it off. A failed row doesn't stop the later ones, which then start from
// the wrong state.
void Play(Stage& stage, std::initializer_list<Row> rows) {
    for (const auto& [call, outcome] : rows) {
        EXPECT_FALSE(outcome()) << "before " << call;
        stage.Call(call);
        // Gives effects that wait for the next frame the chance to happen before the outcome is
        // asked again.
        stage.Frames();
        EXPECT_TRUE(outcome()) << call;
    }
}

// Measures the angle between two rotations instead of comparing Euler angles, so that one pose
// written in two ways, such as -10 and 350 degrees, counts as the same.
bool Faces(const Object& object, Vec3 angles) { return Angle(object.Rotation(), FromEuler(angles)) < 0.2f; }

// A described field as data and animations see it.
Vec3 Vec3Field(Object& object, std::string_view address) {
    // Takes an address such as "RotatorZ.Rotation" apart into the component's description and the
    // member's name. The member must be a Vec3, because the reading callback casts to one without
    // a check.
    const Address where = Address::Parse(address, {});
    Vec3 value{0};
    FieldPath(*where.description, where.member, {})
        .Read(dynamic_cast<const void*>(where.Within(object)),
              [&](void* read) { value = *static_cast<Vec3*>(read); });
    return value;
}

TEST(SmallParts, HooksSwitchWhatTheyAreGiven) {
    // Where a hook takes a list of lists, the first entry is left empty, so that a call with index
    // 1 passes only if the index is really used.
    Stage stage(R"(
children:
  Lamp: {BoxCollider: , Particles: , Animator: {parameters: {Lit: false}, states: {Idle: {}}}}
  Page: {Canvas: , children: {Key: {Image: , Button: active = true}}}
  A:
    ActivateObject: Lamp
    ActivateRandomFromList: Lamp
    SetActiveObjects: [{GObject: Lamp, Active: false}]
    SetActiveObjectsList: [[], [{GObject: Lamp, Active: true}]]
    ColliderEnableDisable: Lamp
    EnabledAnimators: Lamp
    SetAnimatorBool: {animator: Lamp, BoolName: Lit, BoolValue: true}
    SwitchAnimState: {animator: Lamp, BoolParameterName: Lit}
    SetAnimatorsSpeed: [{animator: Lamp, speed: 2}]
    SetAnimatorsSpeedList: [[], [{animator: Lamp, speed: 3}]]
    PlayStopParticle: Lamp
    PlayStopParticles: Lamp
    SetInteractibleButton: Page/Key
    ImageSetColor: [[{SVGimage: Page/Key, color: black}]]
    SetGameObjectRotation: {GameObjectTransform: Lamp, Rotation: 30}
    PublicDestroyObject: Lamp
)");
    stage.Frames();
    // The first row expects Stop to change something, so the particles have to be playing by then.
    stage.Get<Particles>("Lamp").Play();
    // A Ref, because the last row destroys the lamp and then tests whether the Ref has gone empty.
    // The animator and particles below are plain references into the same lamp, so nothing may use
    // them after that row, and it has to stay last.
    const Ref<Object> lamp = stage["Lamp"];
    const Animator& animator = stage.Get<Animator>("Lamp");
    const Particles& sparks = stage.Get<Particles>("Lamp");
    const Button& key = stage.Get<Button>("Page/Key");
    Play(stage,
         {{"A/PlayStopParticles.Stop", [&] { return !sparks.IsPlaying(); }},
          {"A/PlayStopParticle.ReplayParticleSystem", [&] { return sparks.IsPlaying(); }},
          {"A/ActivateObject.Deactivate(0)", [&] { return !lamp->IsActive(); }},
          {"A/ActivateRandomFromList.ActivateRandom", [&] { return lamp->IsActive(); }},
          {"A/SetActiveObjects.SetActive", [&] { return !lamp->IsActive(); }},
          {"A/SetActiveObjectsList.SetActive(1)", [&] { return lamp->IsActive(); }},
          {"A/ColliderEnableDisable.DisableCollider", [&] { return !lamp->Get<Collider>()->IsEnabled(); }},
          {"A/SetAnimatorBool.SetAnimatorBool_", [&] { return animator.GetBool("Lit"); }},
          {"A/SwitchAnimState.SwitchBoolParameter(false)", [&] { return !animator.GetBool("Lit"); }},
          {"A/SetAnimatorsSpeed.SetAnimatorsSpeed_", [&] { return animator.speed == 2; }},
          {"A/SetAnimatorsSpeedList.SetAnimatorsSpeed_(1)", [&] { return animator.speed == 3; }},
          {"A/EnabledAnimators.SetDisableAnimator(0)", [&] { return !animator.IsEnabled(); }},
          {"A/SetInteractibleButton.SetButtonUninteractible", [&] { return !key.interactable; }},
          {"A/ImageSetColor.SetColor(0)", [&] { return stage.Get<Image>("Page/Key").color.r == 0; }},
          {"A/SetGameObjectRotation.SetRotation",
           [&] {
               // The single number 30 in the scene's Rotation is taken as a turn about z.
               return Faces(*lamp, {0, 0, 30});
           }},
          {"A/PublicDestroyObject.destroyObject", [&] { return !lamp; }}});
}

TEST(SmallParts, ObjectsAndLooksActOnceOrKeepAtIt) {
    // Components that act by themselves stand beside ones that wait for a call. The key's click
    // hides the Bell, which makes a press visible to the test.
    Stage stage(R"(
children:
  Lamp: {}
  Bell: {}
  Switch: {DisableObjekt: Lamp}
  Brief: {SelfDestroy: 0.5}
  Shaker: {RandPos: 0.2, RotateObjectRandom: {RotatedGameObject: ., AngleFactor: 90, MaxRange: 4}}
  Base: {Body: {kinematic: true}, children: {Hinge: {Body: , FixedJoint: , SetParentToConnectedBodiHingJoint: }}}
  Gyro: {PrintRotation: }
  Sparks: {Particles: {rate: 50, loop: true}, UnscaledTimeParticle: ., SetsortingLayer: }
  Inert: {ChildSVGEnabledDisabled: , GetZoomPanelEvents: , children: {Art: {Sprite: }}}
  Page:
    Canvas:
    children:
      Key: {Image: , Button: {colors: {normal: white 0.5}, click: /Bell.active = false}}
      Badge: {Image: {color: '#ff0000'}, ChangeAlpha: Key}
      Tinter: {active: false, SetEnableColor: {Image: Key, color: '#00ff00'}}
      Presser: {active: false, InvokeButtonOnEnable: [Key]}
)");
    stage.Frames();
    const Ref<Object> brief = stage["Brief"];
    const Object& lamp = stage["Lamp"];
    Play(stage, {{"Switch/DisableObjekt.Disable", [&] { return !lamp.IsActive(); }},
                 {"Switch/DisableObjekt.Enable", [&] { return lamp.IsActive(); }},
                 {"Shaker/RandPos.SetRand",
                  [&] {
                      const Vec3 at = stage["Shaker"].Position();
                      // Moved at all, and by no more than 0.2 on any axis.
                      return at != Vec3(0) && glm::all(glm::lessThanEqual(glm::abs(at), Vec3(0.2f)));
                  }},
                 {"Page/Tinter.active = true",
                  [&] {
                      return stage.Get<Image>("Page/Key").color == Color{0, 1, 0, 1};
                  }},
                 {"Page/Presser.active = true", [&] { return !stage["Bell"].IsActive(); }}});

    // A turn is a random multiple of 90 below the fourth. If the four come up equally often, forty
    // draws miss one of them about 4 times in 100,000. Rounding removes float error, and the set
    // hands the angles over sorted, as ElementsAre needs them.
    std::set<long> turns;
    for (int i = 0; i < 40; ++i) {
        stage.Call("Shaker/RotateObjectRandom.Rotatr");
        turns.insert(std::lround(stage["Shaker"].Euler().z));
    }
    EXPECT_THAT(turns, testing::ElementsAre(0, 90, 180, 270));
    // The hinge names no partner in the scene, so the link to its parent's body has to come from
    // the component beside the joint.
    EXPECT_EQ(stage.Get<FixedJoint>("Base/Hinge").Connected(), &stage.Get<Body>("Base"));
    EXPECT_LT(Angle(stage["Gyro"].Rotation(), Input::Attitude()), 0.01f);
    EXPECT_EQ(stage.Get<Particles>("Sparks").sortingLayer, SortingLayer::Particles);
    EXPECT_EQ(stage.Get<Image>("Page/Badge").color, Color(1, 0, 0, 0.5f));  // its own hue, the key's opacity

    // The wait passes although game time stands still. At a rate of 50, half a second makes about
    // 25 particles, so more than 10 leaves room.
    Time::SetScale(0);
    stage.Get<Particles>("Sparks").Clear();
    stage.Wait(0.5f);
    EXPECT_GT(stage.Get<Particles>("Sparks").Count(), 10);  // at real speed while time stands still
    Time::SetScale(1);
    // The half-second life of this object runs on game time, so the wait at scale 0 has not used
    // it up. Another half second at scale 1 does.
    EXPECT_TRUE(brief);
    stage.Wait(0.5f);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(stage["Inert/Art"].IsActive());
}

TEST(SmallParts, RelaysPassTheirCuesOn) {
    // The animators start disabled and the containers' cameras and flashes inactive, so that a
    // relay's effect shows as a switch from off to on.
    Stage stage(R"(
children:
  Opening: {Animator: {enabled: false, states: {Idle: {}}}, Camera_effect: .}
  Laughs: {LaughtsContainer: Laughs/Faces, children: {Faces: {}}}
  Behind: {BehindFirmEffectsCameraContainer: Behind/Camera, children: {Camera: {active: false, Camera: }}}
  Flasher: {TotalFlashContainer: Flasher/Flash, children: {Flash: {active: false}}}
  Tracks: {Animator: {enabled: false, parameters: {HardShake: 0}, states: {Idle: {}}}, ShakeTracksHitCore: .}
  Bonus: {Animator: {enabled: false, states: {Idle: {}}}, BonuseCoreMeshExplode: .}
  Cues: {CollapseGlow: , TheFotrhDeath: , PublicShakeTrack: Tracks, EnableSoundsEvent: , PublicTapTic: }
)");
    stage.Frames();
    // No call was made: the component switched its animator on within the first frame.
    EXPECT_TRUE(stage.Get<Animator>("Opening").IsEnabled());
    const Tally on(EnableSoundsEvent::SoundOnEvent), off(EnableSoundsEvent::SoundOffEvent);
    const Animator& tracks = stage.Get<Animator>("Tracks");
    Play(stage,
         {{"Cues/CollapseGlow.BehindCameraEnable", [&] { return stage["Behind/Camera"].IsActive(); }},
          {"Cues/CollapseGlow.BehindCameraDisable", [&] { return !stage["Behind/Camera"].IsActive(); }},
          {"Cues/TheFotrhDeath.The4DeathGlow", [&] { return stage["Flasher/Flash"].IsActive(); }},
          {"Cues/PublicShakeTrack.ShakeBack(3)",
           [&] { return tracks.IsEnabled() && tracks.GetInt("HardShake") == 3; }},
          {"Cues/EnableSoundsEvent.SoundOn", [&] { return on.count == 1 && off.count == 0; }},
          {"Cues/EnableSoundsEvent.SoundOff", [&] { return off.count == 1; }}});

    // The listener acts inside Raise, as no frame runs before the check.
    CheckAnimatorsAfterTriggerSwitch::FormSwitched.Raise();
    EXPECT_FALSE(stage["Laughs/Faces"].IsActive());
    const Ref<Object> bonus = stage["Bonus"];
    NextLevelPanelEvents::StartHideEvent.Raise();
    EXPECT_TRUE(stage.Get<Animator>("Bonus").IsEnabled());
    // Hiding the object once its animation has been started is what gets it destroyed, by the next
    // frame. The Ref taken above shows that it is gone.
    bonus->SetActive(false);
    stage.Frames();
    EXPECT_FALSE(bonus);

    // A live reference to the recorder's list, so later calls show up in it. Of the four strengths
    // sent, 0 and 2 are felt as light and heavy, while 3 and -1 lie out of range and leave
    // nothing.
    auto& felt = Haptics::Get().recorded;
    for (const char* strength : {"0", "2", "3", "-1"})
        stage.Call(format("Cues/PublicTapTic.PublicTapTic_({})", strength));
    EXPECT_THAT(felt, testing::ElementsAre(Impact::Light, Impact::Heavy));
    UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::VibrationOff, true);
    // Strength 1 lies within the range that was felt above, so if the count stays at 2, it is the
    // setting that silenced it.
    stage.Call("Cues/PublicTapTic.PublicTapTic_(1)");
    EXPECT_EQ(felt.size(), 2u);
}

TEST(SmallParts, DeviceSettingsAndNotesForOtherDevices) {
    // Set to something other than 60 beforehand, so that the 60 found below must have come from
    // the Setup object.
    Time::SetFrameRate(30);
    Stage stage(R"(
children:
  Setup: {SetOrientation: , TestSetScreen: }
  PcOnly: {DisableForNonPC: }
  Remote: {AppleTVEvents: }
  Overlay: {active: false, OnEnableTVOSEventDisable: Remote}
  Notes:
    DisableForDevices: {Devices: [tv]}
    SetTransformForStendAlone: {anchoredPosition: [5, 5]}
    SerTVOSCameraFrame:
    EnableCursorWhenEnableGO:
    HideMouseAndDisableEventSistem:
)");
    stage.Frames();
    EXPECT_EQ(Time::FrameRate(), 60);
    EXPECT_FALSE(stage["PcOnly"].IsActive());
    // The notes are meant for other devices: the object stays active although it lists the tv, and
    // stays at the origin although a position of (5, 5) is given.
    EXPECT_TRUE(stage["Notes"].IsActive() && stage["Notes"].Position() == Vec3(0));
    // Showing the overlay disables the remote and hiding it hands the remote back, both without a
    // frame in between.
    stage["Overlay"].SetActive(true);
    EXPECT_FALSE(stage.Get<AppleTVEvents>("Remote").IsEnabled());
    stage["Overlay"].SetActive(false);
    EXPECT_TRUE(stage.Get<AppleTVEvents>("Remote").IsEnabled());
}

TEST(SmallParts, RandomisersStayWithinTheirBoundsAndCanBeUndone) {
    Stage stage(R"(
children:
  Quarter: {randomDegree: {Degree: 90, MaxFactor: 4}, RandomReflectXScale: }
  Free: {rotation: 10, RandomRotateZObject: ., SetStartRotationOnEnable: }
  Heap: {RandomScale: {MinVector: [1, 2, 3], MaxVector: [2, 2, 3]}, children: {Bit: {}}}
)");
    stage.Frames();
    std::set<long> turns;
    std::set<float> widths;
    // Showing the object again makes it draw afresh, so sixty rounds are enough to meet the four
    // angles and both reflections, and would also expose a value outside them.
    for (int i = 0; i < 60; ++i) {
        stage["Quarter"].Reshow();
        turns.insert(std::lround(stage["Quarter"].LocalEuler().z));
        widths.insert(stage["Quarter"].LocalScale().x);
    }
    EXPECT_THAT(turns, testing::ElementsAre(0, 90, 180, 270));
    EXPECT_THAT(widths, testing::ElementsAre(-1, 1));

    // The pose the scene gives the object, 10 degrees about z. Both ways back must lead here: the
    // explicit ReturnRotation, and showing the object again after a second scatter.
    const auto home = [&] { return Faces(stage["Free"], {0, 0, 10}); };
    // The lower and upper bounds are equal in y and in z, so those must come out as exactly 2 and
    // 3, and only x may vary between 1 and 2.
    const auto scattered = [](Vec3 v) { return v.x >= 1 && v.x <= 2 && v.y == 2 && v.z == 3; };
    Play(stage,
         {{"Free/RandomRotateZObject.RandomZRotate(0)", std::not_fn(home)},
          {"Free/RandomRotateZObject.ReturnRotation(0)", home},
          {"Free/RandomRotateZObject.RandomZRotate(0)", std::not_fn(home)},
          {"Free.Reshow", home},
          {"Heap/RandomScale.SetRandomScale", [&] { return scattered(stage["Heap/Bit"].LocalScale()); }},
          {"Heap/RandomScale.SetRandomPosition",
           [&] { return scattered(stage["Heap/Bit"].LocalPosition()); }}});
}

TEST(SmallParts, AWanderingRotationTurnsInEveryFrame) {
    Stage stage(
        "children: {Eye: {RandomTotation: {FirstVector: [0, 0, -180], SecondVector: [0, 0, 180], Speed: "
        "20}}}");
    stage.Frames();
    // Six hundred frames take in changes from one goal to the next, where a rotation might stand
    // still for a frame. The comparison is exact, so even the smallest turn counts.
    for (int frame = 0; frame < 600; ++frame) {
        const Quat before = stage["Eye"].Rotation();
        stage.Frames();
        ASSERT_NE(stage["Eye"].Rotation(), before) << frame;
    }
}

TEST(SmallParts, ARotatorSwitchedOnAgainRampsUpFromStillOnceMore) {
    Stage stage("children: {Wheel: {AnimatedRotationObjekt: {Vector: [0, 0, 1], Angle: 40, rotate: false}}}");
    stage.Frames();
    // Runs one frame itself, so each call also moves the ramp on by a step. The result is in
    // degrees per second.
    const auto speed = [&] {
        const float before = stage["Wheel"].LocalEuler().z;
        stage.Frames();
        return (stage["Wheel"].LocalEuler().z - before) / Time::Delta();
    };
    stage.Call("Wheel/AnimatedRotationObjekt.Rotate");
    // A step closes a quarter of the gap to the full speed of 40: from 0 to 10, then by a quarter
    // of the remaining 30 to 17.5.
    EXPECT_NEAR(speed(), 10, 0.01f);
    EXPECT_NEAR(speed(), 17.5f, 0.01f);
    // Called while the first ramp is still going, so the speed falls back to 10 instead of
    // climbing on. From then on two ramps share the speed, and one frame takes it from 10 to 17.5
    // and on to 23.125.
    stage.Call("Wheel/AnimatedRotationObjekt.Rotate");
    EXPECT_NEAR(speed(), 10, 0.01f);
    // Both ramps step in each frame.
    EXPECT_NEAR(speed(), 23.125f, 0.01f);
}

TEST(SmallParts, FollowersTakeTheirPoseFromALeader) {
    Stage stage(R"(
children:
  Leader:
    children:
      Level: {ConstantGlobalRotation: }
      Board: {LookAtCamera: }
      Upright: {LookAtCameraWithoutZ: }
  Mirror: {MirrorRotation: Leader}
  Twist: {RotatorZ: Leader}
  Half: {MoweDependent: {TR: Leader, MoweKoef: 0.5}}
  Eye: {LookAtAncore: Leader}
  Late: {SetAfterStartPosition: {Position: [1, 2]}}
  Dart: {position: [4, 5], FlyToGlitch: {Target: Leader, Speed: 1}}
)");
    stage.Frames();
    // Moved and turned only after a first frame, so the followers have to track the change and
    // can't rely on a pose read at the start.
    stage["Leader"].SetPosition({4, 0, 0});
    stage["Leader"].SetEuler({0, 0, 60});
    stage.Wait(2);
    // These are rotations in the world. Level and Board are children of a leader turned by 60
    // degrees, so an angle of 0 means that they cancel their parent's turn.
    const std::pair<const char*, Vec3> poses[] = {{"Leader/Level", {0, 0, 0}},    {"Leader/Board", {0, 0, 0}},
                                                  {"Leader/Upright", {0, 0, 90}}, {"Mirror", {0, 0, -60}},
                                                  {"Twist", {0, 0, 90}},          {"Eye", {0, 90, 0}}};
    for (const auto& [path, angles] : poses) EXPECT_TRUE(Faces(stage[path], angles)) << path;
    // Reads the component's field by its name in data, so the name is tested along with the value.
    EXPECT_NEAR(Vec3Field(stage["Twist"], "RotatorZ.Rotation").z, 90, 0.001f);
    // Half of the leader's x: 4 * 0.5 = 2.
    EXPECT_EQ(stage["Half"].Position(), Vec3(2, 0, 0));
    EXPECT_EQ(stage["Late"].Position(), Vec3(1, 2, 0));
    // The dart starts 5 above the leader's new place and covers 1 a second, so after 2 seconds 3
    // are left. The tolerance takes in the frame it flew before the leader moved.
    EXPECT_NEAR(Distance(stage["Dart"].Position(), stage["Leader"].Position()), 3, 0.1f);
}

TEST(SmallParts, ALossAndAWinEachReachTheirOwnListeners) {
    // Both kinds of listener share one scene, so that either event can be seen to leave the
    // other's listeners alone.
    Stage stage(R"(
children:
  Core: {position: [3, 0]}
  Trail: {ElectricTrailCenter: Core}
  Doomed: {DestroyAfterWin: }
  Prize: {active: false}
  Veil: {}
  Loser:
    Animator: {parameters: {Sad: false}, states: {Idle: {}}}
    BoxCollider: {enabled: false}
    DisableAnimatorAfterLose: .
    SetAnimBoolAfterLose: {animator: ., BoolName: Sad, BoolValue: true}
    EnableColliderAfterLose: .
    SetActiveAfterLose: [{gameObject: Veil, activate: false}]
  Winner: {Animator: {states: {Idle: {}}}, DisableAnimatorAfterWin: ., ActiveAfterWin: Prize}
)");
    stage.Frames();
    // Refs, since the win is expected to destroy one of these objects and the test has to ask
    // about it afterwards.
    const Ref<Object> doomed = stage["Doomed"], trail = stage["Trail"];
    GameManager::LoseEvent.Raise();
    stage.Frames();
    EXPECT_FALSE(stage.Get<Animator>("Loser").IsEnabled() || stage["Veil"].IsActive());
    EXPECT_TRUE(stage.Get<Animator>("Loser").GetBool("Sad") && stage.Get<Collider>("Loser").IsEnabled());
    // After the loss the win's listeners must be untouched. This can only be checked here, before
    // the win is raised.
    EXPECT_TRUE(doomed && stage.Get<Animator>("Winner").IsEnabled() && !stage["Prize"].IsActive());

    GameManager::WinEvent.Raise();
    // Long enough for the trail to settle on the core at x = 3 and to grow to a scale of 2, both
    // approached gradually and so checked with a tolerance.
    stage.Wait(6);
    EXPECT_TRUE(!doomed && !stage.Get<Animator>("Winner").IsEnabled() && stage["Prize"].IsActive());
    EXPECT_NEAR(trail->Position().x, 3, 0.02f);
    EXPECT_NEAR(trail->LocalScale().x, 2, 0.02f);
}

TEST(SmallParts, CopiesAppearWhereTheyAreAskedForAndRingsFlyOff) {
    Stage stage(R"(
children:
  Ring: {active: false, CoreLevelLaserCircle: 2}
  Gun: {rotation: [0, 90, 0], CoreLevelLaserCircleEmitter: Ring}
  Brick: {active: false}
  Wall: {scale: 2}
  Mason: {position: [1, 2], PublicInstanciateModule: {InstanciateModule: Brick, Ancore: ., Parent: Wall}}
)");
    stage.Call("Gun/CoreLevelLaserCircleEmitter.Emit");
    stage.Call("Mason/PublicInstanciateModule.InstanciatenceModule");
    Object* ring = nullptr;
    // Looks through the whole tree for a parentless object named Ring. An object that doesn't
    // match leaves the earlier find in place, so the last match is the one kept.
    Object::Top().Walk(
        [&](Object& object) { ring = !object.Parent() && object.Name() == "Ring" ? &object : ring; }, true);
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->IsActive()) << "a ring is sent off as its template is";
    ring->SetActive(true);
    stage.Wait(1);
    // The gun is turned 90 degrees about y, which points its forward axis along x, so a speed of 2
    // brings the ring to x = 2 in one second.
    EXPECT_NEAR(ring->Position().x, 2, 0.1f);
    ASSERT_EQ(stage["Wall"].ChildCount(), 1);
    const Object& brick = *stage["Wall"].Child(0);
    EXPECT_FALSE(brick.IsActive()) << "a copy is as the template is; whoever needs it shown shows it";
    // The copy stands at the Mason's place in the world although it hangs under the Wall. Its
    // local scale remains 1, so the Wall's scale of 2 makes it twice as large in the world.
    EXPECT_EQ(brick.Position(), Vec3(1, 2, 0));
    EXPECT_EQ(brick.LocalScale(), kOne);
}

TEST(SmallParts, TriggersTellTheAvatarFromOtherThingsAndContactsBurstBriefly) {
    // The same flight is played twice with only the ball's layer changed, so any difference
    // between the runs comes from the layer.
    for (const std::string_view layer : {"avatar", "default"}) {
        SCOPED_TRACE(layer);
        Stage stage(format(R"(
children:
  Ball: {{layer: {}, position: [-3, 0], BoxCollider: , Body: {{velocity: [3, 0]}}}}
  Zone: {{BoxCollider: {{trigger: true}}, CheckGlitctTrigger: , ChekHasInsideTrigger: }}
  Wall:
    position: [4, 0]
    BoxCollider:
    Particles:
    Animator: {{enabled: false, states: {{Idle: {{}}}}}}
    ActivateParticlesCoreProtected: .
    EnableAnimatorOnCollision: .
)",
                           layer));
        const Tally in(CheckGlitctTrigger::GlitchEnterTriggerEvent);
        const Tally out(CheckGlitctTrigger::GlitchExitTriggerEvent);
        const auto& zone = stage.Get<ChekHasInsideTrigger>("Zone");
        Particles& sparks = stage.Get<Particles>("Wall");
        // At 3 a second from x = -3, the ball is at the zone's centre after 1 second and near x =
        // 1.8 after 1.6, out of the zone but not yet at the wall.
        stage.Wait(1);
        // Silenced beforehand, so that the contact alone can account for the sparks seen later.
        sparks.Stop();
        // This trigger answers to either layer, unlike the one counted below.
        EXPECT_TRUE(zone.GetIsTriggered());
        stage.Wait(0.6f);
        EXPECT_FALSE(zone.GetIsTriggered());
        // The comparison gives 1 for the avatar and 0 otherwise, so the event must come exactly
        // once or not at all.
        EXPECT_EQ(in.count, layer == "avatar");
        EXPECT_EQ(out.count, in.count);
        ASSERT_TRUE(stage.WaitUntil([&] { return sparks.IsPlaying(); }, 1));
        EXPECT_TRUE(stage.Get<Animator>("Wall").IsEnabled());
        // The burst has to end by itself within this time.
        stage.Wait(0.6f);
        EXPECT_FALSE(sparks.IsPlaying());
    }
}

TEST(SmallParts, FlickersTakeTurns) {
    Stage stage(R"(
children:
  Ghosts: {HideWithOutline: , children: {Brick: {}}}
  Stars:
    RandomActivateChilds: {Speed: 20, Delay: 0.1}
    children: {A: {Sprite: }, B: {active: false, Sprite: {color: white 0.5}}}
)");
    stage.Wait(0.5f);
    // Half a second in, the child is still on its ordinary layer. By 1.5 seconds it has been moved
    // to the other one.
    EXPECT_EQ(stage["Ghosts/Brick"].Layer(), Layers::kRegular);
    stage.Wait(1);
    EXPECT_EQ(stage["Ghosts/Brick"].Layer(), 22);
    // Starts at 0, so if B never appeared in the 600 frames, the lower bound below would fail.
    float brightest = 0;
    // The frame is stepped in the loop's header, so the continue for a hidden B still moves time
    // on.
    for (int frame = 0; frame < 600; ++frame, stage.Frames()) {
        if (!stage["Stars/B"].IsActive()) continue;
        // The two take turns, so whenever B is shown, A must be hidden.
        ASSERT_FALSE(stage["Stars/A"].IsActive());
        brightest = std::max(brightest, stage.Get<Sprite>("Stars/B").color.a);
    }
    // It fades in until it is within a twentieth of its own opacity, and no further.
    EXPECT_GE(brightest, 0.45f);
    EXPECT_LT(brightest, 0.5f);
}

TEST(SmallParts, MusicGlidesToAPresetAndASourceComesBackAsQuietAsItLeft) {
    Stage stage(R"(
children:
  Music: level/music
  Desk: {FindAndSetLevelMusicParams: [{Volume: 0.2, Pich: 0.5, Speed: 5}]}
  Hum: {AudioSource: {clip: test/drone, autoplay: true}, OnOffAudioSource: .}
)");
    stage.Frames(2);
    stage.Call("Desk/FindAndSetLevelMusicParams.SetMusicParams(0)");
    // Fades the source out before stopping it, so the wait below serves both this and the music's
    // glide.
    stage.Call("Hum/OnOffAudioSource.OffAudioSource");
    stage.Wait(5);
    EXPECT_NEAR(stage.Get<AudioSource>("Music").volume, 0.2f, 0.01f);
    EXPECT_NEAR(stage.Get<AudioSource>("Music").pitch, 0.5f, 0.01f);
    const AudioSource& hum = stage.Get<AudioSource>("Hum");
    EXPECT_FALSE(hum.IsPlaying());
    stage.Call("Hum/OnOffAudioSource.OnAudioSource");
    EXPECT_TRUE(hum.IsEnabled());
    // 1/32 is five halvings of 1, and as a power of two it is exact in a float, so == is sound.
    // Switching the source on again does not restore its former volume.
    EXPECT_EQ(hum.volume, 1.0f / 32);
    // It finds the level's music itself.
    EXPECT_NE(
        stage.ErrorOf("children: {Tune: level/music, Desk: {FindAndSetLevelMusicParams: {music: Tune}}}"),
        "");
}

TEST(SmallParts, CamerasKeepStepAndFlyAndDeviceSettingsTakeHold) {
    Stage stage(R"(
children:
  Lead: {Camera: {size: 3, farClip: 77}}
  Twin: {Camera: , RepeatOrthographicSize: Lead}
  Behind: {Camera: , BehindFirmEffectsCamera: {ParentCamera: Lead, SelfCamera: .}}
  Drone: {FlyCamera: {mainSpeed: 2, camSens: 0}}
  Capture: {SetResolution: , DisableForMobile: }
  First: {DontDestroyEventSystemOnLoad: }
  Second: {DontDestroyEventSystemOnLoad: }
)");
    // Taken before the first frame, while both objects still exist. Only one of them may survive,
    // and the Ref to the other tells that it has gone.
    const Ref<Object> first = stage["First"], second = stage["Second"];
    // Holding the key for a second also runs the frames in which the other components do their
    // work. At a speed of 2 the drone gets to z = 2.
    stage.hand.Press(Key::W, 1);
    EXPECT_NEAR(stage["Drone"].Position().z, 2, 0.1f);
    EXPECT_EQ(stage.Get<Camera>("Twin").size, 3);
    EXPECT_EQ(stage.Get<Camera>("Behind").size, 3);
    EXPECT_EQ(stage.Get<Camera>("Behind").farClip, 77);
    EXPECT_EQ(Time::FrameRate(), 120);
    EXPECT_FALSE(stage["Capture"].IsActive());
    EXPECT_TRUE(first && !second && Device::Get().keptAwake);
}

TEST(Billboards, ACapsuleFacesTheCameraOnceAndThenTurnsWithItsParent) {
    Stage stage(R"(
children:
  Holder: {children: {Pill: {rotation: [0, 0, 40], Capsule: {Q: [0, 0, 10]}}}}
)");
    stage.Frames();
    const Object& pill = stage["Holder/Pill"];
    // The pill's own 40 degrees have been replaced by the 10 of its Q.
    EXPECT_NEAR(pill.Euler().z, 10, 0.01f);
    stage["Holder"].SetRotation(AboutZ(30));
    stage.Frames(3);
    // Now the holder's 30 is added to the 10. A pill that faced the camera again in later frames
    // would still read 10.
    EXPECT_NEAR(pill.Euler().z, 40, 0.01f);
}

}  // namespace
}  // namespace test
