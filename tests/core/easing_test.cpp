// Eases whose rules stop them short of their targets, each in a scene of its own.

#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/swipe/battle.h"
#include "interface/map/map_strip.h"
#include "story/dialogue/dialogue_interface.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;

float Opacity(const Stage& stage, std::string_view path) { return stage.Get<Renderer>(path).color.a; }

TEST(Eases, ComeToRestJustShortOfWhereTheirRulesLeaveThem) {
    const struct {
        const char* what;
        const char* scene;
        std::function<void()> cue;
        std::function<float(const Stage&)> value;
        float target, within;
    } eases[] = {
        {"a veil behind the speaker",
         "children: {Veil: {Sprite: {color: white 0}, Dialog_Bachgr_FullBack: {spriteRenderer: ., LerpSpeed: "
         "4}}}",
         [] { DialogueInterface::GlitchSayEvent.Raise(); }, [](const Stage& s) { return Opacity(s, "Veil"); },
         0.5f, 0.01f},
        {"a guardian's glow", R"(
children:
  Glows:
    AdditionaliGlow: {MainGlow: Main, SecondaryGlow: Second}
    children: {Main: {active: false, Sprite: {}}, Second: {active: false, Sprite: {}}})",
         [] { DialogueInterface::GuardianSayEvent.Raise(); },
         [](const Stage& s) { return Opacity(s, "Glows/Main"); }, 1, 0.01f},
        {"a guide under a finger", R"(
children:
  Guide: {Sprite: {color: white 0.2}}
  Guides: {ChangeAlphaTap: {SVGObjects: [{SVGrenderer: /Guide, TapAlpha: 1, TapSpeed: 5, NoTapAlpha: 0.2}]}})",
         [] { InputManager::InputBeganEvent.Raise({}); }, [](const Stage& s) { return Opacity(s, "Guide"); },
         1, 0.01f},
        {"a camera closing in on an attack",
         "children: {View: {Camera: {size: 5}, BackgroundZoomGuardianAttack: {ZoomStartAttack: 3}}}",
         [] { BossGuardianPublicFunctions::StartAtackEvent.Raise(); },
         [](const Stage& s) { return s.Get<Camera>("View").size; }, 3, 0.01f},
        {"the map's arrow while the strip moves", R"(
children:
  Page:
    Canvas:
    children: {Arrow: {Image: {}, Map_arrow: {ArrowImage: ., RT: .}}})",
         [] { ConteinerLevelButtons::StartMoweEvent.Raise(); },
         [](const Stage& s) { return s.Get<Image>("Page/Arrow").color.a; }, 0, 0.01f},
        // Its rule's hundredth of a degree is finer than an angle between two turns can be told, about a
        // sixth.
        {"a ring fight's tilt after a hit",
         "children: {Ring: {BF_Rotator: }, Tilted: {BF_IndestructibleHitedRotate: }}",
         [] { BossFightManager::IndestructibleHitedEvent.Raise(); },
         [](const Stage& s) { return s["Tilted"].LocalEuler().x; }, 0, 0.17f},
    };
    for (const auto& ease : eases) {
        SCOPED_TRACE(ease.what);
        Stage stage(ease.scene);
        stage.Frames(2);
        ease.cue();
        stage.Wait(5);
        const float gap = std::abs(ease.value(stage) - ease.target);
        EXPECT_GT(gap, 0);
        EXPECT_LE(gap, ease.within);
    }
}

}  // namespace
}  // namespace test
