// A game started in the middle, with nothing stored yet, should find what a player would have stored on the
// way there.
#pragma once

namespace game {

// Does nothing for the first scene, or once anything at all is stored.
void StoreArrivalAt(int sceneIndex);

}  // namespace game
