#pragma once

#include <iosfwd>
#include <string>

#include "drive/session.h"

namespace drive {

// Plays a script, as docs/driving.md describes them, a line at a time; `print` writes to `out`. The first
// line that cannot be carried out is a Failure that begins with the script's name and the line's number.
void RunScript(Session& session, std::istream& script, const std::string& name, std::ostream& out);

}  // namespace drive
