// Analytics that never leave the machine: one JSON object a line, in a file of bounded size. A full
// file becomes NAME.old, in place of the one before it. A line that cannot be written whole is not
// written at all.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/services/analytics.h"

namespace platform {

class AnalyticsFile final : public engine::Analytics {
public:
    static constexpr std::uintmax_t kDefaultLimit = 512 * 1024;

    explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit)
        : file_(std::move(file)), limit_(limit) {}

private:
    void Keep(Record record) override;
    // Returns the size of the file that the next line goes to the end of.
    std::uintmax_t MakeRoom(std::uintmax_t bytes) const;

    std::filesystem::path file_;
    std::uintmax_t limit_;
    bool failureReported_ = false;
};

}  // namespace platform
