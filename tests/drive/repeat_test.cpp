#include <sstream>

#include "drive/play.h"
#include "support/folders.h"
#include "support/stage.h"

namespace test {
namespace {

// What a stretch of play leaves: a line for each scene, then every stored value.
std::string Played(int first, int last, std::vector<std::filesystem::path> folders) {
    drive::Options options;
    options.dataFolders = std::move(folders);
    options.scene = std::to_string(first);
    drive::Session session(options);
    std::ostringstream out;
    drive::Play(session, last, {}, out);
    for (const auto& [key, value] : Preferences::All()) out << drive::StoredText(key, value) << '\n';
    return out.str();
}

// The seed and the inputs fix a run, and nothing else does: not the memory that other scenes left behind,
// nor a folder laid over the data, as the damaged copies of the data are played.
TEST(Repeat, ALevelPlaysTheSameWayAgain) {
    const std::string first = Played(11, 12, DataFolders());
    EXPECT_THAT(first, testing::HasSubstr("\tdone\t"));
    Played(40, 41, DataFolders());
    const platform::TemporaryFolder overlay;
    std::vector<std::filesystem::path> folders = DataFolders();
    folders.insert(folders.begin(), overlay.Path());
    EXPECT_EQ(Played(11, 12, folders), first);
}

}  // namespace
}  // namespace test
