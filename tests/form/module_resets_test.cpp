/*
 * Checks what a loss puts back and what it leaves changed, on both difficulties. The method is the
 * same for single modules and for larger groups: describe the thing as text when new, work it
 * once, lose, wait, and compare the new description with the expected one. Because the
 * descriptions are plain strings, a failure prints what differs. The difficulty is granted after
 * the arena is built and before the loss, which is when it matters here.
 */
#include "form/form_arena.h"

namespace test {
namespace {

// What of a module shows, on which layer, and whether it can be met.
std::string Outline(Object& object) {
    // A hidden or zero-scaled object yields an empty string and its children are not visited, so a
    // module that is gone compares equal to "" however many parts it has.
    if (!object.IsActive() || object.LocalScale() == Vec3(0)) return "";
    const auto* collider = object.Get<Collider>();
    std::string outline = format("{} {} {}; ", object.Path(), static_cast<int>(object.Layer()),
                                 collider && collider->IsEnabled());
    // Children are appended in their order under the parent, so an added, missing or moved child
    // changes the outline as surely as a changed layer does.
    for (Object* child : object.Children()) outline += Outline(*child);
    return outline;
}

// Strikes whatever is in the way, then takes the avatar out of play so that no later launch strikes it again.
void StrikeOnce(FormArena& arena) {
    // Strike stops just after the meeting, and the extra 0.15 lets its effect play out. The avatar
    // is then set down elsewhere for a moment before it is hidden, so that the module is left by
    // it and not merely robbed of it while touching.
    arena.Strike();
    arena.Wait(0.15f);
    arena.AvatarAt({-2, -4});
    arena.Wait(0.05f);
    arena.Avatar().Self().SetActive(false);
}

// Runs 39 kinds on two difficulties, each in a fresh arena. A regular module, for example, must
// outline as "" after a loss on normal and as new on hardcore, while a switch must look new on
// both.
TEST(ModuleResets, ALossPutsAStruckModuleBackAsTheDifficultyAllows) {
    // The rest come back on normal too, since only breaking a module lasts there.
    const std::string_view goneOnNormal[] = {"regular", "ramifying", "bomb", "changing", "red_hot", "seed"};
    const std::string_view others[] = {
        "activator",      "transparent", "electric",   "switch",       "swapping",
        "spring",         "portal",      "clone",      "shield",       "laser_field",
        "laser_ray",      "anchor",      "trap",       "dice",         "guard",
        "fake",           "appearing",   "stop",       "gravity",      "gate",
        "return_secure",  "fragile",     "sword",      "cell_spawner", "information_cell",
        "fire_cell",      "growing",     "decoy_mine", "black_hole",   "lethal",
        "indestructible", "waker",       "arrow"};
    using Kinds = std::span<const std::string_view>;
    // The two lists differ in length, so they are passed as spans to share one pair type. The
    // spans only view the arrays, which outlive the loop.
    for (const auto& [kinds, goneIfNormal] : {std::pair<Kinds, bool>{goneOnNormal, true}, {others, false}}) {
        for (const std::string_view kind : kinds) {
            for (const bool normal : {false, true}) {
                // Doubled braces come out as single ones: for a bomb this gives It: {base:
                // modules/bomb, position: [3.75, 0]}.
                FormArena arena(format("It: {{base: modules/{}, {}}}", kind, kInTheWay));
                // Set in both rounds, since the setter is static and belongs to no arena: a value
                // from the round before is overwritten either way.
                arena.Grant(UpgradeManager::Upgrades::NormalMod, normal);
                const std::string asNew = Outline(arena.At("It"));
                StrikeOnce(arena);
                arena.Lose();
                // Long enough for modules that take their time to return, as the outline is taken
                // once and not polled.
                arena.Wait(6);
                EXPECT_EQ(Outline(arena.At("It")), normal && goneIfNormal ? "" : asNew)
                    << kind << (normal ? " on normal" : " on hardcore");
            }
        }
    }
}

// What a group, a door or a puzzle looks like after being worked once and after the loss that follows.
struct Worked {
    std::string_view what;
    std::string children;
    std::string_view form;
    std::function<void(FormArena&)> work;
    // How it stands: the same once worked and after the loss where that is what it should do.
    std::function<std::string(FormArena&)> stands;
    // kBack returns to the new look on both difficulties, kKept stays as worked on both, and
    // kBackOnHardcore returns on hardcore but stays as worked on normal.
    enum { kBack, kKept, kBackOnHardcore } afterALoss;
    bool again = false;  // works again after the loss, whatever it was left as
};

// The group must carry an Animator, as the pointer is used unchecked.
int Step(FormArena& arena, std::string_view group) {
    return arena.At(group).Get<Animator>()->GetInt("AnimNum");
}

// Two decimals hide tiny float differences, so that a part which came home compares equal as text.
std::string Place(const Object& object) {
    const Vec3 at = object.Position();
    return format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z);
}

TEST(ModuleResets, GroupsDoorsAndPuzzlesAfterALoss) {
    // The hook is captured by value because the returned function outlives this call. It views a
    // string literal, so the text itself stays valid.
    const auto call = [](std::string_view hook) {
        return [hook](FormArena& arena) {
            arena.Call(format("Shaker/Form/{}", hook));
            arena.Wait(2.5f);
        };
    };
    const auto strike = [](FormArena& arena) {
        StrikeOnce(arena);
        arena.Wait(0.6f);
    };
    // Joins the places of the tagged symbols, so a turn that moves a single one changes the text.
    const auto symbols = [](FormArena&) {
        std::string places;
        for (const Object* symbol : Object::FindAllByTag("IndestructibleSymbol"))
            places += Place(*symbol) + "; ";
        return places;
    };
    const Worked cases[] = {
        {"a dial stepped by a switch",
         "Switch: {base: modules/switch, position: [0, 4], vars: {moves: [Dial]}}, Dial: form/turning", "",
         call("Switch/SwitcherModuleScript.Switch(true)"),
         [](FormArena& arena) { return format("{} {}", Step(arena, "Dial"), Place(arena.At("Dial"))); },
         Worked::kBack, true},
        {"a dial stepped by an arrow",
         "Arrow: {base: modules/arrow, vars: {moves: Dial}}, Dial: form/turning", "",
         call("Arrow/IncremenetAnimatorTrigger.Switch"),
         [](FormArena& arena) {
             return format("{} {:.1f}", Step(arena, "Dial"), arena.At("Dial").LocalEuler().z);
         },
         Worked::kBack, true},
        {"a door opened by a tripwire",
         format("It: {{base: modules/tripwire, {}}}, Door: form/door", kInTheWay), "", strike,
         [](FormArena& arena) { return format("{}", arena.Shown("Door/Walls")); }, Worked::kKept},
        {"a final door opened by its seal",
         "Door: {base: form/final_door, vars: {locks: [Seal]}}, Seal: {base: form/seal, position: [0, -3]}",
         "", call("Seal/Lock/Box/IncremenetAnimatorTrigger.Switch"),
         [](FormArena& arena) {
             return format("{} {}", arena.Shown("Door/Walls"), arena.Shown("Seal/Lock"));
         },
         Worked::kBack},
        {"a regenerating group",
         format("Group: {{base: form/regenerating, children: {{It: {{base: modules/regenerating, {}}}}}}}",
                kInTheWay),
         "CenterForm: {Regeneration: true}", strike,
         [](FormArena& arena) { return format("{}", arena.Shown("Group/It")); }, Worked::kBackOnHardcore},
        {"what a seed sprouts",
         format("Pod: {{children: {{It: {{base: modules/seed, {}}}}}}}, Sprout: {{base: modules/fixed, "
                "active: false}}",
                kInTheWay),
         "CenterForm: {HitRamifyingPrefabs: [Sprout]}", strike,
         [](FormArena& arena) {
             // The child count is part of the answer because a seed that came back beside a
             // leftover sprout would otherwise pass for new.
             return format("{} {}", arena.At("Pod").ChildCount(), arena.Shown("Pod/It"));
         },
         Worked::kBackOnHardcore},
        {"the slice puzzle", "Puzzle: form/slice_puzzle", "scale: 0.4",
         call("Puzzle/Walls/Right/RotatorModule.Switch"), symbols, Worked::kKept, true},
    };
    for (const Worked& worked : cases) {
        for (const bool normal : {false, true}) {
            FormArena arena(worked.children, worked.form);
            arena.Grant(UpgradeManager::Upgrades::NormalMod, normal);
            const std::string asNew = worked.stands(arena);
            worked.work(arena);
            const std::string once = worked.stands(arena);
            // If working it changed nothing, the comparison after the loss would prove nothing, so
            // the test stops here.
            ASSERT_NE(once, asNew) << worked.what;
            arena.Lose();
            arena.Wait(1);
            const bool back = worked.afterALoss == Worked::kBack ||
                              (worked.afterALoss == Worked::kBackOnHardcore && !normal);
            EXPECT_EQ(worked.stands(arena), back ? asNew : once)
                << worked.what << (normal ? " on normal" : " on hardcore");
            if (!worked.again) continue;
            worked.work(arena);
            // The second working is measured against the state the loss left: the new look for
            // what came back, the worked look for what was kept.
            EXPECT_NE(worked.stands(arena), back ? asNew : once) << worked.what << " worked again";
        }
    }
}

// Nothing is launched here and the bomb lies off the flight path, so on normal the loss alone
// takes it away.
TEST(ModuleResets, AnUnlitBombComesBackOnHardcoreOnly) {
    for (const bool normal : {false, true}) {
        FormArena arena("It: {base: modules/bomb, position: [-4, 0]}");
        arena.Grant(UpgradeManager::Upgrades::NormalMod, normal);
        arena.Lose();
        EXPECT_EQ(arena.Shown("It"), !normal);
    }
}

// All three modules share one place, so reach cannot explain the difference. The arena's
// constructor has already waited a second, which is the time the sweep needs before the checks.
TEST(Modules, EachSweeperTakesOnlyItsOwnKind) {
    for (const bool heavy : {false, true}) {
        FormArena arena(
            format("It: {{base: modules/{}, position: [-4, 0]}},"
                   "Plain: {{base: modules/regular, position: [-4, 0]}},"
                   "Wall: {{base: modules/indestructible, position: [-4, 0]}}",
                   heavy ? "heavy_sweeper" : "sweeper"));
        EXPECT_EQ(arena.Shown("Plain"), heavy);
        EXPECT_EQ(arena.Shown("Wall"), !heavy);
    }
}

}  // namespace
}  // namespace test
