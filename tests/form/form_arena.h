#pragma once

// The arena with an untilted form in it, once the form's entrance is over.

#include "avatar/arena.h"
#include "core/progress/upgrade_manager.h"
#include "engine/animation/animator.h"

namespace test {

// In the form's units: the place that the usual launch flies through.
inline constexpr std::string_view kInTheWay = "position: [3.75, 0]";

class FormArena : public Arena {
public:
    // Both are entries of a flow map: the form's children, and whatever else describes it.
    explicit FormArena(std::string_view children, std::string_view form = "", std::string_view others = "")
        : Arena(format("  Hub: {{GameManager: {{StrengthenedMesh: modules/strengthened, "
                       "InformationDurationTime: 2}}}}\n"
                       "  Shaker: {{base: form/shaker, children: {{Form: {{rotation: 0, children: {{{}}}, "
                       "{}}}}}}}\n{}",
                       children, form, others)) {
        Wait(1);
    }

    Object& Form() const { return (*this)["Shaker/Form"]; }
    Object& At(std::string_view path) const { return (*this)[format("Shaker/Form/{}", path)]; }
    bool Shown(std::string_view path) const { return At(path).IsActive(); }

    // The avatar, put at a world point to be the sender of an event.
    Vureru& AvatarAt(Vec2 point) const {
        Avatar().Self().SetPosition(Flat(point));
        return Avatar();
    }

    // Launches, and flies until just after the meeting with whatever is in the way.
    void Strike() {
        Launch();
        Wait(0.72f);
    }

    void Lose() {
        Hub().GameState = State::Lose;
        Wait(0.1f);
        Hub().GameState = State::Lounch;
        Frames();
    }

    // What a super load does to the form.
    void HideAndShow() {
        Vureru::StartSuperIncenterEvent.Raise(Avatar());
        Frames(2);
        Vureru::EndSuperIncenterEvent.Raise(Avatar());
    }

    static void Grant(UpgradeManager::Upgrades upgrade, bool granted = true) {
        UpgradeManager::SetUpgradesVector(upgrade, granted);
    }
};

}  // namespace test
