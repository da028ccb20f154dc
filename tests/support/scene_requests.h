#pragma once

#include "support/stage.h"

namespace test {

// Plays on until the game asks for a scene, and gives its name; empty if it does not ask in time.
inline std::string NextSceneAskedFor(Stage& stage, float seconds = 10) {
    std::optional<int> asked;
    const Connection watch = Scenes::RequestedEvent.Connect([&](int index) { asked = index; });
    return stage.WaitUntil([&] { return asked.has_value(); }, seconds) ? Scenes::NameOf(*asked) : "";
}

}  // namespace test
