/*
 * Writes to a file by descriptor, and only where the path itself names a regular file, not a link.
 * The constructor opens it by mode, Write and Truncate work on the open descriptor, and Close
 * gives the verdict on the whole. A failure leaves its reason in trouble_, and from then on Close
 * answers false. After a failed opening fd_ is -1, so Write answers false as well and Truncate
 * does nothing.
 */
#include "engine/base/file_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr mode_t kReadableByAll = 0644;
// Without blocking, which opening a pipe that nobody reads would do.
constexpr int kEveryOpening = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

int FlagsFor(WrittenFile::Mode mode) {
    switch (mode) {
        case WrittenFile::Mode::append: return kEveryOpening | O_APPEND;
        case WrittenFile::Mode::replace: return kEveryOpening | O_TRUNC;
        case WrittenFile::Mode::fresh: return kEveryOpening | O_EXCL;
    }
    return kEveryOpening;
}

bool IsRegularFile(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

WrittenFile::WrittenFile(const std::filesystem::path& file, Mode mode) : file_(file) {
    // Only a regular file makes way. A link or a pipe stays where it is, and O_EXCL then makes the
    // opening fail. If the unlink fails, the opening reports that the file is still there.
    if (mode == Mode::fresh && IsRegularFile(file)) unlink(file.c_str());
    fd_ = open(file.c_str(), FlagsFor(mode), kReadableByAll);
    if (fd_ < 0) {
        Fail(file);
        return;
    }
    struct stat status {};
    // Asks the open descriptor and not the path, which may name something else by now.
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(std::exchange(fd_, -1));
        trouble_ = format("cannot write {}: not a regular file", file.string());
    }
}

WrittenFile::~WrittenFile() { Close(); }

// Reads errno, so it has to follow the failed open with no other system call between.
void WrittenFile::Fail(const std::filesystem::path& file) {
    // The system says "too many levels of symbolic links", and a fresh file finds one "already there".
    const bool link = errno == ELOOP || (errno == EEXIST && IsLink(file));
    // A pipe that nobody reads is "no such device".
    const bool special = errno == ENXIO;
    trouble_ = link ? format("cannot write {}: it is a link, and the game writes through none", file.string())
               : special ? format("cannot write {}: not a regular file", file.string())
                         : format("cannot write {}: {}", file.string(), std::strerror(errno));
}

bool WrittenFile::Write(std::string_view bytes) {
    while (fd_ >= 0 && !bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so a reason is supplied for the message.
            if (written == 0) errno = ENOSPC;
            trouble_ = format("cannot write {}: {}", file_.string(), std::strerror(errno));
            return false;
        }
        // The system may take only part: if 4 bytes of 10 are written, the other 6 go round again.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return fd_ >= 0;
}

void WrittenFile::Truncate(std::uintmax_t size) {
    if (fd_ < 0) return;
    // Should this fail too, there is nothing more to be done.
    [[maybe_unused]] const int ignored = ftruncate(fd_, static_cast<off_t>(size));
}

bool WrittenFile::Close() {
    if (fd_ < 0) return trouble_.empty();
    // fd_ is cleared first, so the destructor does not close the same number twice. An error that
    // shows only on closing still counts as a failed write, but does not replace an earlier
    // reason.
    const bool closed = close(std::exchange(fd_, -1)) == 0;
    if (!closed && trouble_.empty())
        trouble_ = format("cannot write {}: {}", file_.string(), std::strerror(errno));
    return closed && trouble_.empty();
}

bool IsLink(const std::filesystem::path& file) {
    struct stat status {};
    // lstat looks at the link itself, so one that leads nowhere counts too.
    return lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace engine
