/*
 * Turns a State, which is only pointed to and must outlive this, into parts bound to real objects.
 * The constructor makes channels from tracks, actions from events and instances from behaviour
 * entries. A plain copy still shares its behaviours with the original until Remap replaces them.
 */
#include "engine/animation/bound_state.h"

#include "engine/base/strings.h"

namespace engine::animation {
namespace {

// Each object found gets its own channel, later than the one before by the stagger: with 0.1,
// three objects start at 0, 0.1 and 0.2.
void AddChannels(const Track& track, const Scope& scope, std::vector<Channel>& channels) {
    if (track.parameter) return channels.push_back({track, nullptr, 0});
    float delay = 0;
    for (Object* object : scope.FindAll(track.address.objectPath, track.name)) {
        const Entity* target = track.address.Within(*object);
        if (!target)
            track.name.Fail("'{}' has no {}{}", object->Path(), track.address.componentKey,
                            MadeBy(object->Key(), object->MadeBy(), track.name));
        // Nothing is done with the value; the read only proves that the path leads somewhere on
        // this target, so that a bad one fails while binding.
        if (!track.field->Read(target, [](void*) {})) track.name.Fail("the list has no such item");
        channels.emplace_back(track, target, delay);
        delay += track.stagger;
    }
}

std::shared_ptr<StateBehaviour> MakeBehaviour(const Node::Entry& entry, const Scope& scope) {
    // The part after '#' is not in the type's name. Find is dereferenced unchecked because
    // IsBehaviour in machine.cpp let the key through only after finding the same type.
    const EntityType& type = *Types::Find(Split(entry.key.Text(), '#').first);
    std::shared_ptr<StateBehaviour> behaviour = type.Make<StateBehaviour>();
    if (!behaviour)
        entry.key.Fail("{0} is no state behaviour; its fields are animated as '{0}.field'", type.name);
    type.describe().Read(behaviour.get(), entry.value, scope);
    if (!scope.standalone) type.describe().CheckRequired(behaviour.get(), entry.key, entry.value);
    return behaviour;
}

}  // namespace

BoundState::BoundState(const State& state, const Scope& scope) : state(&state), length(state.length) {
    for (const Track& track : state.tracks) AddChannels(track, scope, channels);
    for (const State::Event& event : state.events) events.push_back(Action::FromData(event.action, scope));
    for (const Node::Entry& entry : state.behaviours) behaviours.push_back(MakeBehaviour(entry, scope));
    // A loop keeps its length, as Channel::Write wraps delayed targets round within it. Otherwise
    // a state of length 1 whose last channel is delayed by 0.2 gets 1.2.
    if (state.loop) return;
    for (const Channel& channel : channels) length = std::max(length, state.length + channel.Delay());
}

void BoundState::Remap(const Counterparts& counterparts) {
    for (Channel& channel : channels) channel.Remap(counterparts);
    for (Action& event : events) event.Remap(counterparts);
    for (std::shared_ptr<StateBehaviour>& behaviour : behaviours) {
        const StateBehaviour& original = *behaviour;
        std::shared_ptr<StateBehaviour> twin = Types::Of(typeid(original)).Make<StateBehaviour>();
        // Only described fields carry over; anything else in the twin stays as Make left it.
        for (const Field& field : original.Described().fields)
            field.Copy(&original, twin.get(), counterparts);
        behaviour = std::move(twin);
    }
}

}  // namespace engine::animation
