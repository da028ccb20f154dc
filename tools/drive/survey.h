// The commands that look at the data without playing it. They need a running engine.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "drive/session.h"

namespace drive {

// Builds every scene and prefab, plays each listed scene's first frames, and writes each distinct problem on
// a line. A Failure if there is any.
void CheckData(Session& session, std::ostream& out);

// A line per registered type: its name, a tab, and the number of listed scenes that hold it. Given the folder
// that test stages recorded into, a tab and "staged" follow for a type that a stage has run, "-" for one not.
void ListComponents(std::ostream& out, const std::optional<std::filesystem::path>& staged = {});

}  // namespace drive
