#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// A file that is there but will not be read; the message says which and why.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether there is something at the path that is not a regular file. A pipe or a device would make a reader
// wait for ever or read without end, so every file that the game reads is asked this first, without waiting
// on it.
bool IsSpecialFile(const std::filesystem::path& file);

// The whole of a regular file, or nothing if there is none. A special file, or one larger than `largest`
// bytes, throws UnreadableFile naming `name` before anything is read; no more than `largest` bytes are read,
// should the file grow meanwhile.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t largest,
                                         const std::string& name);

}  // namespace engine
