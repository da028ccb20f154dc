#include "engine/animation/machine.h"

#include <algorithm>
#include <map>

#include "engine/base/strings.h"
#include "engine/data/values.h"

namespace engine::animation {
namespace {

constexpr float kShortestLoop = 0.001f;
// Far beyond what any state needs. Play stays bounded past them as well, but data that asks for more is
// a slip that `check` should name.
constexpr float kLongestTime = 1e6f;
constexpr float kFastest = 1000;
constexpr std::string_view kSettings[] = {"length", "speed",   "loop",   "ease", "stagger", "fade",
                                          "clip",   "reverse", "events", "when", "then"};

bool IsBehaviour(const Node& key) {
    return !Contains(key.Text(), ".") && Types::Find(Split(key.Text(), '#').first);
}

bool IsSetting(const Node& key) { return std::ranges::count(kSettings, key.Text()) > 0; }

float Amount(const Node& node, float otherwise, float largest = kLongestTime) {
    if (!node) return otherwise;
    if (!(node.Float() >= 0 && node.Float() <= largest))
        node.Expected(format("a number from 0 to {}", largest));
    return node.Float();
}

// The latest time that the state's own keys and events give in seconds.
float LastTime(const Node& state) {
    float last = 0;
    for (const auto& [key, value] : state.Entries()) {
        if (!value.IsMap() || key.Text() == "when" || IsBehaviour(key)) continue;
        for (const Node::Entry& timed : value.Entries()) {
            if (ParseNumber<float>(timed.key.Text())) last = std::max(last, Amount(timed.key, 0));
        }
    }
    return last;
}

bool Passes(const Condition::Test& test, double value) {
    return value < test.operand ? test.less : value > test.operand ? test.greater : test.equal;
}

// Whether some value of each parameter passes all of its tests at once. Between and beside the operands
// lie all the outcomes that the tests can tell apart.
bool CanAllPass(std::span<const Condition::Test> tests, std::span<const Parameter> parameters) {
    for (const Condition::Test& each : tests) {
        std::vector<double> candidates = {0, 1};
        if (parameters[each.parameter].kind != Parameter::Kind::Bool) {
            for (const Condition::Test& other : tests) {
                if (other.parameter != each.parameter) continue;
                for (const double step : {-1.0, -0.5, 0.0, 0.5, 1.0})
                    candidates.push_back(other.operand + step);
            }
        }
        const Parameter& parameter = parameters[each.parameter];
        const bool any = std::ranges::any_of(candidates, [&](double value) {
            if (parameter.Fit(value) != value) return false;
            return std::ranges::all_of(tests, [&](const Condition::Test& test) {
                return test.parameter != each.parameter || Passes(test, value);
            });
        });
        if (!any) return false;
    }
    return true;
}

// What a state sets parameters to as it is entered, before its transitions are looked at; none for a value
// that depends on what was there before.
std::map<size_t, std::optional<double>> ParametersSetOnEntry(const State& state,
                                                             std::span<const Parameter> parameters) {
    std::map<size_t, std::optional<double>> set;
    for (const Track& track : state.tracks) {
        if (!track.parameter) continue;
        const bool known = !track.keys.empty() && track.keys[0].time == 0 && track.keys[0].found == Vec4(0) &&
                           !track.reversed;
        set[*track.parameter] =
            known ? std::optional(parameters[*track.parameter].Fit(track.keys[0].value.x)) : std::nullopt;
    }
    return set;
}

// Finds states that hand over to each other in a circle without time passing: each transition uses no
// trigger and waits for no end, or for the end of a state that takes no time, and the values that it asks
// for can all hold together with what the states of the circle set.
class CircleFinder {
public:
    CircleFinder(const Layer& layer, std::span<const Parameter> parameters)
        : layer_(layer), parameters_(parameters), onPath_(layer.states.size()) {}

    // The states of a circle, or none.
    std::vector<size_t> Find() {
        for (size_t first = 0; first < layer_.states.size(); ++first) {
            states_ = {first};
            if (Walk(first)) return states_;
        }
        return {};
    }

private:
    // Enough for the machines that data holds; a larger one is left unchecked rather than slow.
    static constexpr int kMostSteps = 10000;

    bool Walk(size_t first) {
        const size_t at = states_.back();
        const State& state = layer_.states[at];
        onPath_[at] = true;
        for (const Transition& transition : state.transitions) {
            const Condition& condition = transition.condition;
            if (!condition.triggers.empty() || (condition.atEnd && state.length > 0)) continue;
            if (++steps_ > kMostSteps) break;
            if (transition.to < first || (onPath_[transition.to] && transition.to != first)) continue;
            taken_.push_back(&transition);
            if (transition.to == first ? Holds() : Through(transition.to, first)) return true;
            taken_.pop_back();
        }
        onPath_[at] = false;
        return false;
    }

    bool Through(size_t state, size_t first) {
        states_.push_back(state);
        if (Walk(first)) return true;
        states_.pop_back();
        return false;
    }

    // Whether the circle found can be gone round again and again.
    bool Holds() const {
        const size_t count = states_.size();
        std::vector<std::map<size_t, std::optional<double>>> set;
        for (size_t i = 0; i < count; ++i) {
            set.push_back(ParametersSetOnEntry(layer_.states[states_[i]], parameters_));
            // Fading in, a state sets nothing in its first moment.
            if (taken_[(i + count - 1) % count]->fade > 0 && !set.back().empty()) return false;
        }
        std::vector<Condition::Test> free;
        for (size_t i = 0; i < count; ++i) {
            for (const Condition::Test& test : taken_[i]->condition.tests) {
                const std::optional<double>* value = nullptr;
                for (size_t back = 0; back < count && !value; ++back) {
                    const auto& setHere = set[(i + count - back) % count];
                    if (const auto found = setHere.find(test.parameter); found != setHere.end())
                        value = &found->second;
                }
                if (!value)
                    free.push_back(test);
                else if (!*value || !Passes(test, **value))
                    return false;
            }
        }
        return CanAllPass(free, parameters_);
    }

    const Layer& layer_;
    std::span<const Parameter> parameters_;
    std::vector<bool> onPath_;
    std::vector<size_t> states_;
    std::vector<const Transition*> taken_;
    int steps_ = 0;
};

class LayerReader {
public:
    LayerReader(const Node& layer, std::span<const Parameter> parameters)
        : layer_(layer), states_(layer.Required("states")), parameters_(parameters) {}

    Layer Read() const {
        Layer layer;
        for (const Node::Entry& entry : states_.Entries()) layer.states.push_back(ReadState(entry));
        if (layer.states.empty()) states_.Expected("at least one state");
        if (const Node start = layer_["start"]) layer.start = IndexOf(start);
        layer.any = ReadTransitions(layer_["any"]);
        for (const Transition& transition : layer.any) {
            if (transition.condition.atEnd) layer_["any"].Fail("'end' belongs in a state's own 'when'");
        }
        RefuseCircles(layer);
        return layer;
    }

private:
    // The animator would go round such a circle within one moment, every frame.
    void RefuseCircles(const Layer& layer) const {
        const std::vector<size_t> circle = CircleFinder(layer, parameters_).Find();
        if (circle.empty()) return;
        std::string names;
        for (const size_t state : circle) names += format("'{}' to ", layer.states[state].name);
        const Node& first = states_.Entries()[circle.front()].value;
        const Node where = first["when"] ? first["when"] : first["then"] ? first["then"] : first;
        where.Fail("{}'{}' can hand over for ever without time passing", names,
                   layer.states[circle.front()].name);
    }

    size_t IndexOf(const Node& name) const {
        const auto states = states_.Entries();
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].key.Text() == name.Text()) return i;
        }
        name.Fail("there is no state '{}'", name.Text());
    }

    State ReadState(const Node::Entry& entry) const {
        const Node& node = entry.value;
        State state = ReadClip(node, 0);
        state.name = entry.key.Text();
        state.speed = Amount(node["speed"], 1, kFastest);
        for (const Node::Entry& part : node.Entries()) {
            if (IsBehaviour(part.key)) state.behaviours.push_back(part);
        }
        const Node events = node["events"];
        for (const auto& [time, action] : events.Entries()) {
            // Most often a variable that was left without its value: what should follow would never happen.
            if (action.IsEmpty()) action.Fail("an event at {} has nothing to do", time.Text());
            state.events.push_back({ReadTime(time, state.length), action});
        }
        std::ranges::stable_sort(state.events, {}, &State::Event::time);
        state.transitions = ReadTransitions(node["when"]);
        if (const Node next = node["then"]) state.transitions.push_back(To(next, {.atEnd = true}));
        return state;
    }

    // A state with only its tracks, length and looping.
    State ReadClip(const Node& node, size_t depth) const {
        State state = BorrowedClip(node, depth);
        const float borrowedLength = state.length;
        state.length = Amount(node["length"], std::max(borrowedLength, LastTime(node)));
        if (node["length"] && borrowedLength > 0) Stretch(state, borrowedLength);
        if (const Node loop = node["loop"]) state.loop = loop.Bool();
        if (state.loop && state.length < kShortestLoop) node.Fail("a loop needs a length");

        const Ease ease = node["ease"] ? engine::Read<Ease>(node["ease"]) : Ease::Linear;
        for (const Node::Entry& part : node.Entries()) {
            if (IsSetting(part.key) || IsBehaviour(part.key)) continue;
            Track& track = state.tracks.emplace_back(Track::Read(part, parameters_, state.length, ease));
            track.stagger = Amount(node["stagger"], 0);
        }
        return state;
    }

    State BorrowedClip(const Node& node, size_t depth) const {
        const Node reverse = node["reverse"];
        const Node lender = reverse ? reverse : node["clip"];
        if (!lender) return {};
        if (reverse && node["clip"]) reverse.Fail("a state takes 'clip' or 'reverse', not both");
        if (depth == states_.Entries().size())
            lender.Fail("'{}' borrows its clip from itself", lender.Text());
        State state = ReadClip(states_.Entries()[IndexOf(lender)].value, depth + 1);
        for (Track& track : state.tracks) track.reversed = track.reversed != bool(reverse);
        return state;
    }

    static void Stretch(State& state, float oldLength) {
        for (Track& track : state.tracks) {
            track.stagger *= state.length / oldLength;
            for (Key& key : track.keys) key.time = key.time / oldLength * state.length;
        }
    }

    std::vector<Transition> ReadTransitions(const Node& rules) const {
        std::vector<Transition> transitions;
        for (const auto& [text, target] : rules.Entries()) {
            for (const Condition& condition : Condition::Read(text, parameters_)) {
                transitions.push_back(To(target, condition));
            }
        }
        return transitions;
    }

    // `Idle`, or `Idle over 0.2`.
    Transition To(const Node& target, const Condition& condition) const {
        const std::vector<Node> words = SplitText(target, " over ");
        const size_t to = IndexOf(words.front());
        return {condition, to,
                Amount(words.size() > 1 ? words.back() : states_.Entries()[to].value["fade"], 0)};
    }

    Node layer_;
    Node states_;
    std::span<const Parameter> parameters_;
};

}  // namespace

Machine Machine::Read(const Node& description) {
    Machine machine;
    const Node parameters = description["parameters"];
    for (const Node::Entry& entry : parameters.Entries())
        machine.parameters.push_back(Parameter::Read(entry));
    machine.layers.push_back(LayerReader(description, machine.parameters).Read());
    const Node layers = description["layers"];
    for (const Node::Entry& layer : layers.Entries()) {
        layer.value.AllowOnly({"start", "states", "any"});
        machine.layers.push_back(LayerReader(layer.value, machine.parameters).Read());
    }
    return machine;
}

}  // namespace engine::animation
