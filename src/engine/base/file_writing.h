#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A regular file opened to be written, never through a link at its place: a link planted among the
// player's files would have the game write over whatever it leads to. Nor is it ever a pipe or a device.
class WrittenFile {
public:
    enum class Mode {
        append,   // at the end of what is there, or of a new file
        replace,  // what is there is emptied first
        fresh,    // a temporary: made anew, exclusively; a file left over by an earlier run is removed first
    };

    WrittenFile(const std::filesystem::path& file, Mode mode);
    ~WrittenFile();
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Why the file could not be opened or written, with its name, for the player; empty if it could.
    const std::string& Trouble() const { return trouble_; }

    // All of the bytes, or false.
    bool Write(std::string_view bytes);
    // Cuts the file back to `size` bytes, as a write that failed half way leaves it.
    void Truncate(std::uintmax_t size);
    // Closes the file; false if what was written may not all have reached it.
    bool Close();

private:
    void Fail(const std::filesystem::path& file);

    int fd_ = -1;
    std::filesystem::path file_;
    std::string trouble_;
};

// Whether there is a symbolic link at the path itself; the folders on its way may be links.
bool IsLink(const std::filesystem::path& file);

}  // namespace engine
