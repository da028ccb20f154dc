#pragma once

namespace engine {

// Drops log lines for the rest of the run. Fatal errors are still told.
void SilenceLog();

// Drops log lines while it lives, for a tool that runs the game only to see what it trips on.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool wasSilenced_;
};

}  // namespace engine
