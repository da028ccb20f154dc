#include "form/form_arena.h"

namespace test {
namespace {

// What of a module shows, on which layer, and whether it can be met.
std::string Outline(Object& object) {
    if (!object.IsActive() || object.LocalScale() == Vec3(0)) return "";
    const auto* collider = object.Get<Collider>();
    std::string outline = format("{} {} {}; ", object.Path(), static_cast<int>(object.Layer()),
                                 collider && collider->IsEnabled());
    for (Object* child : object.Children()) outline += Outline(*child);
    return outline;
}

TEST(ModuleResets, ALossPutsAStruckModuleBackAsTheDifficultyAllows) {
    enum OnNormal { kAsNew, kGone };
    const std::pair<std::string_view, OnNormal> kinds[] = {
        {"regular", kGone},        {"ramifying", kGone},
        {"bomb", kGone},           {"activator", kAsNew},
        {"transparent", kAsNew},   {"electric", kAsNew},
        {"switch", kAsNew},        {"swapping", kAsNew},
        {"spring", kAsNew},        {"portal", kAsNew},
        {"clone", kAsNew},         {"shield", kAsNew},
        {"laser_field", kAsNew},   {"laser_ray", kAsNew},
        {"anchor", kAsNew},        {"trap", kAsNew},
        {"dice", kAsNew},          {"guard", kAsNew},
        {"fake", kAsNew},          {"appearing", kAsNew},
        {"stop", kAsNew},          {"gravity", kAsNew},
        {"gate", kAsNew},          {"return_secure", kAsNew},
        {"fragile", kAsNew},       {"sword", kAsNew},
        {"cell_spawner", kAsNew},  {"information_cell", kAsNew},
        {"fire_cell", kAsNew},     {"changing", kGone},
        {"growing", kAsNew},       {"decoy_mine", kAsNew},
        {"black_hole", kAsNew},    {"lethal", kAsNew},
        {"indestructible", kAsNew}};
    for (const auto& [kind, onNormal] : kinds) {
        for (const bool normal : {false, true}) {
            FormArena arena(format("It: {{base: modules/{}, {}}}", kind, kInTheWay));
            arena.Grant(UpgradeManager::Upgrades::NormalMod, normal);
            const std::string asNew = Outline(arena.At("It"));
            arena.Strike();
            arena.Wait(0.15f);
            // Out of the way, so that the next launch does not strike the module again.
            arena.AvatarAt({-2, -4});
            arena.Wait(0.05f);
            arena.Avatar().Self().SetActive(false);
            arena.Lose();
            arena.Wait(6);
            EXPECT_EQ(Outline(arena.At("It")), normal && onNormal == kGone ? "" : asNew)
                << kind << (normal ? " on normal" : " on hardcore");
        }
    }
}

TEST(ModuleResets, AnUnlitBombComesBackOnHardcoreOnly) {
    for (const bool normal : {false, true}) {
        FormArena arena("It: {base: modules/bomb, position: [-4, 0]}");
        arena.Grant(UpgradeManager::Upgrades::NormalMod, normal);
        arena.Lose();
        EXPECT_EQ(arena.Shown("It"), !normal);
    }
}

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
