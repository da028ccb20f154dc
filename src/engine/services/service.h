// A service is something the game asks of the machine it runs on. Its class is both the interface
// and a plain form that works in memory and remembers what it was asked, so a test needs no set-up;
// a platform derives from it and provides its own before the first scene loads.
//
//     Haptics::Get().Pulse(Impact::Light);
#pragma once

#include <memory>
#include <utility>

#include "engine/base/shared.h"

namespace engine {

template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Get() {
        auto& form = Shared<Slot>().form;
        if (!form) form = std::make_unique<Interface>();
        return *form;
    }

    // Puts a `Form` in charge for the rest of this run.
    template <class Form, class... Args>
    static Form& Provide(Args&&... args) {
        auto& form = Shared<Slot>().form;
        form = std::make_unique<Form>(std::forward<Args>(args)...);
        return static_cast<Form&>(*form);
    }

private:
    struct Slot {
        std::unique_ptr<Interface> form;
    };
};

}  // namespace engine
