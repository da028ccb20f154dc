// A run that starts in the middle of the game should find what a player would have stored on the way there.
#pragma once

namespace drive {

void StoreArrivalAt(int sceneIndex);

}  // namespace drive
