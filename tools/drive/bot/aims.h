// What a shot toward the core is worth. Costs count in modules that must be broken first; lower is better.
#pragma once

#include <map>

#include "drive/bot/field.h"

namespace drive {

using Meetings = std::vector<FieldView::Meeting>;

inline constexpr float kDeath = 1000;
inline constexpr float kDeadEnd = 40;

// The first thing on the way that stops or kills.
std::optional<FieldView::Meeting> FirstStop(const Meetings& meetings);

// To get through to the core.
float CostOfDigging(const Meetings& meetings);
// The same for an electric avatar, which walls give way to.
float CostOfBreaching(const Meetings& meetings);
// To break any module and leave the core alone.
float CostOfHarvesting(const Meetings& meetings);
// To strike that object.
float CostOfReaching(const Meetings& meetings, const Object& target);
// The switch to work before shooting, if the first thing on the way will only yield to one.
const Switch* SwitchInTheWay(const Meetings& meetings);

// For a core that cannot simply be dug out: strikes whatever looks like a lock, the least tried first.
class Curiosity {
public:
    float CostOf(const Meetings& meetings) const;
    void NoteShot(const Meetings& meetings);

private:
    float CostOfStriking(const Object& object) const;

    std::map<const Object*, int> tries_;
};

}  // namespace drive
