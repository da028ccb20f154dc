/*
 * Checks how scene text in YAML becomes objects, fields and actions, and how mistakes in it are
 * reported. Gadget has fields of many kinds (colour, enum, lists, references, action) and hooks,
 * while Picky has requirements that a scene can fail to meet. The tests open scenes on a Stage,
 * sometimes with prefabs added first, and compare the resulting components. A prefab has to be
 * added before the scene that names it is opened.
 */
#include "support/stage.h"

namespace test {
namespace {

class Gadget final : public Component {
public:
    enum class Mode { Slow, Fast };
    // Being a friend defined inside the class, it is found through its argument's type alone. The
    // names stand in the order of the enumerators.
    friend constexpr auto NamesOf(Mode) { return "Slow Fast"; }

    struct Slot {
        float volume = 1;
        Ref<Gadget> next;

        static void Describe(Schema<Slot>& s) {
            s.Field("volume", &Slot::volume);
            s.Field("next", &Slot::next);
            // Lets a bare value stand for a whole slot: in `slots: [1, {next: .}]` the first item
            // is a slot with volume 1.
            s.Shorthand("volume");
        }
    };

    Color color;
    Mode mode = Mode::Slow;
    std::vector<Slot> slots;
    std::vector<Ref<Object>> targets;
    Action action;
    int total = 0;

    static void Describe(Schema<Gadget>& s) {
        s.Field("color", &Gadget::color);
        s.Field("mode", &Gadget::mode);
        s.Field("slots", &Gadget::slots);
        s.Field("targets", &Gadget::targets);
        s.Field("action", &Gadget::action);
        // A hook may be a lambda that takes the component first, or a member function; one that
        // returns a Routine is started as such.
        s.Hook("Add", [](Gadget& gadget, int amount) { gadget.total += amount; });
        s.Hook("AddLater", &Gadget::AddLater);
    }

    Routine AddLater(int amount, float seconds) {
        co_await Seconds(seconds);
        total += amount;
    }
};

// Fails to load in three ways: without a target, without a chapter, or without a Gadget beside it.
class Picky final : public Component {
public:
    Ref<Object> target;
    int chapter = 0;

    static void Describe(Schema<Picky>& s) {
        s.Field("target", &Picky::target).Required();
        s.Field("chapter", &Picky::chapter).Required();
        s.Needs<Gadget>();
    }
};

const Registered<Gadget, Picky> types;

// The prefab inner uses $tone without defining it and gets it from the scene. For Two, `tone:
// $tone 0.5` refers to the outer value and gives red with alpha 0.5, which its fade of 0.25 then
// multiplies to 0.125. One keeps the fade of 0.5 from the prefab.
TEST(SceneData, PrefabsNestAndTakeOverridesAndVariables) {
    Stage stage;
    stage.AddFile("prefabs/inner",
                  "{vars: {fade: 0.5}, Gadget: {color: $tone $fade, slots: [1, {next: .}]}}");
    stage.AddFile("prefabs/outer", "children: {One: inner, Two: inner, Spare: }");
    stage.Open(R"(
vars: {tone: "#ff0000"}
children:
  Thing:
    base: outer
    Gadget: {targets: ["*", /Thing]}
    children: {Spare: remove}
    set:
      Two: {vars: {fade: 0.25, tone: $tone 0.5}, Gadget: {mode: Fast}}
      Two/Gadget.slots.1.next: One
      Two.position: [1, 2]
)");
    const auto& one = stage.Get<Gadget>("Thing/One");
    const auto& two = stage.Get<Gadget>("Thing/Two");
    EXPECT_EQ(one.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(two.color, (Color{1, 0, 0, 0.125f}));
    EXPECT_EQ(two.mode, Gadget::Mode::Fast);
    // The name One was written in Thing's `set`, and it finds the child of Thing although the
    // field belongs to Two.
    EXPECT_EQ(two.slots[1].next, &one);
    EXPECT_EQ(two.Self().Position(), Vec3(1, 2, 0));
    // The star stands for the children in their order, without Spare, which was removed; /Thing is
    // a path from the root.
    EXPECT_THAT(stage.Get<Gadget>("Thing").targets,
                testing::ElementsAre(&one.Self(), &two.Self(), &stage["Thing"]));
}

// The rows are centred: three columns 2 apart lie at x = -2, 0 and 2, two rows at y = 1 and -1,
// and a dot leaves its place empty. The ring has places at 0, 90, 180 and 270 degrees, and the
// pattern ".x" repeats along them, so the second and fourth are filled. With radius 3 and offset
// 10 they lie at (10, 3) and (10, -3), each turned by its angle.
TEST(SceneData, LayoutsPlaceTheirItems) {
    const Stage stage(R"(
children:
  Form:
    layout:
      - {legend: {o: {name: Box}, s: {name: Sphere}}, spacing: 2, rows: ["o.s", "..o"]}
      - {item: {name: Ray}, ring: {count: 4, radius: 3}, pattern: ".x", offset: [10, 0]}
)");
    std::vector<std::string> placed;
    for (const Object* child : stage["Form"].Children()) {
        placed.push_back(format("{} {:.0f},{:.0f} {}", child->Name(), child->Position().x,
                                child->Position().y, child->Euler().z));
    }
    EXPECT_THAT(placed, testing::ElementsAre("Box -2,1 0", "Sphere 2,1 0", "Box 2,-1 0", "Ray 10,3 90",
                                             "Ray 10,-3 270"));
}

TEST(SceneData, ActionsCallHooksStartRoutinesAndSetFields) {
    // The delimiter `yaml` is needed because the text contains a bracket followed by a quote,
    // which would end a plain raw string.
    Stage stage(R"yaml(
children:
  A: {Gadget: {action: [Add(1), "B/Gadget.AddLater(5, 0.1)", B/Gadget.color.a = 0.5, "B.position = [1, 2]"]}}
  B: {Gadget: }
)yaml");
    // Hooks and assignments take effect before the call returns, but AddLater waits 0.1 s first,
    // so B's total is read after the Wait.
    stage.Get<Gadget>("A").action();
    EXPECT_EQ(stage.Get<Gadget>("A").total, 1);
    EXPECT_EQ(stage.Get<Gadget>("B").color.a, 0.5f);
    EXPECT_EQ(stage["B"].Position(), Vec3(1, 2, 0));
    stage.Wait(0.1f);
    EXPECT_EQ(stage.Get<Gadget>("B").total, 5);
}

TEST(SceneData, MistakesAreReportedWithFileAndLineAndLeaveTheSceneAlone) {
    Stage stage("children: {Old: }");
    stage.AddFile("prefabs/loop", "children:\n  Again: loop");
    const std::pair<std::string, const char*> cases[] = {
        {"Gadgte: {}", "test.yaml:3: there is no component 'Gadgte'"},
        {"Gadget: {colour: white}", "test.yaml:3: Gadget has no field 'colour'"},
        {"Gadget: {color: pink}", "test.yaml:3: expected a colour, not 'pink'"},
        {"Gadget: {color: $nothing}", "test.yaml:3: there is no variable $nothing"},
        {"{vars: {a: $b, b: $a}, scale: $a}", "is defined by itself"},
        {"Gadget: {mode: Quick}", "test.yaml:3: expected one of: Slow Fast"},
        {"Gadget: {targets: [Nobody]}", "test.yaml:3: there is no object 'Nobody'"},
        {"Gadget: {slots.3.volume: 1}", "test.yaml:3: the list has no such item"},
        {"Gadget: {action: Subtract(1)}", "test.yaml:3: no component of 'A' has a hook 'Subtract'"},
        {"Gadget: {action: Add}", "test.yaml:3: 'Add' takes 1 argument"},
        {"{Gadget: {}, Picky: {}}", "test.yaml:3: Picky needs 'target'"},
        {"Picky: {target: .}", "test.yaml:3: Picky needs a Gadget"},
        {"{Gadget: {}, Picky: {target: .}}", "test.yaml:3: Picky needs 'chapter'"},
        {"position: [1, 2, 3, 4]", "test.yaml:3: expected 3 numbers"},
        {"position: [1, inf]", "test.yaml:3: expected a number, not 'inf'"},
        {"scale: -infinity", "test.yaml:3: expected a number, not '-infinity'"},
        {"name: " + std::string(5000, 'N'), "test.yaml:3: a value longer than 4096 characters"},
        {"{}\n# " + std::string(Node::kLargestText, '#'), "test.yaml:1: larger than"},
        {"layer: nowhere", "test.yaml:3: expected a layer"},
        {"set: {Nobody.scale: 2}", "test.yaml:3: there is no object 'Nobody'"},
        {"layout: {legend: {o: {}}, rows: [ox]}", "test.yaml:3: 'x' is not in the legend"},
        {"{scale: 1, scale: 2}", "test.yaml:3: 'scale' is given twice"},
        {"scale: [1, 2}", "test.yaml:3: not valid YAML"},
        {"scale: 2\r    name: B\r", "test.yaml:3: a line ends in a carriage return alone"},
        {"base: ../../README", "test.yaml:3: there is no file"},
        {"base: loop", "prefabs/loop.yaml:2: prefabs/loop includes itself"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(stage.ErrorOf(format("children:\n  A:\n    {}", line)), testing::HasSubstr(error));
    }
    // The object from the first scene is still there, so a scene that fails to load does not
    // replace the one that is open.
    EXPECT_TRUE(Object::FindByName("Old"));
}

}  // namespace
}  // namespace test
