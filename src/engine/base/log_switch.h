#pragma once

namespace engine {

// Drops log lines for the rest of the run. Fatal errors are still told.
void SilenceLog();

}  // namespace engine
