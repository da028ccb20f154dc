/*
 * Runs preferences, analytics, reminders and screenshots against a real temporary folder, and
 * harms that folder between or during runs: damaged stores, full and read-only disks, links, pipes
 * and kills. StartGame stands for a launch and resetting the stage for quitting, which has to come
 * before the store's bytes are read or replaced from outside. Cases that kill the process, lower
 * its limits or drop its rights run in a child through EXPECT_EXIT, so the parent can then look at
 * what was left on disk.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/installation.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/save_folder.h"
#include "platform/desktop/temporary_folder.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/desktop_services.h"
#include "platform/window/window.h"
#include "support/stage.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::HasSubstr;

// A missing or empty file gives an empty string, as nothing is then inserted.
std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Writes that would take a file past this many bytes fail, as they do on a full disk.
void LimitFilesTo(rlim_t bytes) {
    // By default this signal would kill the process at the limit; once it is ignored, the write
    // fails with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so that a later call with
    // RLIM_INFINITY can lift the limit again without privileges.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Less than one 4096-byte page of the store, so no page can be written whole.
constexpr rlim_t kFull = 1000;

class SavedFiles : public testing::Test {
protected:
    // Returns the trouble that the player is told of.
    std::string StartGame() {
        // On a second call, emplace destroys the old stage before it builds the new one. The
        // earlier game thus lets go of the store before KeepFilesIn opens it again, which makes
        // this a restart. An empty result means no trouble.
        stage.emplace();
        return platform::KeepFilesIn(folder.Path());
    }

    // As the folder of a store on a read-only disk, to anyone but root.
    void MakeReadOnly() {
        // Reading stays open to everyone, since a test run as root goes on to read the store as
        // another user after BecomeNobody.
        fs::permissions(store, fs::perms(0444));
        // Without write permission on the folder, nothing can be created, renamed or removed
        // beside the store either, so it cannot be set aside.
        fs::permissions(folder.Path(), fs::perms(0555));
    }
    // Called only in the child of a death test, as the change holds for the rest of that process.
    static void BecomeNobody() {
        constexpr uid_t kNobody = 65534;  // root can write anywhere
        if (geteuid() == 0 && seteuid(kNobody) != 0) std::abort();
    }
    // The body of a destructor runs before the members are destroyed, so the folder can be written
    // to again by the time it has to be cleared away.
    ~SavedFiles() override { fs::permissions(folder.Path(), fs::perms::owner_all); }

    // Changes the store behind the game's back. The stage goes first, so that no running game
    // holds the store, and the next StartGame meets the change on disk.
    void EditStore(const char* sql) {
        stage.reset();
        sqlite3* database = nullptr;
        sqlite3_open(store.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the last connection also folds a write-ahead log, if there is one, into the
        // file, so that its bytes are complete when a test reads them next.
        sqlite3_close(database);
    }

    // The order matters: store is initialised from folder, and stage, declared last, is destroyed
    // first, before the folder that its files are in.
    platform::TemporaryFolder folder;
    const fs::path store = folder.Path() / "preferences.db";
    std::optional<Stage> stage;
};

TEST_F(SavedFiles, ValuesKeepTheirTypesThroughAKill) {
    const auto playUntilKilled = [&] {
        StartGame();
        Preferences::SetInt("level", 11);
        Preferences::SetInt("level", -12);
        // A whole number set as a float has to come back as 3.0f and not as the int 3, just as the
        // string "42" below must not turn into a number.
        Preferences::SetFloat("time", 3);
        // This key would end a quoted literal and comment out the rest, were it pasted into an SQL
        // statement.
        Preferences::SetString("name'); --", "42");
        Preferences::SetString("empty", "");
        // SIGKILL leaves no time for destructors or exit handlers, so whatever the parent finds
        // was already handed to the system when each Set call returned.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    StartGame();
    EXPECT_EQ(Preferences::All(),
              (Preferences::Table{{"level", -12}, {"time", 3.0f}, {"name'); --", "42"}, {"empty", ""}}));
}

// The game stores none of these, so a store that holds one has been damaged: read without it, it would be
// written over.
TEST_F(SavedFiles, AValueThatTheGameCannotHoldSetsTheStoreAside) {
    int number = 0;
    // SQLite can hold each of these, but none is a value of the game: 1 << 40 is too wide for a
    // 32-bit int, x'00' is a blob, and NULL is no value at all.
    for (const char* value : {"1 << 40", "x'00'", "NULL"}) {
        SCOPED_TRACE(value);
        StartGame();
        Preferences::SetInt("UnlokcedLevel", 40);
        EditStore(format("INSERT INTO preferences VALUES ('Points', {})", value).c_str());
        const std::string damaged = TextOf(store);
        EXPECT_THAT(StartGame(), HasSubstr(format("it is kept as preferences.db.unreadable-{}", ++number)));
        // The level set above was sound, yet it is not carried over: the store goes aside as a
        // whole.
        EXPECT_EQ(Preferences::All().size(), 0);
        EXPECT_EQ(TextOf(format("{}.unreadable-{}", store.string(), number)), damaged);
    }
}

// What is found damaged only as it is read goes aside with the rest of the store, where it can still be read,
// and play goes on with a new one.
TEST_F(SavedFiles, AValueFoundDamagedInPlayIsKeptWithItsStoreAndNotWrittenOver) {
    StartGame();
    Preferences::SetInt("CoreHacked", 4);
    // A float is a type that the store may hold, so the mismatch shows only when GetInt asks for
    // this key below.
    Preferences::SetFloat("UnlokcedLevel", 13.7f);
    StartGame();
    EXPECT_EQ(Preferences::GetInt("UnlokcedLevel"), 0);
    EXPECT_THAT(dynamic_cast<platform::PreferenceFile&>(Preferences::Get()).Trouble(),
                HasSubstr("holds '13.7' under UnlokcedLevel; it is kept as preferences.db.unreadable-1"));
    Preferences::SetInt("UnlokcedLevel", 4);
    stage.reset();

    const fs::path aside = store.string() + ".unreadable-1";
    // The latest values may still be in the write-ahead log. SQLite looks for that under the
    // database's name plus "-wal", so both are copied under matching names, and the files set
    // aside stay as they are.
    fs::copy_file(aside, folder.Path() / "copy.db");
    if (fs::exists(aside.string() + "-wal"))
        fs::copy_file(aside.string() + "-wal", folder.Path() / "copy.db-wal");
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "copy.db").c_str(), &database);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = 'UnlokcedLevel'", -1, &row,
                       nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    // As a double, 13.7f is about 13.6999998, so this holds only if the exact float was stored and
    // not the decimal 13.7.
    EXPECT_EQ(sqlite3_column_double(row, 0), 13.7f);
    sqlite3_finalize(row);
    sqlite3_close(database);

    StartGame();
    // CoreHacked stayed behind in the old store; only what was set after the damage is in the new
    // one.
    EXPECT_EQ(Preferences::All(), (Preferences::Table{{"UnlokcedLevel", 4}}));
}

TEST_F(SavedFiles, AnUnreadableStoreIsSetAsideAndPlayStartsAfresh) {
    // In turn: no database at all, half a database, and a sound database that lacks the
    // preferences table.
    const std::function<void()> kDamages[] = {
        [&] { std::ofstream(store) << std::string(5000, 'x'); },
        [&] { fs::resize_file(store, fs::file_size(store) / 2); },
        [&] { EditStore("ALTER TABLE preferences RENAME TO recipes"); },
    };
    StartGame();
    int number = 0;
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(++number);
        stage.reset();
        damage();
        const std::string damaged = TextOf(store);

        StartGame();
        EXPECT_FALSE(Preferences::Has("level"));
        EXPECT_EQ(TextOf(format("{}.unreadable-{}", store.string(), number)), damaged);
        // The new store has to outlast a restart itself. It is also the file that the next damage
        // is done to.
        Preferences::SetInt("level", 5);
        StartGame();
        EXPECT_EQ(Preferences::GetInt("level"), 5);
    }
}

// A store that opens but has lost or garbled a part is no better than one that cannot be read: what it still
// gives would be a silent step back, and writing on would build on the damage.
class DamagedStore : public SavedFiles {
protected:
    static constexpr int kLevels = 40;
    // Page size of the store. The damage below is laid out by it, so that one page at a time is
    // hit.
    static constexpr std::uintmax_t kPage = 4096;

    // A store as far on as a player who has won forty levels.
    void MakeProgress() {
        StartGame();
        // Four values for each of forty levels, and two more below, make 162 rows, which have to
        // fill the four pages asked for at the end.
        for (int level = 1; level <= kLevels; ++level) {
            Preferences::SetInt(format("LVL_{}_ConnectionTerminated", level), level % 7);
            Preferences::SetInt(format("LVL_{}_DataDestroyed", level), 40 + level);
            Preferences::SetFloat(format("LVL_{}_Time", level), 1000.0f * level);
            Preferences::SetInt(format("LVL_{}_Discoverie", level), level % 8);
        }
        Preferences::SetInt("UnlokcedLevel", kLevels + 1);
        Preferences::SetString("Language", "German");
        stage.reset();
        // A log left beside the store would mean that sound lacks some of the progress, and could
        // mend a damaged copy that is put in the store's place.
        ASSERT_FALSE(fs::exists(store.string() + "-wal"));
        sound = TextOf(store);
        ASSERT_GE(sound.size(), 4 * kPage);
    }

    // Opens the store as it now is, and expects it set aside untouched and play to start afresh.
    void ExpectSetAside(int number) {
        // The number has to rise by one with each call in a test, since the stores set aside
        // earlier stay in the folder.
        const std::string damaged = TextOf(store);
        const std::string trouble = StartGame();
        EXPECT_THAT(trouble,
                    HasSubstr(format("is unreadable; it is kept as preferences.db.unreadable-{}", number)));
        EXPECT_EQ(Preferences::All().size(), 0);
        EXPECT_EQ(Preferences::KeptAside(), format("preferences.db.unreadable-{}", number))
            << "for the player";
        Preferences::SetInt("UnlokcedLevel", 3);
        StartGame();
        // The name is given only in the run that set the store aside; after a restart there is
        // nothing more to tell.
        EXPECT_EQ(Preferences::KeptAside(), "");
        // Comparing inside EXPECT_TRUE keeps two whole binary files out of the failure message.
        EXPECT_TRUE(TextOf(format("{}.unreadable-{}", store.string(), number)) == damaged) << "never written";
        EXPECT_EQ(Preferences::All(), (Preferences::Table{{"UnlokcedLevel", 3}}));
    }

    // Empty until MakeProgress has run; the loops over its size would then make no pass and test
    // nothing.
    std::string sound;
};

TEST_F(DamagedStore, OneCutAnywhereIsSetAside) {
    MakeProgress();
    int number = 0;
    // Steps of an eighth of a page cut both inside pages and between them, as at 4096 on the
    // eighth pass. A cut at 0 is left out, because SQLite takes an empty file for a new database.
    for (std::uintmax_t cut = 512; cut < sound.size(); cut += 512) {
        SCOPED_TRACE(cut);
        // The last pass left a game running on its new store, which has to be closed before the
        // file is written over.
        stage.reset();
        std::ofstream(store, std::ios::binary | std::ios::trunc) << sound.substr(0, cut);
        ExpectSetAside(++number);
    }
}

// Whatever lands in the latter half of a page, past its header: noise, or the nothing of a lost write.
TEST_F(DamagedStore, AnyGarbledPageBehindASoundHeaderIsSetAside) {
    // Each fill gives the byte for an offset in the file. The noise is computed and not random, so
    // a failure comes back the same: at 6144 it is 6144 * 131 % 251 = 158.
    const std::pair<const char*, std::function<char(std::uintmax_t)>> kFills[] = {
        {"noise", [](std::uintmax_t at) { return static_cast<char>(at * 131 % 251); }},
        {"zeros", [](std::uintmax_t) { return '\0'; }},
    };
    MakeProgress();
    int number = 0;
    for (const auto& [name, fill] : kFills) {
        // Begins at the second page, as the first holds the header of the whole file.
        for (std::uintmax_t page = kPage; page < sound.size(); page += kPage) {
            SCOPED_TRACE(format("{} in the page at {}", name, page));
            stage.reset();
            std::string garbled = sound;
            // For the page at 4096 this replaces bytes 6144 to 8191. As garbled is a new copy of
            // sound on each pass, no other page is harmed.
            for (std::uintmax_t at = page + kPage / 2; at < page + kPage; ++at) garbled[at] = fill(at);
            std::ofstream(store, std::ios::binary | std::ios::trunc) << garbled;
            ExpectSetAside(++number);
        }
    }
}

TEST_F(DamagedStore, OneThatMayOnlyBeReadIsNotReadInPart) {
    MakeProgress();
    stage.reset();
    // Half of the last page is gone. The pages before it are intact, yet none of their values may
    // be given.
    std::ofstream(store, std::ios::binary | std::ios::trunc) << sound.substr(0, sound.size() - kPage / 2);
    MakeReadOnly();
    const auto play = [&] {
        BecomeNobody();
        StartGame();
        // The status carries the number of values read to the parent. All 162 would still fit into
        // its eight bits, so a store read in part or whole cannot pass for 0.
        std::_Exit(static_cast<int>(Preferences::All().size()));
    };
    // The store is not said to be kept under another name here, since a read-only folder allows no
    // renaming.
    EXPECT_EXIT(play(), ExitedWithCode(0), "is unreadable; play starts afresh\n.*is read-only\n");
}

TEST_F(SavedFiles, ASecondCopyIsToldSoAndHarmsNothing) {
    StartGame();
    StartGame();  // on a store that exists and has not been written to in this run
    // Tried while the stage has the store open. The value set and read back after a restart shows
    // that the refused copy did not disturb the running game.
    EXPECT_THROW(platform::PreferenceFile{store}, platform::AlreadyRunning);
    Preferences::SetInt("level", 5);
    StartGame();
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(SavedFiles, WhatAFullDiskRefusedIsWrittenOnceThereIsRoom) {
    const auto play = [&] {
        StartGame();
        // Connected before the disk fills, so that it counts every notice. Two writes are refused
        // below, but the player is told once.
        const Tally told(Preferences::Get().StoppedKeeping);
        LimitFilesTo(kFull);
        Preferences::SetInt("while full", 1);
        Preferences::SetInt("still full", 3);
        const bool keptWhileFull = Preferences::Keeping();
        LimitFilesTo(RLIM_INFINITY);
        // This write also brings along the two refused before it, as the parent finds all three in
        // the store.
        Preferences::SetInt("afterwards", 2);
        std::fprintf(stderr, "told %d, keeping while full %d, afterwards %d\n", told.count, keptWhileFull,
                     Preferences::Keeping());
        std::_Exit(0);
    };
    // Anchored at both ends, so that a second warning in the log would fail the test.
    EXPECT_EXIT(play(), ExitedWithCode(0),
                "^progress is not being saved: [^\n]*\n"
                "told 1, keeping while full 0, afterwards 1\n$");

    StartGame();
    EXPECT_EQ(Preferences::All(),
              (Preferences::Table{{"while full", 1}, {"still full", 3}, {"afterwards", 2}}));
}

TEST_F(SavedFiles, AStoreOpenedOnAFullDiskSaysSoAtOnceAndKeepsWhatItHolds) {
    StartGame();
    Preferences::SetInt("level", 5);
    stage.reset();

    const auto play = [&] {
        // Set before the start, so that the trouble has to come up on opening and not at the first
        // value set.
        LimitFilesTo(kFull);
        const std::string trouble = StartGame();
        std::fprintf(stderr, "told: %s; keeping %d, level %d\n", trouble.c_str(), Preferences::Keeping(),
                     Preferences::GetInt("level"));
        std::_Exit(0);
    };
    EXPECT_EXIT(play(), ExitedWithCode(0), "told: progress is not being saved: [^\n]*; keeping 0, level 5");
    // The limit held only in the child. With room again, the same store opens without trouble.
    EXPECT_EQ(StartGame(), "");
    EXPECT_EQ(Preferences::All(), (Preferences::Table{{"level", 5}}));
}

TEST_F(SavedFiles, PlayGoesOnWhenTheLogIsOnTheFullDiskToo) {
    const auto play = [&] {
        StartGame();
        // Each write to /dev/full fails for want of space, so the warning about the refused save
        // cannot be written either.
        if (dup2(open("/dev/full", O_WRONLY), STDERR_FILENO) < 0) std::abort();
        LimitFilesTo(kFull);
        Preferences::SetInt("while full", 1);
        // With the log gone, the status has to carry the answer: 0 says that the game came through
        // and knows it is not saving.
        std::_Exit(Preferences::Keeping() ? 1 : 0);
    };
    EXPECT_EXIT(play(), ExitedWithCode(0), "");
}

TEST_F(SavedFiles, AReadOnlyStoreStillGivesItsProgress) {
    StartGame();
    Preferences::SetInt("level", 5);
    stage.reset();
    MakeReadOnly();

    const auto play = [&] {
        BecomeNobody();
        StartGame();
        // The status of 6 proves two things: 5 was read from the store, and the new value holds in
        // memory. Without the stored progress it would be 1.
        Preferences::SetInt("level", Preferences::GetInt("level") + 1);
        std::_Exit(Preferences::GetInt("level"));
    };
    EXPECT_EXIT(play(), ExitedWithCode(6), "progress will not be saved: [^\n]*preferences.db is read-only\n");
}

// A pipe or a device where a file should be would hold the game for ever at its start.
TEST_F(SavedFiles, ASpecialFileInAStoresPlaceIsSetAsideWithoutWaiting) {
    const std::function<void()> kSpecials[] = {
        [&] { ASSERT_EQ(mkfifo(store.c_str(), 0644), 0); },
        [&] { ASSERT_EQ(mkfifo((store.string() + "-wal").c_str(), 0644), 0); },
    };
    constexpr unsigned kPatience = 30;
    // Opening a pipe that has nobody at its other end can block for ever. The alarm then ends the
    // process after 30 seconds; alarm(0) calls it off once all is done.
    alarm(kPatience);
    int number = 0;
    for (const auto& special : kSpecials) {
        SCOPED_TRACE(++number);
        stage.reset();
        // Clears away the store of the pass before, as mkfifo fails on a name that is taken. On
        // the second pass only the log's name is a pipe, and the store itself is missing.
        fs::remove(store);
        special();
        EXPECT_THAT(StartGame(), HasSubstr(format("is kept as preferences.db.unreadable-{}", number)));
        Preferences::SetInt("level", 5);
        StartGame();
        EXPECT_EQ(Preferences::GetInt("level"), 5);
    }
    stage.reset();
    // For analytics it is enough that Start and Send return at all.
    ASSERT_EQ(mkfifo((folder.Path() / "analytics.jsonl").c_str(), 0644), 0);
    StartGame();
    Analytics::Get().Start();
    Analytics::Get().Send("Level_End");
    alarm(0);
}

// A link planted in the save folder would have the game write over whatever it leads to. The file outside
// stays as it was, the player is told which link was refused, and play goes on.
TEST_F(SavedFiles, NothingIsWrittenThroughALinkInTheFolder) {
    const auto schedule = [] { Reminders::Get().Schedule({"Title", "Soon", Calendar::Now()}); };
    // The inner function may keep a view of the name because the callers pass string literals. An
    // empty result from SaveScreenshot means that nothing was saved.
    const auto shoot = [](std::string_view name) {
        return [name] { EXPECT_EQ(Sharing::Get().SaveScreenshot(name), ""); };
    };
    const struct {
        std::string name;
        std::function<void()> write;
        // The braces are filled with the path of the link, at run time as the text differs by
        // case. Where this is empty no message is asked for, since HasSubstr("") matches anything.
        std::string told;
    } kCases[] = {
        {"preferences.db", [] { Preferences::SetInt("level", 5); },
         "progress will not be saved: {} is a link"},
        {"preferences.db-wal", [] { Preferences::SetInt("level", 5); },
         "progress will not be saved: {} is a link"},
        {"preferences.db-journal", [] { Preferences::SetInt("level", 5); },
         "progress will not be saved: {} is a link"},
        {"analytics.jsonl", [] { Analytics::Get().Send("Level_End"); }, "cannot write {}: it is a link"},
        {"reminder.txt.new", schedule, "cannot write {}: it is a link"},
        {"reminder.txt", schedule, ""},  // the new one is put in its place
        {"screenshot.png", shoot("screenshot"), "cannot write {}: it is a link"},
        {"Screenshot.png", shoot("Screenshot"), "cannot write {}: it is a link"},
    };
    // Declared before the renderer, and so destroyed after it; both serve all the cases.
    const platform::Window window{platform::Window::Offscreen{{100, 100}}};
    platform::GlRenderer renderer;
    for (const auto& [name, write, told] : kCases) {
        SCOPED_TRACE(name);
        const platform::TemporaryFolder elsewhere;
        const fs::path outside = elsewhere.Path() / "precious", link = folder.Path() / name;
        std::ofstream(outside) << "precious";
        stage.reset();
        // The whole folder is made anew, so that no link or file of an earlier case can bring
        // about this one's message.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        fs::create_symlink(outside, link);

        // The capture has to begin before StartGame, as a link in the store's place is already met
        // there, and it ends after the stage is gone.
        testing::internal::CaptureStderr();
        StartGame();
        platform::ProvideDesktopServices(renderer, folder.Path());
        Analytics::Get().Start();
        write();
        stage.reset();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(format(fmt::runtime(told), link.string())));
        EXPECT_EQ(TextOf(outside), "precious");
    }
}

// The base directory rules take an empty XDG_DATA_HOME as unset and ignore a relative one.
TEST(SaveFolder, IsUnderTheDataHomeOnlyWhereThatIsAnAbsolutePath) {
    const platform::TemporaryFolder home;
    const auto fallback = home.Path() / ".local/share/calvorinth";
    const struct {
        std::string dataHome;
        fs::path folder;
    } kCases[] = {
        {"", fallback},
        {"relative", fallback},
        {home.Path() / "data", home.Path() / "data/calvorinth"},
    };
    const std::string homeBefore = std::getenv("HOME");
    const char* dataHomeBefore = std::getenv("XDG_DATA_HOME");
    // Copied, because the string behind getenv's pointer may not survive the setenv calls below.
    const std::optional<std::string> kept = dataHomeBefore ? std::optional(dataHomeBefore) : std::nullopt;
    setenv("HOME", home.Path().c_str(), 1);
    for (const auto& [dataHome, folder] : kCases) {
        SCOPED_TRACE(dataHome);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        EXPECT_EQ(platform::DefaultSaveFolder("calvorinth"), folder);
        // The folder has to exist as well: under the new home, none of its parents did before.
        EXPECT_TRUE(fs::is_directory(folder));
    }
    // A variable that was not set is removed again and not left empty, as later tests share this
    // environment.
    kept ? setenv("XDG_DATA_HOME", kept->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    setenv("HOME", homeBefore.c_str(), 1);
}

// The store's library opens no path longer than 504 bytes, though the system allows 4096.
TEST(SaveFolder, OneWhosePathIsTooLongForTheStoreIsRefusedWithTheLengthAndTheLimit) {
    const platform::TemporaryFolder folder;
    for (const size_t length : {504, 505}) {
        SCOPED_TRACE(length);
        // Spread over several folders, since common file systems take no single name longer than
        // 255 bytes.
        fs::path saves = folder.Path() / std::string(200, 'a') / std::string(200, 'b');
        // The two slashes stand for the one before the c's and the one before the file name. With
        // a temporary path of 20 bytes, saves has 422 so far, and 504 - 422 - 16 leaves 66 c's.
        // That path has to be shorter than 86 bytes for any to be left.
        saves /=
            std::string(length - saves.string().size() - std::string_view("//preferences.db").size(), 'c');
        const fs::path store = saves / "preferences.db";
        ASSERT_EQ(store.string().size(), length);
        const Stage stage;
        const std::string trouble = platform::KeepFilesIn(saves);
        Preferences::SetInt("level", 5);
        EXPECT_EQ(trouble, length == 504
                               ? ""
                               : format("progress will not be saved: the path of {} is 505 bytes long, "
                                        "and the store takes one of at most 504",
                                        store.string()));
        EXPECT_EQ(Preferences::Keeping(), length == 504);
        EXPECT_EQ(Preferences::GetInt("level"), 5);
    }
}

TEST_F(SavedFiles, PlayGoesOnWhereNoStoreCanBeMade) {
    // A plain file where a folder is needed stops even root, which permissions would not.
    std::ofstream(folder.Path() / "file") << "in the way";
    stage.emplace();
    testing::internal::CaptureStderr();
    platform::KeepFilesIn(folder.Path() / "file/saves");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("progress will not be saved"));
    Preferences::SetInt("level", 5);
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(SavedFiles, AnalyticsAreJsonLinesAndNoneComeBeforeTheStart) {
    StartGame();
    Analytics& analytics = Analytics::Get();
    analytics.Send("Too_Early");
    analytics.Start();
    // The properties are expected in order of their names, not as given here. The quotes and the
    // line break have to be escaped, or the record would not stay on one line.
    analytics.Send("Level_End", {{"Level", 12}, {"Result", "a \"win\"\n"}, {"First", true}});
    analytics.AddToUserProperty("played_time", 7);
    EXPECT_EQ(TextOf(folder.Path() / "analytics.jsonl"),
              R"({"time":"2030/03/01 09:00:00","event":"Level_End",)"
              R"("properties":{"First":true,"Level":12,"Result":"a \"win\"\n"}})"
              "\n"
              R"({"time":"2030/03/01 09:00:00","add":"played_time","value":7})"
              "\n");
}

TEST_F(SavedFiles, AnalyticsStayWithinTheirLimitAndKeepTheNewest) {
    constexpr std::uintmax_t kLimit = 500;
    const fs::path file = folder.Path() / "log";
    // StartGame would put the store into this folder too, where its pages would break the limit
    // that each file is held to below.
    stage.emplace();
    Analytics::Provide<platform::AnalyticsFile>(file, kLimit).Start();
    // At nearly 50 bytes a line or more, a hundred events come to about ten times the limit.
    for (int i = 1; i <= 100; ++i) Analytics::Get().Send(format("Event_{}", i));

    EXPECT_THAT(TextOf(file), HasSubstr("Event_100"));
    // Covers any older part of the log that is kept beside it, too.
    for (const auto& kept : fs::directory_iterator(folder.Path())) EXPECT_LE(kept.file_size(), kLimit);
}

TEST_F(SavedFiles, TheOnePendingReminderIsWrittenDown) {
    const fs::path file = folder.Path() / "reminder.txt";
    StartGame();
    Reminders::Get().Schedule({"Title", "Soon", Calendar::Now()});
    // Takes the place of the first reminder: one day after 2030/03/01 09:00:00 is the time
    // expected in the file.
    Reminders::Get().Schedule({"Title", "Later", Calendar::Now() + std::chrono::hours(24)});
    EXPECT_EQ(TextOf(file), "2030/03/02 09:00:00\nTitle\nLater\n");
    Reminders::Get().CancelAll();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SavedFiles, AnalyticsAndTheReminderKeepWhatTheyHeldWhenTheDiskIsFull) {
    const fs::path analytics = folder.Path() / "analytics.jsonl", reminder = folder.Path() / "reminder.txt";
    StartGame();
    Analytics::Get().Start();
    Analytics::Get().Send("Before");
    Reminders::Get().Schedule({"Title", "Before", Calendar::Now()});
    const std::string analyticsBefore = TextOf(analytics), reminderBefore = TextOf(reminder);

    const auto play = [&] {
        // A part of the line can reach the file before the write fails, and it has to be taken
        // back for the file to equal analyticsBefore.
        LimitFilesTo(analyticsBefore.size() + 10);  // room for a part of a line
        Analytics::Get().Send("While_Full");
        // The first line of a reminder alone takes 20 bytes with its line break, so the new one
        // cannot be written whole, and the old one has to outlast the attempt.
        LimitFilesTo(10);
        Reminders::Get().Schedule({"Title", "While full", Calendar::Now()});
        std::_Exit(0);
    };
    EXPECT_EXIT(play(), ExitedWithCode(0), "cannot write .*analytics.jsonl");
    EXPECT_EQ(TextOf(analytics), analyticsBefore);
    EXPECT_EQ(TextOf(reminder), reminderBefore);
}

}  // namespace
}  // namespace test
