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

// Draws a sample of the frames while the bot plays, and writes what they cost, one `name value` a line.
void Bench(Session& session, std::ostream& out);

// Loads the scene 200 times, and writes the subscribers and the heap before and after. A Failure if
// subscribers pile up.
void Soak(Session& session, std::ostream& out);

}  // namespace drive
