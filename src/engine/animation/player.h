// One animator's run of a shared Machine: the values of its parameters and a playhead for each layer.
#pragma once

#include "engine/animation/playhead.h"

namespace engine::animation {

class Player {
public:
    Player(const Machine& machine, const Scope& scope);
    // Turns a copy into a fresh run on the copied objects.
    void Remap(const Counterparts& counterparts);

    std::optional<size_t> FindParameter(std::string_view name) const {
        return FindNamed(machine_->parameters, name);
    }
    double Get(size_t parameter) const { return values_[parameter]; }
    void Set(size_t parameter, double value);
    bool Meets(const Condition& condition) const { return condition.Holds(values_); }
    void UseTriggers(const Condition& condition);

    std::span<Playhead> Layers() { return playheads_; }
    Playhead& Main() { return playheads_.front(); }
    // The first layer that has such a state.
    Playhead* LayerWith(std::string_view state);

    void Advance(Animator& animator, float seconds);
    // Ends any Advance that is under way.
    void Interrupt() { ++interruptions_; }
    unsigned Interruptions() const { return interruptions_; }
    void Reset();
    // Before anything is first written, so that no state mistakes another's work for the rest pose.
    void NoteRestOnce();

private:
    const Machine* machine_;
    std::vector<double> values_;
    std::vector<Playhead> playheads_;
    unsigned interruptions_ = 0;
    bool restNoted_ = false;
};

}  // namespace engine::animation
