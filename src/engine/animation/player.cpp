/*
 * Runs the layers of one machine over a single list of parameter values. Playheads read and change
 * those values through the player, and a count of interruptions tells an Advance under way, here
 * and in the playhead, to stop.
 */
#include "engine/animation/player.h"

namespace engine::animation {

Player::Player(const Machine& machine, const Scope& scope)
    : machine_(&machine), values_(machine.parameters.size()) {
    for (const Layer& layer : machine.layers) playheads_.emplace_back(layer, scope);
    Reset();
}

void Player::Remap(const Counterparts& counterparts) {
    for (Playhead& playhead : playheads_) {
        for (BoundState& state : playhead.States()) state.Remap(counterparts);
    }
    Reset();
}

void Player::Set(size_t parameter, double value) {
    values_[parameter] = machine_->parameters[parameter].Fit(value);
    // Done at every change, so a condition that lapses only briefly between two frames still frees
    // its transition.
    for (Playhead& playhead : playheads_) playhead.Rearm(values_);
}

void Player::UseTriggers(const Condition& condition) {
    for (const size_t trigger : condition.triggers) Set(trigger, 0);
}

Playhead* Player::LayerWith(std::string_view state) {
    for (Playhead& playhead : playheads_) {
        if (playhead.FindState(state)) return &playhead;
    }
    return nullptr;
}

void Player::Advance(Animator& animator, float seconds) {
    // If a hook in one layer interrupts the run, the layers after it are left out of this frame.
    const unsigned before = interruptions_;
    for (Playhead& playhead : playheads_) {
        if (interruptions_ == before) playhead.Advance(*this, animator, seconds);
    }
}

void Player::Reset() {
    Interrupt();
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = machine_->parameters[i].initial;
    for (Playhead& playhead : playheads_) playhead.Reset();
}

// Covers all states of all layers at once, since the first one entered may write what another also
// drives.
void Player::NoteRestOnce() {
    if (std::exchange(restNoted_, true)) return;
    for (Playhead& playhead : playheads_) {
        for (BoundState& state : playhead.States()) {
            for (Channel& channel : state.channels) channel.NoteRest(*this);
        }
    }
}

}  // namespace engine::animation
