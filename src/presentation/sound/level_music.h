#pragma once

// A scene's music is on the object with this tag, for whatever moves in time with it.

#include "core/game.h"

namespace game {

inline constexpr std::string_view kLevelMusicTag = "LevelMusic";

template <class T>
T* FindOnLevelMusic() {
    const Object* music = Object::FindByTag(kLevelMusicTag);
    return music ? music->Get<T>() : nullptr;
}

}  // namespace game
