/*
 * Solves the form's code doors and slice puzzles by searching from their present state. Each
 * puzzle is reduced to a small comparable state, a Code or a set of Cells, and each control to a
 * function from one state to the next. FirstMove searches these and returns only the first control
 * to use. NextPuzzleMove keeps no plan between calls: it reads the game again each time, so a
 * control that was missed or used by something else does no harm to the next answer.
 */
#include "drive/bot/puzzles.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "form/core_cues.h"
#include "form/modules/rotator_puzzle.h"

namespace drive {
namespace {

using namespace game;
using Lock = CheckAnimatorsAfterTriggerSwitch;

// A control and what using it once does to a state. The function returns a new state, as the
// search still needs the old one.
template <class State>
struct Move {
    const Object* control;
    std::function<State(State)> make;
};

// Breadth first, each state remembering only the move that its line began with.
template <class State>
const Object* FirstMove(const State& start, const State& goal, const std::vector<Move<State>>& moves) {
    std::set<State> seen = {start};
    for (std::deque<std::pair<State, const Object*>> open = {{start, nullptr}}; !open.empty();
         open.pop_front()) {
        // These references outlast the emplace_back below, because a deque that grows at its end
        // does not move its elements.
        const auto& [state, first] = open.front();
        // At the start no move has been made, so a puzzle already solved gives null, just like one
        // that cannot be solved.
        if (state == goal) return first;
        for (const Move<State>& move : moves) {
            const State next = move.make(state);
            if (seen.insert(next).second) open.emplace_back(next, first ? first : move.control);
        }
    }
    return nullptr;
}

// The step at which each group of a code stands.
using Code = std::map<const Animator*, int>;

Code Stepped(Code code, const Animator* group, int by, bool loop) {
    // Groups outside the lock are ignored. Adding them would make the state differ from the goal
    // for good.
    if (!code.contains(group)) return code;
    const int count = std::max(group->GetInt(kMaxAnimNum), 1);
    int& step = code[group];
    // With 4 steps, one forward from 3 loops to 0, and one back from 0 gives (0 - 1 + 4) % 4 = 3.
    // Without the loop both stay where they are.
    step = loop ? (step + by + count) % count : std::clamp(step + by, 0, count - 1);
    return code;
}

Code CodeOf(const Lock& lock) {
    Code code;
    for (const Lock::ChecedAnimator& group : lock.ChecedAnimators) code[group.animator] = group.AnimNum;
    return code;
}

// The final door wants every seal at step 1.
Code CodeOf(const CheckFinalCoreLevelAnimations& door) {
    Code code;
    for (const Animator* seal : door.Animators) code[seal] = 1;
    return code;
}

const Object* NextCodeMove(const Code& wanted) {
    Code now;
    for (const auto& [group, step] : wanted) {
        // An opened door has frozen its groups.
        if (!group->IsEnabled()) return nullptr;
        // Now gets exactly the groups of wanted, which the search needs to find the two equal.
        now[group] = group->GetInt(kAnimNum);
    }

    std::vector<Move<Code>> moves;
    for (const Switch* control : Object::FindComponents<Switch>()) {
        // A switch moves all its groups together, and each wraps round after its last step.
        const auto stepAll = [control](Code code) {
            for (const Animator* group : control->Animators) code = Stepped(code, group, 1, true);
            return code;
        };
        moves.push_back({&control->Self(), stepAll});
    }
    for (const auto* arrow : Object::FindComponents<IncremenetAnimatorTrigger>()) {
        const auto step = [arrow](Code code) {
            return Stepped(code, arrow->SwitchedAnimator, arrow->Increment ? 1 : -1, arrow->Loop);
        };
        moves.push_back({&arrow->Self(), step});
    }
    return FirstMove(now, wanted, moves);
}

// Places in the cube, whose pieces stand one unit apart.
using Cell = std::array<int, 3>;
using Cells = std::set<Cell>;

// Rounding absorbs the small errors of rotation: 0.9999 becomes 1, where a bare conversion to int
// would give 0.
Cell CellAt(Vec3 point) {
    const glm::ivec3 cell = glm::round(point);
    return {cell.x, cell.y, cell.z};
}

Cells Twisted(const Cells& cells, const AxisRotator::SelfCollideTrigger& slice) {
    const Vec3 middle = slice.collider->Centre();
    Cells twisted;
    for (const Cell& cell : cells) {
        const Vec3 point(cell[0], cell[1], cell[2]);
        // The collider's centre serves as both a point of the slice and its normal. With the
        // centre at (0, 1, 0), the cell (1, 1, 0) gives 0 and turns, while (1, 0, 0) gives -1 and
        // stays.
        const bool inSlice = std::abs(Dot(point - middle, middle)) < 0.5f;
        twisted.insert(inSlice ? CellAt(FromEuler(slice.Rotation) * point) : cell);
    }
    return twisted;
}

const Object* NextSliceMove(const AxisRotator& cube) {
    Cells symbols, slots;
    std::vector<Move<Cells>> moves;
    cube.Self().Walk([&](const Object& part) {
        // Places are taken in the cube's own space, so turning the whole cube changes nothing.
        // They are kept as sets, so any symbol may fill any slot.
        const Cell cell = CellAt(cube.Self().ToLocal(part.Position()));
        if (part.HasTag("IndestructibleSymbol")) symbols.insert(cell);
        if (part.Name() == "Slot") slots.insert(cell);
        if (const auto* rotator = part.Get<RotatorModule>())
            moves.push_back({&part, std::bind(Twisted, std::placeholders::_1,
                                              cube.SelfCollideTriggers.at(rotator->TriggerNum))});
    });
    return FirstMove(symbols, slots, moves);
}

}  // namespace

const Switch* Switchboard::Changing(const Object& module) const {
    if (switches_.empty()) return nullptr;
    // The module counts as carried when it lies within the group that the switch animates.
    const auto carries = [&](const Animator* group) { return group && module.IsWithin(group->Self()); };
    for (const Switch* control : switches_) {
        if (std::ranges::any_of(control->Animators, carries)) return control;
    }
    // A follower names no switch of its own here, so the first one found stands for it.
    return module.GetInParents<SwitchFollower>() ? switches_.front() : nullptr;
}

const Object* NextPuzzleMove() {
    for (const Lock* lock : Object::FindComponents<Lock>()) {
        const Object* move =
            lock->axisRotator ? NextSliceMove(*lock->axisRotator) : NextCodeMove(CodeOf(*lock));
        // Null may mean solved, frozen or out of reach; in each case the next lock gets its turn,
        // and the final door comes last.
        if (move) return move;
    }
    const auto* finalDoor = Object::FindComponent<CheckFinalCoreLevelAnimations>();
    return finalDoor ? NextCodeMove(CodeOf(*finalDoor)) : nullptr;
}

}  // namespace drive
