// The kinds of damage that the mutator does to one data file, each chosen by a random number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace mutate {

using Random = std::mt19937_64;

// What is left where the file was.
enum class Form { Text, Fifo, Folder, LinkToZero, Sparse };

struct Mutant {
    std::string text;
    // One line on what was done, with the line where it was done.
    std::string what;
    Form form = Form::Text;
};

struct Kind {
    std::string_view name;
    Mutant (*make)(Random&, std::string);
};

// Sparse, so that it costs no room on the disk; a reader that takes it whole runs out of memory.
constexpr std::uintmax_t kFarPastTheLimit = std::uintmax_t{3} << 30;

// The kinds that suit a file of this name, the likelier ones more than once.
std::vector<Kind> KindsFor(std::string_view name);

// The same seed and file always give the same mutant.
Mutant Mutate(std::uint64_t seed, std::string text, std::string_view name);

// Leaves the mutant at `out`; false if that could not be done.
bool Write(const Mutant& mutant, const std::filesystem::path& out);

}  // namespace mutate
