#include "engine/base/shared.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtEndOfRun(void (*release)()) { Releases().push_back(release); }

// Newest first, so that nothing outlives what it was built on.
void EndRun() {
    while (!Releases().empty()) {
        auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace engine::detail
