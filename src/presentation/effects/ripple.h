#pragma once

#include "core/game.h"

namespace game {

// Sends out a copy of a ring, behind its siblings. The copy's own animation ends by destroying it.
inline Object& EmitRipple(const Object& ring) {
    Object& copy = ring.Copy(ring.Parent());
    copy.SetSiblingIndex(0);
    copy.SetActive(true);
    return copy;
}

}  // namespace game
