/*
 * Makes a uniquely named folder in one step with mkdtemp, so two runs at once never share one.
 */
#include "platform/desktop/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "calvorinth-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Destructors must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
