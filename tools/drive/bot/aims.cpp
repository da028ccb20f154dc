/*
 * Prices a line of meetings for the bot by walking it from the nearest to the farthest and adding
 * up what stands in the way. The meetings come sorted from FieldView and point to its obstacles,
 * so the view must outlive them. CostOfDigging does the counting for breaching, harvesting and
 * reaching, which differ in what they aim for. Curiosity alone has a memory: NoteShot raises what
 * CostOf will ask for the same object later.
 */
#include "drive/bot/aims.h"

#include "edges/core_laser_module.h"
#include "form/modules/trick_modules.h"

namespace drive {
namespace {

using namespace game;

constexpr float kCostOfATry = 2;
constexpr float kPlainWall = 8;
constexpr float kCostOfASwitch = 5;

int LayerOf(const FieldView::Meeting& meeting) { return meeting.obstacle->object->Layer(); }

// None for what cannot be broken.
float HitsToBreak(const FieldView::Meeting& meeting) {
    if (meeting.obstacle->object->Tag().starts_with("Ramifying")) return 1;
    return LayerOf(meeting) == Layers::kRegular ? 1 : LayerOf(meeting) == Layers::kStrengthened ? 2 : 0;
}

// An electric wall, or a bubble that an ability bursts, counts as one.
bool IsWall(const Object& object) {
    const bool bubble = object.Layer() == Layers::kTrick && object.HasTag("NonScaled");
    return bubble || object.Layer() == Layers::kIndestructible ||
           object.GetInParents<ElectricDisableModule>();
}

bool NeedsSwitching(const FieldView::Meeting& meeting) {
    return meeting.obstacle->changedBy && HitsToBreak(meeting) == 0;
}

}  // namespace

std::optional<FieldView::Meeting> FirstStop(const Meetings& meetings) {
    for (const FieldView::Meeting& meeting : meetings) {
        if (meeting.obstacle->solid || Kills(*meeting.obstacle)) return meeting;
    }
    return std::nullopt;
}

// A regular module, then a strengthened one, then the core cost 1 + 2 = 3; what lies behind the
// core does not count.
float CostOfDigging(const Meetings& meetings) {
    float cost = 0;
    for (const FieldView::Meeting& meeting : meetings) {
        if (LayerOf(meeting) == Layers::kCore) return cost;
        // This comes before the test for death, since a switch may change something deadly too:
        // that costs 6 and the walk goes on.
        if (NeedsSwitching(meeting)) {
            cost += kCostOfASwitch + (Kills(*meeting.obstacle) ? 1 : 0);
            continue;
        }
        // With nothing in front the shot itself is fatal; behind a module it is a dead end, since
        // the shot stops short of it.
        if (Kills(*meeting.obstacle)) return cost + (cost == 0 ? kDeath : kDeadEnd);
        if (meeting.obstacle->solid) cost += HitsToBreak(meeting) > 0 ? HitsToBreak(meeting) : kDeadEnd;
    }
    const bool ledAstray = std::ranges::any_of(meetings, [](const auto& met) { return met.obstacle->exit; });
    return ledAstray ? cost + kDeadEnd : cost;
}

float CostOfBreaching(const Meetings& meetings) {
    Meetings rest = meetings;
    const auto walls =
        std::erase_if(rest, [](const auto& meeting) { return IsWall(*meeting.obstacle->object); });
    return CostOfDigging(rest) + static_cast<float>(walls);
}

float CostOfHarvesting(const Meetings& meetings) {
    const auto stop = FirstStop(meetings);
    if (stop && Kills(*stop->obstacle)) return kDeath;
    if (stop && LayerOf(*stop) == Layers::kCore) return 2 * kDeadEnd;
    // Of the lines that break something, the thickest: a strong strike goes through a thin one to the core. A
    // line with something deadly behind counts as the thinnest, since the next shot along it goes further.
    const bool harmless =
        std::ranges::none_of(meetings, [](const auto& met) { return Kills(*met.obstacle); });
    const float thickness = harmless ? std::min(CostOfDigging(meetings) / kDeadEnd, 1.0f) : 0;
    // Something breakable in front gives 0 to 1, nothing to break 40 to 41. A regular module
    // before a strengthened one and the core has thickness 3 / 40 and costs 0.925.
    return (stop && HitsToBreak(*stop) > 0 ? 0 : kDeadEnd) + 1 - thickness;
}

float CostOfReaching(const Meetings& meetings, const Object& target) {
    const auto hit =
        std::ranges::find(meetings, &target, [](const auto& meeting) { return meeting.obstacle->object; });
    // A miss costs at least 40, yet misses still rank among themselves by what they would break.
    if (hit == meetings.end()) return kDeadEnd + CostOfHarvesting(meetings);
    // The squarer the hit, the sooner it comes.
    return CostOfDigging({meetings.begin(), hit}) + hit->distance;
}

const Switch* SwitchInTheWay(const Meetings& meetings) {
    const auto stop = FirstStop(meetings);
    return stop && NeedsSwitching(*stop) ? stop->obstacle->changedBy : nullptr;
}

float Curiosity::CostOf(const Meetings& meetings) const {
    float cost = 0;
    for (const FieldView::Meeting& meeting : meetings) {
        if (Kills(*meeting.obstacle)) return cost == 0 ? kDeath : kDeadEnd;
        if (!meeting.obstacle->solid) continue;
        // The first solid thing that cannot be broken is what the shot would strike in the end, so
        // nothing behind it matters.
        if (HitsToBreak(meeting) == 0) return cost + CostOfStriking(*meeting.obstacle->object);
        cost += HitsToBreak(meeting);
    }
    return kDeadEnd;
}

float Curiosity::CostOfStriking(const Object& object) const {
    if (const auto* emitter = object.Get<CoreLaserModule>()) {
        // An emitter that is still dark and lights when struck is the best target there is.
        return emitter->ActivateOnGlitch && !emitter->Activate ? 0 : 2 * kDeadEnd;
    }
    if (object.HasTag("ReturnSecureModule") || object.HasTag("SpringModule")) return kDeath / 2;
    const auto tried = tries_.find(&object);
    const float wear = tried == tries_.end() ? 0 : kCostOfATry * static_cast<float>(tried->second);
    // A trick module struck four times costs 8, as much as an untried plain wall. The cap keeps a
    // worn target cheaper than death.
    return std::min(wear + (object.Layer() == Layers::kTrick ? 0 : kPlainWall), kDeath / 2);
}

void Curiosity::NoteShot(const Meetings& meetings) {
    // Tries are counted by address, so the counts hold only while the same objects live.
    if (const auto stop = FirstStop(meetings)) ++tries_[stop->obstacle->object];
}

}  // namespace drive
