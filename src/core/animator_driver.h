#pragma once

// The base of the many small components that steer one animator. In data, `Type: path` names that animator.
// Once it has been destroyed, writes are dropped and reads give zero.

#include "core/game.h"

namespace game {

// Which of its variants a machine plays, and how many it has.
inline constexpr std::string_view kAnimNum = "AnimNum";
inline constexpr std::string_view kMaxAnimNum = "MaxAnimNum";

class AnimatorDriver : public Component {
public:
    Ref<Animator> animator;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("animator", &AnimatorDriver::animator).Required();
        s.Shorthand("animator");
    }

protected:
    void Run() {
        if (animator) animator->SetEnabled(true);
    }
    void Freeze() {
        if (animator) animator->SetEnabled(false);
    }

    bool GetBool(std::string_view name) const { return animator && animator->GetBool(name); }
    int GetInt(std::string_view name) const { return animator ? animator->GetInt(name) : 0; }
    void Set(std::string_view name, bool value) {
        if (animator) animator->SetBool(name, value);
    }
    void Set(std::string_view name, int value) {
        if (animator) animator->SetInt(name, value);
    }
    // For Validate, with the parameters that the code sets: a machine that lacks one would ignore it, and
    // whatever waits on it would wait for ever.
    void NeedParameters(std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names) {
            if (!animator->HasParameter(name))
                Reject("the machine of '{}', written at {}, has no parameter '{}'", animator->Self().Path(),
                       animator->Where(), name);
        }
    }
};

}  // namespace game
