#include "engine/base/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {

class Descriptor {
public:
    // Without blocking, which opening a pipe that nobody writes would do.
    explicit Descriptor(const std::filesystem::path& file)
        : fd_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

bool IsRegular(const Descriptor& file, struct stat& status) {
    return fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool IsSpecialFile(const std::filesystem::path& file) {
    struct stat status {};
    // A link is followed: the game reads what it leads to. Where it leads nowhere, there is no file.
    if (stat(file.c_str(), &status) != 0) return false;
    if (!S_ISREG(status.st_mode)) return true;
    // A regular file may have been swapped since; this answer is the one that the opening gives.
    const Descriptor opened(file);
    return opened.Get() >= 0 && !IsRegular(opened, status);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t largest,
                                         const std::string& name) {
    const Descriptor opened(file);
    if (opened.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw UnreadableFile(format("{}: cannot be read: {}", name, std::strerror(errno)));
    }
    struct stat status {};
    if (!IsRegular(opened, status)) throw UnreadableFile(format("{}: not a regular file", name));
    if (static_cast<size_t>(status.st_size) > largest)
        throw UnreadableFile(format("{}: larger than {} bytes", name, largest));

    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    // One byte past the limit tells a file that grew too large from one that is just at it.
    for (ssize_t got = 1; got > 0;) {
        if (filled == text.size()) text.resize(std::min(largest + 1, std::max<size_t>(2 * filled, 4096)));
        got = read(opened.Get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            got = 1;
        else if (got < 0)
            throw UnreadableFile(format("{}: cannot be read: {}", name, std::strerror(errno)));
        else
            filled += static_cast<size_t>(got);
        if (filled > largest) throw UnreadableFile(format("{}: larger than {} bytes", name, largest));
    }
    text.resize(filled);
    return text;
}

}  // namespace engine
