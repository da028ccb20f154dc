/*
 * Runs the mutation kinds over four small files held in memory and checks that a mutant really
 * differs, names the damaged line, comes out the same for the same seed and can be written to disk
 * in five forms. Each text is paired with a path because KindsFor chooses the kinds by path.
 * Randomness comes only from seeds counted up from 1, so each run tries the same cases.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/mutations.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The two plain numbers, time and speed, are the ones the huge amount check looks for; length only
// refers to time.
constexpr std::string_view kPrefab =
    "vars: {time: 1.2}\nchildren:\n  Lamp: {Animator: {speed: 2, length: $time}}\n";
// Five plain numbers stand in quotes here: the width, the height, the gradient's r and cx, and the
// circle's r. The count of gradient hits further down depends on that.
constexpr std::string_view kPicture =
    "<svg width=\"10\" height=\"10\">\n<radialGradient id=\"g\" r=\"1100\" cx=\"5\"/>\n"
    "<circle r=\"5\" fill=\"url(#g)\"/>\n</svg>\n";
constexpr std::string_view kTexts =
    "<Text>\n<group id=\"A\"><string id=\"B\">Word</string></group>\n</Text>\n";
// The four rows must all differ, since swapping two equal rows would look like no move at all.
constexpr std::string_view kScenes =
    "# The order of play.\nscenes:\n  0_Gate: scenes/start/gate\n  1_Logo: scenes/start/logo  # 1\n"
    "  2_Title: scenes/start/title\n  3_Map: scenes/map/map\n";

constexpr std::pair<std::string_view, std::string_view> kFiles[] = {{"prefabs/lamp.yaml", kPrefab},
                                                                    {"art/backdrops/glow.svg", kPicture},
                                                                    {"LocalizationFiles/Mini.xml", kTexts},
                                                                    {"scenes.yaml", kScenes}};

// Keeps only lines indented by two spaces, so the leading comment and the "scenes:" line drop out
// and kScenes yields four rows. A trailing comment stays part of its row.
std::vector<std::string> RowsOf(const std::string& scenes) {
    std::vector<std::string> rows;
    std::istringstream lines(scenes);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  ")) rows.push_back(line);
    return rows;
}

// Every kind, on every file it suits and from many seeds, damages it and says where.
TEST(Mutator, EveryKindDamagesEveryFileItSuitsAndSaysWhere) {
    for (const auto& [name, text] : kFiles) {
        std::set<std::string_view> kinds;
        for (const mutate::Kind& kind : mutate::KindsFor(name)) {
            // A kind listed more than once runs its 40 seeds once and counts once towards the ten
            // required below.
            if (!kinds.insert(kind.name).second) continue;
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(std::string(name) + ", " + std::string(kind.name) + ", seed " +
                             std::to_string(seed));
                mutate::Random random(seed);
                const mutate::Mutant mutant = kind.make(random, std::string(text));
                // In a form other than Text the damage lies in what stands at the path, so there
                // the text may be unchanged.
                EXPECT_TRUE(mutant.form != mutate::Form::Text || mutant.text != text) << mutant.what;
                EXPECT_THAT(mutant.what, HasSubstr(" line "));
            }
        }
        EXPECT_GE(kinds.size(), 10u) << name;
    }
}

// The kinds that one file suits, with what each must have done.
TEST(Mutator, EachKindDoesWhatItSays) {
    const auto kindNamed = [](std::string_view file, std::string_view name) {
        for (const mutate::Kind& kind : mutate::KindsFor(file))
            if (kind.name == name) return kind;
        ADD_FAILURE() << file << " has no kind " << name;
        return mutate::Kind{};
    };
    int gradients = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        mutate::Random random(seed);
        // A name and its own megabyte, whichever order the arguments are made in.
        const auto longer = kindNamed("prefabs/lamp.yaml", "long name").make(random, std::string(kPrefab));
        // The text grows by 1 << 20 = 1048576 characters, exactly the run of n's looked for next,
        // so the rest is as long as the original was.
        EXPECT_EQ(longer.text.size(), kPrefab.size() + (1 << 20));
        EXPECT_THAT(longer.text, HasSubstr(std::string(1 << 20, 'n')));

        const auto swapped = kindNamed("scenes.yaml", "swapped rows").make(random, std::string(kScenes));
        auto before = RowsOf(std::string(kScenes)), after = RowsOf(swapped.text);
        int moved = 0;
        // Swapping rows 0 and 2, say, changes those two places and no other, so moved is 2. The
        // sorted comparison then shows that no row was altered, lost or doubled.
        for (size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
        EXPECT_EQ(moved, 2) << swapped.text;
        std::ranges::sort(before);
        std::ranges::sort(after);
        EXPECT_EQ(before, after);

        const auto huge = kindNamed("prefabs/lamp.yaml", "huge amount").make(random, std::string(kPrefab));
        // These amounts still fit in a float, while the picture's numbers below all exceed the
        // largest finite one, about 3.4028235e38.
        EXPECT_THAT(huge.text, testing::ContainsRegex("(speed|time): (3e38|1e30|1e15|1e9|2147483647)"));
        const auto far =
            kindNamed("art/backdrops/glow.svg", "picture number").make(random, std::string(kPicture));
        EXPECT_THAT(far.text, testing::ContainsRegex("\"-?(1e39|3.5e38|1e300|3.4028236e38)\""));
        // Adds one when the gradient's r or cx is no longer what it was. An even choice among five
        // numbers would average 40 * 2 / 5 = 16 hits, so the demand for more than 20 expects a
        // weighted choice.
        gradients += far.text.find("r=\"1100\" cx=\"5\"") == std::string::npos;
    }
    // A gradient's numbers are the likelier: two of the picture's five.
    EXPECT_GT(gradients, 20);
}

// Mutate is given only the seed, the text and the path, so the choice of kind has to repeat as
// well as the damage.
TEST(Mutator, TheSameSeedGivesTheSameMutant) {
    for (const auto& [name, text] : kFiles) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const mutate::Mutant once = mutate::Mutate(seed, std::string(text), name);
            const mutate::Mutant again = mutate::Mutate(seed, std::string(text), name);
            EXPECT_EQ(once.text, again.text);
            EXPECT_EQ(once.what, again.what);
        }
    }
}

TEST(Mutator, WritesWhatTakesThePlaceOfTheFile) {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("mutants-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The probes look at what stands at the path without opening it: reading a fifo could block,
    // and /dev/zero has no end. The size of 4 is the length of "text", which is written below.
    const std::pair<mutate::Form, std::function<bool(const fs::path&)>> kForms[] = {
        {mutate::Form::Text, [](const fs::path& at) { return fs::file_size(at) == 4; }},
        {mutate::Form::Sparse,
         [](const fs::path& at) { return fs::file_size(at) == mutate::kFarPastTheLimit; }},
        {mutate::Form::Fifo, [](const fs::path& at) { return fs::is_fifo(at); }},
        {mutate::Form::Folder, [](const fs::path& at) { return fs::is_directory(at); }},
        {mutate::Form::LinkToZero, [](const fs::path& at) { return fs::read_symlink(at) == "/dev/zero"; }},
    };
    int number = 0;
    for (const auto& [form, holds] : kForms) {
        // Each form gets a path of its own, so no write meets what an earlier one left behind.
        const fs::path at = folder / std::to_string(++number);
        ASSERT_TRUE(mutate::Write({"text", "what", form}, at)) << number;
        EXPECT_TRUE(holds(at)) << number;
    }
    // This removes the link itself and does not follow it to /dev/zero.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace test
