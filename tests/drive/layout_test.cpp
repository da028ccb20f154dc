#include "drive/layout.h"
#include "core/view.h"
#include "drive/session.h"
#include "form/center_form.h"
#include "interface/level_stage.h"
#include "presentation/camera/main_camera.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A level with a small ring for a form, and a board of our own over its interface.
class Board : public LevelStage {
public:
    void OpenWith(const std::string& children) {
        OpenLevel(kOracleLevel, format(R"(
children:
  Board:
    Canvas: {{order: 12}}
    children: {}
set:
  Shaker/Form: {{layout: {{item: modules/indestructible, ring: {{count: 22, radius: 2}}}}}})",
                                       children));
        Wait(1);
    }
};

constexpr std::string_view kOverTheForm = "Card: {Widget: {size: [300, 100]}, Image: {color: white}}";

TEST(Layout, FindsWhatLiesOverTheFormThePadAnotherElementOrTheEdge) {
    const struct {
        std::string children;
        std::vector<std::string> faults;
    } boards[] = {
        {"{}", {}},
        {format("{{{}}}", kOverTheForm), {"Board/Card over the form"}},
        {"{Card: {Widget: {anchor: bottom, at: [0, 310], size: [200, 100]}, Image: {}}}",
         {"Board/Card over Pad/Canvas/Zone/Disc"}},
        {"{Card: {Widget: {anchor: top, at: [0, -330], size: [200, 100]}, Image: {}}}",
         {"Board/Card over Interface/StartCard/Emblem/Body"}},
        {"{Card: {Widget: {anchor: left, at: [0, 600], size: [200, 100]}, Image: {}}}",
         {"Board/Card cut by the edge"}},
        // A notice is in the way however faint it is as it comes and goes.
        {"{Card: {Widget: {anchor: bottom, at: [0, 310], size: [200, 100], opacity: 0.02}, Notice: , Image: "
         "{}}}",
         {"Board/Card over Pad/Canvas/Zone/Disc"}},
        {"{Card: {Widget: {anchor: bottom, at: [0, 310], size: [200, 100], opacity: 0}, Notice: , Image: "
         "{}}}",
         {"Board/Card over Pad/Canvas/Zone/Disc"}},
        // Letters count where they stand, not where their box does.
        {"{Card: {Widget: {size: [1000, 100]}, Text: {text: Hi, align: left}}}", {}},
        // Too faint to see, a gesture that points at the form, or under a curtain.
        {"{Card: {Widget: {size: 300}, Image: {color: white 0.02}}}", {}},
        {"{Card: {Widget: {size: 300}, Image: {picture: icons/finger}}}", {}},
        {format("{{{}, Curtain: {{Widget: {{anchor: fill}}, Image: {{color: black 0.8}}}}}}", kOverTheForm),
         {}},
        {format("{{{}, Veil: {{Widget: {{anchor: fill}}, Image: {{color: black 0.3}}}}}}", kOverTheForm),
         {"Board/Card over the form"}},
    };
    for (const auto& [children, faults] : boards) {
        SCOPED_TRACE(children);
        Board stage;
        stage.OpenWith(children);
        EXPECT_EQ(drive::LayoutFaults(), faults);
    }
}

TEST(Layout, LessonHintsKeepClearOfTheFormAndTheRestOnEveryShapeOfScreen) {
    const struct {
        const char* scene;
        const char* hint;
        bool inFlight;  // shown once the avatar is away
    } lessons[] = {{"12_OracleV.0.2.", "Hints/Gaps", false},
                   {"16_OracleV.0.4.", "Hints/Dark", false},
                   {"14_OracleV.0.3.", "Hints/Charge", true},
                   {"18_OracleV.0.5.", "Hints/Twist", true},
                   {"118_JokerV.0.1.", "Hints/Throw", true}};
    for (const auto& [scene, hint, inFlight] : lessons) {
        for (const auto& [width, height] : kScreenShapes) {
            SCOPED_TRACE(format("{} at {}x{}", scene, width, height));
            Screen::SetLogicalSize(width, height);
            LevelStage stage;
            LoadSave::ContinueAt(Scenes::IndexOf(scene));
            stage.Load(scene);
            if (inFlight) {
                stage.Wait(1);
                stage.Launch();
            }
            const std::string path = format("Tutorial/{}", hint);
            ASSERT_TRUE(stage.WaitUntil([&] { return stage.Get<Widget>(path).opacity == 1; }, 1));
            for (const std::string& fault : drive::LayoutFaults()) EXPECT_THAT(fault, Not(HasSubstr(path)));
            // The card gives way to the notice that the core is locked.
            if (!inFlight) continue;
            stage["Interface/FirstCoreHit"].SetActive(true);
            stage.Wait(0.5f);
            for (const std::string& fault : drive::LayoutFaults())
                EXPECT_THAT(fault, Not(HasSubstr("FirstCoreHit")));
        }
    }
    Screen::SetLogicalSize(1080, 1920);
}

// The second level's first lesson, once its card has come in.
const Widget& OpenTheGapsLesson(LevelStage& stage) {
    LoadSave::ContinueAt(Scenes::IndexOf("12_OracleV.0.2."));
    stage.Load("12_OracleV.0.2.");
    const Widget& card = stage.Get<Widget>("Tutorial/Hints/Gaps");
    if (!stage.WaitUntil([&] { return card.opacity == 1; }, 1)) ADD_FAILURE() << "the card did not come in";
    return card;
}

// From 16:9 on a lesson's card stands beside the field, which is no element: it keeps off the field's rim.
TEST(Layout, ALessonsCardBesideTheFieldKeepsOffItsRim) {
    for (const auto& [width, height] : kScreenShapes) {
        if (float(width) / float(height) < 1.7f) continue;
        SCOPED_TRACE(format("{}x{}", width, height));
        Screen::SetLogicalSize(width, height);
        LevelStage stage;
        const Widget& card = OpenTheGapsLesson(stage);
        const float rim = (float(width) - float(height) * kWidestField) / 2;
        EXPECT_LE(ScreenArea(card).max.x, rim);
        EXPECT_GE(ScreenArea(card).min.x, 0);
    }
    Screen::SetLogicalSize(1080, 1920);
}

// The pad's finger acts out a drag, which a gesture may lie over; but not over the words of a lesson's card
// in the narrow band between the form and the pad.
TEST(Layout, ThePadsFingerLeavesALessonsWordsClearOnEveryShapeOfScreen) {
    for (const auto& [width, height] : kScreenShapes) {
        SCOPED_TRACE(format("{}x{}", width, height));
        Screen::SetLogicalSize(width, height);
        LevelStage stage;
        OpenTheGapsLesson(stage);
        const Widget& words = stage.Get<Widget>("Tutorial/Hints/Gaps/Words");
        const Widget& finger = stage.Get<Widget>("Pad/Canvas/Zone/Hint/Finger");
        for (int frame = 0; frame < 3 * 60; ++frame) {
            stage.Frames();
            const Rect a = ScreenArea(finger), b = ScreenArea(words);
            const bool apart =
                a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            if (finger.opacity > 0.05f && !apart) {
                ADD_FAILURE() << "the finger lies over the words at frame " << frame;
                break;
            }
        }
    }
    Screen::SetLogicalSize(1080, 1920);
}

// The first level offers a difficulty before the first launch. A choice made brings the pad back, and the
// offer stays up until the launch: neither may lie over the form or the other.
TEST(Layout, TheOfferOfADifficultyKeepsClearOfTheFormAndThePadOnEveryShapeOfScreen) {
    constexpr const char* kFirstLevel = "11_OracleV.0.1.";
    for (const auto& [width, height] : kScreenShapes) {
        SCOPED_TRACE(format("{}x{}", width, height));
        Screen::SetLogicalSize(width, height);
        LevelStage stage;
        LoadSave::ContinueAt(Scenes::IndexOf(kFirstLevel));
        stage.Load(kFirstLevel);
        stage.Wait(1.5f);
        stage.Tap("Interface/Difficulty/Choice/Hardcore");
        stage.Wait(0.5f);
        ASSERT_TRUE(stage["Pad"].IsActive());
        ASSERT_TRUE(stage.Shown("Difficulty"));
        for (const std::string& fault : drive::LayoutFaults())
            EXPECT_THAT(fault, Not(HasSubstr("Difficulty")));
    }
    Screen::SetLogicalSize(1080, 1920);
}

// A notice comes in play, when the core's lives stand at the top; on a wide screen it is larger.
TEST(Layout, NoticesKeepClearOfTheCoresLivesOnEveryShapeOfScreen) {
    for (const auto& [width, height] : kScreenShapes) {
        for (const char* notice : {"Interface/CloneDied", "Interface/FirstCoreHit"}) {
            SCOPED_TRACE(format("{} at {}x{}", notice, width, height));
            Screen::SetLogicalSize(width, height);
            Board stage;
            stage.OpenWith("{}");
            stage.Launch();
            stage.Wait(0.5f);
            ASSERT_TRUE(stage.Shown("Lives"));
            stage[notice].SetActive(true);
            stage.Wait(0.5f);
            for (const std::string& fault : drive::LayoutFaults()) EXPECT_THAT(fault, Not(HasSubstr(notice)));
        }
    }
    Screen::SetLogicalSize(1080, 1920);
}

// A store that may only be read, from the start.
class ReadOnlyStore final : public Preferences {
public:
    ReadOnlyStore() {
        readOnly_ = true;
        SetKeeping(false, "read-only");
    }
};

// A game started at the title, a chapter's menu or the map says so there, clear of all the rest; in a level
// it says so at the first launch.
TEST(Layout, TheReadOnlyNoticeKeepsClearOfTheRestOnEveryShapeOfScreen) {
    for (const char* scene : {"2_Title", "PART_1_Menu", "188_Map", "12_OracleV.0.2."}) {
        for (const auto& [width, height] : kScreenShapes) {
            SCOPED_TRACE(format("{} at {}x{}", scene, width, height));
            Screen::SetLogicalSize(width, height);
            LevelStage stage;
            Preferences::Provide<ReadOnlyStore>();
            LoadSave::ContinueAt(Scenes::IndexOf(scene));
            stage.Load(scene);
            stage.Wait(1.5f);
            if (GameManager::Instance) {
                stage.Launch();
                stage.Wait(0.5f);
            }
            ASSERT_TRUE(stage["UnsavedProgress/ReadOnlyNotice"].IsActive());
            for (const std::string& fault : drive::LayoutFaults())
                EXPECT_THAT(fault, Not(HasSubstr("UnsavedProgress")));
        }
    }
    Screen::SetLogicalSize(1080, 1920);
}

// What a level makes of the screen's shape, by name: the camera's home, the form's scale, the pad, the
// avatar's speed, and where the middles of the interface's movable parts and of a notice stand, in pixels.
std::map<std::string, float> ShapeFigures(const LevelStage& stage) {
    std::map<std::string, float> figures{
        {"camera", stage.Get<MainCamera>("Camera").GetStartOrthographicSize()},
        {"form", Object::FindComponent<CenterForm>()->Self().LocalScale().x},
        {"pad", stage["Pad"].LocalPosition().y},
        {"speed", LevelStage::Hub().GlitchSpeed},
    };
    // Middles: a button that pops in as the avatar leaves keeps its middle.
    for (const char* path :
         {"Thumb", "OpenAbilities", "AbilityMenu/Wheel", "AbilityMenu/Share", "CloneDied/Card"}) {
        const Vec2 middle = stage.CentreOf(path);
        figures[format("{} x", path)] = middle.x;
        figures[format("{} y", path)] = middle.y;
    }
    return figures;
}

void ExpectSameFigures(const std::map<std::string, float>& seen, const std::map<std::string, float>& fresh) {
    for (const auto& [name, figure] : fresh)
        EXPECT_NEAR(seen.at(name), figure, 0.01f * std::max(1.0f, std::abs(figure))) << name;
}

constexpr char kPlainLevel[] = "30_OracleV.1.0.";

LevelStage& OpenPlainLevel(std::optional<LevelStage>& stage) {
    stage.emplace();
    LoadSave::ContinueAt(Scenes::IndexOf(kPlainLevel));
    stage->Load(kPlainLevel);
    stage->Wait(1.5f);
    return *stage;
}

// A window that the player widens, narrows or takes to full screen in the middle of a level: after each new
// shape, and back, the level looks as if it had started at that shape, and play goes on.
TEST(Layout, ALevelResizedInPlayLooksAsIfItHadStartedAtTheNewShape) {
    using Shape = std::pair<int, int>;
    constexpr Shape kStart{1080, 1920};
    // On the pad and in flight, as a level started at each shape has them.
    std::map<std::pair<Shape, bool>, std::map<std::string, float>> fresh;
    for (const Shape& shape : kScreenShapes) {
        Screen::SetLogicalSize(shape.first, shape.second);
        std::optional<LevelStage> stage;
        fresh[{shape, false}] = ShapeFigures(OpenPlainLevel(stage));
        stage->Launch();
        stage->Wait(0.1f);
        fresh[{shape, true}] = ShapeFigures(*stage);
    }

    Screen::SetLogicalSize(kStart.first, kStart.second);
    std::optional<LevelStage> held;
    LevelStage& stage = OpenPlainLevel(held);
    for (const bool inFlight : {false, true}) {
        if (inFlight) stage.Launch();
        for (const Shape& shape : kScreenShapes) {
            for (const Shape& now : {shape, kStart}) {
                SCOPED_TRACE(format("{} at {}x{}, after {}x{}", inFlight ? "in flight" : "on the pad",
                                    now.first, now.second, shape.first, shape.second));
                drive::Session::Resize({now.first, now.second});
                stage.Wait(0.1f);
                EXPECT_THAT(drive::LayoutFaults(), testing::IsEmpty());
                ExpectSameFigures(ShapeFigures(stage), fresh[{now, inFlight}]);
            }
        }
    }
    EXPECT_EQ(LevelStage::Hub().GameState, State::Run);
    EXPECT_EQ(LevelStage::Hub().GetDeathCount(), 0);
    Screen::SetLogicalSize(kStart.first, kStart.second);
}

// The avatar has bounced off the right side and flies near it as the window widens: the side goes out with
// the field in the same frame, and the avatar, which keeps its place in the field, flies on.
TEST(Layout, AnAvatarNearTheSideFliesOnAsTheWindowWidens) {
    Screen::SetLogicalSize(1080, 1920);
    std::optional<LevelStage> held;
    LevelStage& stage = OpenPlainLevel(held);
    stage.Launch();
    stage.Wait(0.5f);
    drive::Session::Resize({1920, 1080});
    stage.Wait(0.5f);
    EXPECT_EQ(LevelStage::Hub().GameState, State::Run);
    EXPECT_EQ(LevelStage::Hub().GetDeathCount(), 0);
    Screen::SetLogicalSize(1080, 1920);
}

}  // namespace
}  // namespace test
