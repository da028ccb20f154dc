// The commands in which the bot plays. Each starts the session itself.
#pragma once

#include <iosfwd>

#include "drive/session.h"

namespace drive {

// Plays from the session's scene up to and including `last`, and writes a line for each scene. With a
// folder, saves a picture of each. A Failure if the bot gets stuck.
void Play(Session& session, int last, const std::filesystem::path& shots, std::ostream& out);

// Random touches, keys and focus changes; then the bot must still be able to leave the scene.
void PlayLikeAMonkey(Session& session, float seconds, std::ostream& out);

// Draws every frame while the bot plays, and writes what that costs, one `name value` a line.
void Bench(Session& session, std::ostream& out);

}  // namespace drive
