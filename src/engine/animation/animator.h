// Runs an animation state machine (docs/data/animation.md) on its object. Game code mostly sets
// parameters and leaves the rest to the machine's data.
//
// Disabling an animator freezes it, but its parameters can still be set and it can be stepped by hand.
// Hiding its object resets state and parameters, and until it is shown again every command is ignored.
#pragma once

#include <memory>
#include <string_view>

#include "engine/data/description.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

namespace animation {
class Player;
}

// Code that data attaches to a state. It is described and registered like a component, and every animator
// has its own instance. Hiding the object does not count as leaving the state.
class StateBehaviour : public Entity {
public:
    virtual void OnEnter(Animator&) {}
    virtual void OnExit(Animator&) {}
};

class Animator final : public Component {
public:
    // Both outlast hiding.
    float speed = 1;
    bool unscaled = false;

    static void Describe(Schema<Animator>& s);

    // A parameter that the machine lacks reads as zero and ignores writes.
    void SetBool(std::string_view name, bool value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(Get(name)); }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }

    bool HasParameter(std::string_view name) const;
    // The file and line of its machine or states, for a message.
    std::string Where() const;
    bool HasState(std::string_view name) const;
    // Those of all its states.
    std::vector<const StateBehaviour*> Behaviours() const;
    // Whether it takes commands, enabled or not.
    bool IsInitialised() const;
    // Also by its states' events.
    bool LeadsOn() const override;

    // These three speak of the main layer. A clip goes by the name of its state.
    std::string_view StateName() const;
    // 1 at the clip's end, and counting on from there.
    float NormalisedTime() const;
    // Jumps within the current state; events up to and at that time do not fire.
    void Seek(float normalisedTime);

    // Starts a state from its beginning, even the current one. Like Seek, it shows at the next step.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalisedTime);
    // Advances by hand, enabled or not. Going backward fires no events.
    void Step(float seconds);

private:
    // Described as one field, so that a copy of the object gets a machine bound to its own parts.
    struct Binding {
        Node file;
        std::shared_ptr<animation::Player> player;

        static Binding FromData(const Node& file) { return {file, nullptr}; }
        void Remap(const Counterparts& counterparts);
    };

    void Link(const Scope& scope) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHidden() override;

    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;

    Binding binding_;
    Node vars_;
    Node parameters_;
    Node start_;
    Node states_;
    Node any_;
    Node layers_;
};

// The names of a component's type and, for an animator, of the types of its state behaviours.
std::vector<std::string> TypeNamesOf(const Component& component);

}  // namespace engine
