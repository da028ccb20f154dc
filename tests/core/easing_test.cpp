// Eases whose rules stop them short of their targets, each in a scene of its own.

#include "core/easing.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"
#include "bossfight/swipe/battle.h"
#include "interface/map/map_strip.h"
#include "story/dialogue/dialogue_interface.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;

// Reads a Renderer, so the rows about an Image fetch their colour themselves.
float Opacity(const Stage& stage, std::string_view path) { return stage.Get<Renderer>(path).color.a; }

TEST(Eases, ComeToRestJustShortOfWhereTheirRulesLeaveThem) {
    // Each row holds a scene, the cue that starts its ease, the value to watch and where it should
    // end. The cues raise an event or call a method directly, so no dialogue, fight or map has to
    // be played to get there.
    const struct {
        const char* what;
        const char* scene;
        std::function<void(Stage&)> cue;
        std::function<float(const Stage&)> value;
        float target, within;
    } eases[] = {
        {"a veil behind the speaker",
         "children: {Veil: {Sprite: {color: white 0}, Dialog_Bachgr_FullBack: {spriteRenderer: ., LerpSpeed: "
         "4}}}",
         [](Stage&) { DialogueInterface::GlitchSayEvent.Raise(); },
         [](const Stage& s) { return Opacity(s, "Veil"); }, 0.5f, 0.01f},
        {"a guardian's glow", R"(
children:
  Glows:
    AdditionaliGlow: {MainGlow: Main, SecondaryGlow: Second}
    children: {Main: {active: false, Sprite: {}}, Second: {active: false, Sprite: {}}})",
         [](Stage&) { DialogueInterface::GuardianSayEvent.Raise(); },
         [](const Stage& s) { return Opacity(s, "Glows/Main"); }, 1, 0.01f},
        {"a guide under a finger", R"(
children:
  Guide: {Sprite: {color: white 0.2}}
  Guides: {ChangeAlphaTap: {SVGObjects: [{SVGrenderer: /Guide, TapAlpha: 1, TapSpeed: 5, NoTapAlpha: 0.2}]}})",
         [](Stage&) { InputManager::InputBeganEvent.Raise({}); },
         [](const Stage& s) { return Opacity(s, "Guide"); }, 1, 0.01f},
        {"a camera closing in on an attack",
         "children: {View: {Camera: {size: 5}, BackgroundZoomGuardianAttack: {ZoomStartAttack: 3}}}",
         [](Stage&) { BossGuardianPublicFunctions::StartAtackEvent.Raise(); },
         [](const Stage& s) { return s.Get<Camera>("View").size; }, 3, 0.01f},
        {"the map's arrow while the strip moves", R"(
children:
  Page:
    Canvas:
    children: {Arrow: {Image: {}, Map_arrow: {ArrowImage: ., RT: .}}})",
         [](Stage&) { ConteinerLevelButtons::StartMoweEvent.Raise(); },
         [](const Stage& s) { return s.Get<Image>("Page/Arrow").color.a; }, 0, 0.01f},
        {"a chapter's caption on the map", R"(
children:
  Page:
    Canvas:
    children: {Caption: {map_ShowFadeName: {Image: Name}, children: {Name: {active: false, Image: {}}}}})",
         [](Stage& s) { s.Call("Page/Caption/map_ShowFadeName.Show"); },
         [](const Stage& s) { return s.Get<Image>("Page/Caption/Name").color.a; }, 1, 0.01f},
        {"a time zone's veil as it is switched on", R"(
children:
  Zone: {active: false}
  Veil: {Sprite: {color: white 0}}
  Switch: {OnOffTimeTrigeer: {TimeTrigger: /Zone, FadeMesh: /Veil}})",
         [](Stage& s) { s.Call("Switch/OnOffTimeTrigeer.Switch"); },
         [](const Stage& s) { return Opacity(s, "Veil"); }, 0.2f, 0.01f},
        {"a ring fight's tilt after a hit",
         "children: {Ring: {BF_Rotator: }, Tilted: {BF_IndestructibleHitedRotate: }}",
         [](Stage&) { BossFightManager::IndestructibleHitedEvent.Raise(); },
         [](const Stage& s) { return s["Tilted"].LocalEuler().x; }, 0, 0.01f},
    };
    for (const auto& ease : eases) {
        SCOPED_TRACE(ease.what);
        Stage stage(ease.scene);
        // The scene runs for two frames first, so the cue reaches components that are already
        // going.
        stage.Frames(2);
        ease.cue(stage);
        // This has to be long enough for the slowest ease to stop. One still under way would be
        // too far from its target and fail the upper bound.
        stage.Wait(8);
        // Taken without its sign, since some values sink to their target, like the camera's size
        // from 5 to 3, and others rise to it.
        const float gap = std::abs(ease.value(stage) - ease.target);
        // An exact landing is a failure here. With the camera's target of 3, a size of 3.004
        // passes, while 3 and 3.02 both fail.
        EXPECT_GT(gap, 0);
        EXPECT_LE(gap, ease.within);
    }
}

// These step at frame ends and land in the frame of their last step, so no frame shows them just short.
TEST(Eases, JumpOntoTheirTargetsFromTheirLastStep) {
    constexpr float kWithin = 0.01f;  // where each lands
    const struct {
        const char* what;
        const char* scene;
        std::function<void(Stage&)> cue;
        std::function<float(const Stage&)> value;
        float target;
    } eases[] = {
        {"a guardian's glow in a ring fight", R"(
children:
  Glow: {Sprite: {color: white 0}}
  Lights: {BF_GlowGuardian: {GuardianGlow: /Glow, StartAtackAlpha: 1, StartAtackSpeed: 5}})",
         [](Stage&) { BossFightManager::GuardStartAttackEvent.Raise(); },
         [](const Stage& s) { return Opacity(s, "Glow"); }, 1},
        {"the sounds' sag in a zoom shot",
         "children: {Sound: {AudioSource: {}, BF_SoundsPitch: {ASources: [.]}}}",
         [](Stage& s) { BF_Glitch::StartZoomHitEvent.Raise(s["Sound"]); },
         [](const Stage& s) { return s.Get<AudioSource>("Sound").pitch; }, 0.8f},
    };
    for (const auto& ease : eases) {
        SCOPED_TRACE(ease.what);
        Stage stage(ease.scene);
        stage.Frames(2);
        ease.cue(stage);
        // The frame advances in the loop's last clause, so the first look comes straight after the
        // cue and each later one a frame further on.
        for (int frame = 0; frame < 300; ++frame, stage.Frames()) {
            const float gap = std::abs(ease.value(stage) - ease.target);
            // The band just beside the target is forbidden. With a target of 0.8, a pitch of 0.82
            // or of exactly 0.8 passes and 0.805 fails, so a value creeping in slowly would be
            // caught.
            EXPECT_TRUE(gap == 0 || gap > kWithin) << "frame " << frame << ": " << gap;
        }
        // A value that never moved would keep out of the band as well, so the loop alone proves
        // nothing about arriving. The comparison is exact because the last step must put the
        // target itself in place.
        EXPECT_EQ(ease.value(stage), ease.target);
    }
}

// A rate and a tolerance given in the wrong order must not compile as some other ease.
template <class... Args>
constexpr bool kEases = requires(float value, Args... args) {
    // The call is only checked for being well formed and is never run. An int is tried beside a
    // float because it would convert silently to a float parameter.
    game::Ease(value, 0.0f, args...);
};

TEST(Eases, TakeATolerancesOnlyByName) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FALSE((kEases<float, float>));
    EXPECT_FALSE((kEases<int, float>));
    EXPECT_FALSE((kEases<float, int>));
    // A tolerance is accepted after the rate only in its own type, Ends. It may also be left out,
    // as the next line shows.
    EXPECT_TRUE((kEases<float, Ends>));
    EXPECT_TRUE((kEases<float>));
}

}  // namespace
}  // namespace test
