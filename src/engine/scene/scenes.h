#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace engine {

// A load that takes a few frames and can be held back once it is ready.
struct SceneLoading {
    static constexpr float kReady = 0.9f;

    // Stays at kReady while held back; 1 once the scene is in.
    float progress = 0;
    bool mayActivate = true;

    bool IsDone() const { return progress == 1; }
};

// The scene list (scenes.yaml) and the way from one scene to another. A load happens at the end of the
// frame; of two requests the last wins. A scene that is unknown or not made yet is refused with a log
// line, and the current one starts again instead.
namespace Scenes {

int Count();
// -1 for an unknown name.
int IndexOf(std::string_view name);
// Empty for an unknown index.
const std::string& NameOf(int index);
bool IsMade(int index);

int ActiveIndex();
const std::string& ActiveName();

void Load(int index);
void Load(std::string_view name);
std::shared_ptr<SceneLoading> LoadAsync(int index);

// Raised with the index asked for, whether or not that scene can be loaded.
inline Event<int> RequestedEvent;
// Between the old scene's last call and the new scene's first.
inline Event<> UnloadedEvent;
inline Event<> LoadedEvent;

}  // namespace Scenes
}  // namespace engine
