// What the fuzzers share. Bad data may be refused with a DataError; any other way of failing is a fault.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/log_switch.h"
#include "engine/engine.h"
#include "engine/run.h"
#include "engine/scene/scene_loader.h"

namespace fuzz {

using namespace engine;

// Hands the input to `use` within a fresh run on the game's data, less its list of scenes.
inline int Try(const uint8_t* bytes, size_t size, FunctionRef<void(Engine&, std::string_view)> use) {
    Engine engine({.dataFolders = {SOURCE_DIR "/tools/fuzz/data", SOURCE_DIR "/data", BUILD_DIR}});
    SilenceLog();
    try {
        use(engine, {reinterpret_cast<const char*>(bytes), size});
    } catch (const DataError&) {
    }
    return 0;
}

inline void PlayScene(Engine& engine, std::string_view scene, int frames) {
    constexpr float kLongFrame = 0.1f;
    Shared<SceneLoader>().Open({.name = "Fuzzed", .description = Node::Parse(scene, "fuzzed.yaml")});
    for (int i = 0; i < frames; ++i) engine.Frame(kLongFrame);
}

}  // namespace fuzz
