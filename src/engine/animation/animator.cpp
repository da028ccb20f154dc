/*
 * Ties an animator's described data to an animation::Player, which holds the layers and does the
 * stepping. Link builds the player from the data, and Binding::Remap gives a copied object its
 * own. Enabling and disabling put the animator into and out of the shared AnimationSystem, while
 * hiding resets the player. Commands pass through IsInitialised first; queries such as Get need
 * only a player, and fall back to an empty or zero answer without one.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/player.h"
#include "engine/base/shared.h"
#include "engine/data/schema.h"

namespace engine {
namespace {

const Registered<Animator> types;

}  // namespace

void Animator::Describe(Schema<Animator>& s) {
    s.Field("machine", &Animator::binding_);
    s.Shorthand("machine");
    s.Field("vars", &Animator::vars_);
    s.Field("parameters", &Animator::parameters_);
    s.Field("start", &Animator::start_);
    s.Field("states", &Animator::states_);
    s.Field("any", &Animator::any_);
    s.Field("layers", &Animator::layers_);
    s.Field("speed", &Animator::speed);
    s.Field("unscaled", &Animator::unscaled);

    using Name = const std::string&;
    s.Hook("SetTrue", [](Animator& a, Name name) { a.SetBool(name, true); });
    s.Hook("SetFalse", [](Animator& a, Name name) { a.SetBool(name, false); });
    s.Hook("SetBool", [](Animator& a, Name name, bool value) { a.SetBool(name, value); });
    s.Hook("SetInt", [](Animator& a, Name name, int value) { a.SetInt(name, value); });
    s.Hook("SetFloat", [](Animator& a, Name name, float value) { a.SetFloat(name, value); });
    s.Hook("SetTrigger", [](Animator& a, Name name) { a.SetTrigger(name); });
    s.Hook("PlayState", [](Animator& a, Name state) { a.Play(state); });
}

// A copied Binding still shares its player with the original through the shared_ptr. The player is
// cloned before it is remapped, since remapping the shared one would turn the original animator
// towards the copy's objects.
void Animator::Binding::Remap(const Counterparts& counterparts) {
    if (!player) return;
    player = std::make_shared<animation::Player>(*player);
    player->Remap(counterparts);
}

void Animator::Link(const Scope& scope) {
    if (binding_.file.IsEmpty() && states_.IsEmpty()) Reject("an Animator needs a 'machine' or 'states'");
    const std::pair<const char*, const Node&> parts[] = {{"parameters", parameters_},
                                                         {"start", start_},
                                                         {"states", states_},
                                                         {"any", any_},
                                                         {"layers", layers_}};
    std::vector<Node::Entry> additions;
    for (const auto& [key, part] : parts) {
        if (!part.IsEmpty()) additions.push_back({part.WithText(key), part});
    }
    // States written on the animator itself come before the file as the node to extend; Where
    // makes the same choice.
    const Node& place = states_.IsEmpty() ? binding_.file : states_;
    const auto& machine = animation::Machine::Of(binding_.file, vars_, place.WithEntries(additions), scope);
    binding_.player = std::make_shared<animation::Player>(machine, scope);
}

void Animator::OnEnable() { Shared<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
    Shared<AnimationSystem>().Remove(*this);
    if (binding_.player) binding_.player->Interrupt();
}

void Animator::OnHidden() {
    if (binding_.player) binding_.player->Reset();
}

// Being enabled is not asked for, so a disabled animator on an active object still takes commands.
bool Animator::IsInitialised() const { return binding_.player && Self().IsActive(); }

bool Animator::HasParameter(std::string_view name) const {
    return binding_.player && binding_.player->FindParameter(name);
}

std::string Animator::Where() const { return (states_.IsEmpty() ? binding_.file : states_).Where(); }

bool Animator::HasState(std::string_view name) const {
    return binding_.player && binding_.player->LayerWith(name);
}

// The pointers are borrowed from the player's states, so they must not be kept longer than the
// player.
std::vector<const StateBehaviour*> Animator::Behaviours() const {
    std::vector<const StateBehaviour*> all;
    if (!binding_.player) return all;
    for (animation::Playhead& layer : binding_.player->Layers()) {
        for (const animation::BoundState& state : layer.States()) {
            for (const auto& behaviour : state.behaviours) all.push_back(behaviour.get());
        }
    }
    return all;
}

bool Animator::LeadsOn() const {
    if (Component::LeadsOn()) return true;
    if (!binding_.player) return false;
    for (animation::Playhead& layer : binding_.player->Layers()) {
        for (const animation::BoundState& state : layer.States()) {
            if (std::ranges::any_of(state.events, &Action::LeadsOn)) return true;
        }
    }
    return false;
}

// The typed setters all end here with their value as a double, so true arrives as 1.
void Animator::Set(std::string_view name, double value) {
    if (!IsInitialised()) return;
    if (const auto parameter = binding_.player->FindParameter(name)) binding_.player->Set(*parameter, value);
}

// Checks only for a player, so a parameter can be read while the object is inactive, when Set
// would ignore a write.
double Animator::Get(std::string_view name) const {
    const auto parameter = binding_.player ? binding_.player->FindParameter(name) : std::nullopt;
    return parameter ? binding_.player->Get(*parameter) : 0;
}

std::string_view Animator::StateName() const {
    return binding_.player ? binding_.player->Main().StateName() : "";
}

float Animator::NormalisedTime() const {
    return binding_.player ? binding_.player->Main().NormalisedTime() : 0;
}

void Animator::Seek(float normalisedTime) {
    if (IsInitialised()) binding_.player->Main().Seek(*binding_.player, *this, normalisedTime);
}

void Animator::Play(std::string_view state) {
    if (!IsInitialised()) return;
    if (animation::Playhead* layer = binding_.player->LayerWith(state)) {
        layer->Enter(*binding_.player, *this, *layer->FindState(state));
    } else {
        Log("the animator of '{}' has no state '{}'", Self().Path(), state);
    }
}

void Animator::Play(std::string_view state, float normalisedTime) {
    animation::Playhead* layer = IsInitialised() ? binding_.player->LayerWith(state) : nullptr;
    // A state that is already current in its layer is not entered again, only moved to the new
    // time. Without a layer the plain Play is still called, so that an unknown name gets logged.
    if (!layer || layer->StateName() != state) Play(state);
    // Asked a second time, because entering the state may have changed the answer.
    if (layer && IsInitialised()) layer->Seek(*binding_.player, *this, normalisedTime);
}

// A step of 0 goes through as well: PoseNewcomers uses it to give a first pose.
void Animator::Step(float seconds) {
    if (IsInitialised()) binding_.player->Advance(*this, seconds);
}

std::vector<std::string> TypeNamesOf(const Component& component) {
    std::vector<std::string> names{component.Described().name};
    if (const auto* animator = dynamic_cast<const Animator*>(&component)) {
        // There is one entry per behaviour instance, so a type used in two states is named twice.
        for (const StateBehaviour* behaviour : animator->Behaviours())
            names.push_back(behaviour->Described().name);
    }
    return names;
}

}  // namespace engine
