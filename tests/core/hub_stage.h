#pragma once

// A hub with nothing around it, so that a test can play the parts of the avatar and the interface.

#include "avatar/input_manager.h"
#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "support/stage.h"

namespace test {

using namespace game;

class HubStage : public Stage {
public:
    // `fields` are the hub's; `objects` are further lines at the top of the scene.
    void OpenLevel(const std::string& name, std::string_view fields = "", std::string_view objects = "") {
        Open(format("children:\n  Hub: {{GameManager: {{{}}}}}\n  InputManager: {{InputManager: }}\n{}",
                    fields, objects),
             name);
        Frames();
    }

    static GameManager& Hub() { return *GameManager::Instance; }
    bool InputIsOn() const { return Get<InputManager>("InputManager").InputIsActive; }

    template <class... Args, class... Values>
    void Raise(Event<Args...>& event, Values&&... values) {
        event.Raise(values...);
        Frames();
    }
    void Launch() { Raise(StartZone::GlitchLounchedEvent); }
    void Die() { Raise(Vureru::GlitchDiedEvent, avatar, Vureru::DeathType::Other); }
    void Win() {
        Raise(Vureru::HitCoreEvent, avatar);
        Frames(5);
    }

    Vureru avatar;
};

}  // namespace test
