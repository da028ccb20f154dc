#include "platform/desktop/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "engine/base/file_reading.h"
#include "engine/base/file_writing.h"
#include "engine/base/log.h"
#include "engine/services/sharing.h"

namespace platform {

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;

// SQLite takes paths of up to 512 bytes, and the journal's is the store's with "-journal" after it.
constexpr size_t kLongestPath = 512 - std::string_view("-journal").size();

// Exclusive locking keeps other copies of the game out, and lets a write-ahead log be read without
// shared memory. With that log, "normal" syncing survives a kill and costs microseconds a write.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN EXCLUSIVE;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
    COMMIT;
)";

// SQLITE_ERROR is what a sound database with somebody else's tables gives, and SQLITE_MISMATCH what
// ours gives with a value that the game never stores.
bool IsUnreadable(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
           result == SQLITE_MISMATCH;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Preferences::Value> ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (!std::in_range<int>(number)) return {};
            return static_cast<int>(number);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        default: return {};
    }
}

void Bind(sqlite3_stmt* statement, int at, int value) { sqlite3_bind_int(statement, at, value); }
void Bind(sqlite3_stmt* statement, int at, float value) { sqlite3_bind_double(statement, at, value); }
void Bind(sqlite3_stmt* statement, int at, std::string_view value) {
    sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

bool RefusesWriting(const fs::path& path) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

// SQLite calls a store in a folder that refuses the log beside it a disk I/O error, which would tell the
// player nothing they can act on.
bool MayOnlyBeRead(const fs::path& file, int result) {
    std::error_code ignored;
    return result == SQLITE_READONLY || (fs::exists(file, ignored) && RefusesWriting(file)) ||
           RefusesWriting(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

// The path that SQLite is given. It refuses a link anywhere on the way, and the folders on the way are the
// player's to link; only a link at the store's own place is refused.
fs::path WithoutLinksOnTheWay(const fs::path& file) {
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    const fs::path folder = fs::canonical(whole.parent_path(), error);
    return error ? whole : folder / whole.filename();
}

// SQLite says no more than "disk I/O error" of a file that has grown to the limit set on the size of files.
std::string CauseOf(const fs::path& file, int result) {
    constexpr std::uintmax_t kWrittenAtOnce = 2 * 4096;  // a page and what goes with it
    rlimit limit{};
    if (result != SQLITE_IOERR || getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return sqlite3_errstr(result);
    for (const std::string_view ending : {"", "-wal", "-journal"}) {
        std::error_code none;
        const std::uintmax_t size = fs::file_size(file.string() + std::string(ending), none);
        if (!none && size + kWrittenAtOnce > limit.rlim_cur)
            return fmt::format("it has reached the limit on the size of a file, {} bytes", limit.rlim_cur);
    }
    return sqlite3_errstr(result);
}

// Empty if SQLite may be given the store.
std::string WhyUnusable(const fs::path& file, const fs::path& opened) {
    for (const std::string_view ending : {"", "-wal", "-journal"}) {
        const std::string name = file.string() + std::string(ending);
        if (engine::IsLink(name)) return fmt::format("{} is a link, and the game writes through none", name);
    }
    if (opened.string().size() <= kLongestPath) return {};
    return fmt::format("the path of {} is {} bytes long, and the store takes one of at most {}",
                       file.string(), opened.string().size(), kLongestPath);
}

fs::path UnusedNameBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name, ignored)) return name;
    }
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceFile::PreferenceFile(fs::path file) : file_(std::move(file)), opened_(WithoutLinksOnTheWay(file_)) {
    if (const std::string why = WhyUnusable(file_, opened_); !why.empty()) {
        Refuse(why);
        return;
    }
    int result = Open();
    if (IsUnreadable(result)) {
        MoveAside("is unreadable");
        result = Open();
    }
    if (result == SQLITE_BUSY) {
        throw AlreadyRunning(fmt::format("the game is already running: {} is in use", file_.string()));
    }
    if (result != SQLITE_OK) {
        if (values_.empty()) ReadWithoutWriting();
        StopKeeping("will not be saved", result);
    } else if (result = TryWriting(); result != SQLITE_OK) {
        StopKeeping("is not being saved", result);
    }
}

PreferenceFile::~PreferenceFile() { WriteUnsaved(); }

int PreferenceFile::Open() {
    // SQLite would wait for ever on a pipe; anything but a regular file is no store, and is set aside.
    if (engine::IsSpecialFile(file_) || engine::IsSpecialFile(file_.string() + "-wal")) return SQLITE_NOTADB;
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(opened_.c_str(), &opened, kReadWrite, nullptr);
    database_.reset(opened);
    if (result == SQLITE_OK) result = Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Reading comes first: progress that can no longer be added to is still worth having.
    if (result == SQLITE_OK) result = ReadAll();
    if (result == SQLITE_OK) result = Execute(kSetUp);
    if (result == SQLITE_OK) result = Prepare("REPLACE INTO preferences VALUES (?, ?)", upsert_);
    return result;
}

// An ordinary open needs to write a log beside the file, which a read-only or full disk refuses.
void PreferenceFile::ReadWithoutWriting() {
    if (engine::IsSpecialFile(file_) || engine::IsSpecialFile(file_.string() + "-wal")) return;
    const std::string address = "file:" + engine::Sharing::EscapeUrl(opened_.string()) + "?immutable=1";
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        address.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    database_.reset(opened);
    if (!IsUnreadable(result == SQLITE_OK ? ReadAll() : result)) return;
    values_.clear();
    engine::Log("{} is unreadable; play starts afresh", file_.string());
}

// Opening an existing store writes nothing, so a full disk would go unnoticed until a value is set.
// Writing the header's user version back as it is costs a page.
int PreferenceFile::TryWriting() {
    Statement version;
    int result = Prepare("PRAGMA user_version", version);
    if (result == SQLITE_OK) result = sqlite3_step(version.get());
    if (result != SQLITE_ROW) return result;
    const int number = sqlite3_column_int(version.get(), 0);
    return Execute(fmt::format("PRAGMA user_version = {}", number).c_str());
}

int PreferenceFile::ReadAll() {
    Statement rows;
    int result = Prepare("SELECT 1 FROM sqlite_schema", rows);
    if (result == SQLITE_OK) result = sqlite3_step(rows.get());
    if (result == SQLITE_DONE) return SQLITE_OK;  // a new file
    if (result == SQLITE_ROW) result = CheckIntegrity();
    if (result == SQLITE_OK) result = Prepare("SELECT key, value FROM preferences", rows);
    if (result != SQLITE_OK) return result;

    // Nothing, a blob or an integer past an int's range: what the game cannot hold, it never stored.
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        auto value = ValueAt(rows.get(), 1);
        if (!value) return SQLITE_MISMATCH;
        values_[TextAt(rows.get(), 0)] = std::move(*value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A file cut short or garbled inside a page still opens, and reads as rows of nothing where the damage is.
// Each page is read once to be sure of it, which a store of a few pages hardly notices.
int PreferenceFile::CheckIntegrity() {
    Statement check;
    int result = Prepare("PRAGMA integrity_check(1)", check);
    if (result == SQLITE_OK) result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result;
    return TextAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool PreferenceFile::MoveAside(std::string_view why) {
    // Closing must leave the evidence as it is, the log included.
    upsert_.reset();
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
    values_.clear();

    const fs::path aside = UnusedNameBeside(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error && error != std::errc::no_such_file_or_directory) return false;
    // A log without its store goes aside alone.
    std::error_code logError;
    fs::rename(file_.string() + "-wal", aside.string() + "-wal", logError);
    if (error && logError) return false;
    keptAside_ = aside.filename().string();
    Report(fmt::format("{} {}; it is kept as {} and play starts afresh", file_.string(), why,
                       aside.filename().string()));
    return true;
}
void PreferenceFile::SetAside(const std::string& why) {
    const int result = MoveAside(why) ? Open() : SQLITE_CANTOPEN;
    if (result != SQLITE_OK) {
        upsert_.reset();
        StopKeeping("will not be saved", result);
    }
}

// Nothing is read or written: play goes on with what it sets.
void PreferenceFile::Refuse(std::string why) {
    Report("progress will not be saved: " + why);
    SetKeeping(false, Trouble());
}

void PreferenceFile::Report(std::string trouble) {
    engine::LogLine(trouble);
    trouble_ = std::move(trouble);
}

void PreferenceFile::Commit(std::string_view key, const Value& value) {
    if (!upsert_) return;
    if (beforeWriting) beforeWriting(key, value);
    const int result = Write(key, value);
    if (result == SQLITE_OK) return WriteUnsaved();
    unsaved_.emplace(key);
    StopKeeping("is not being saved", result);
}

void PreferenceFile::WriteUnsaved() {
    std::erase_if(unsaved_, [&](const std::string& key) { return Write(key, values_[key]) == SQLITE_OK; });
    if (unsaved_.empty()) SetKeeping(true);
}

// Said once for each spell of trouble, not for every write that fails.
void PreferenceFile::StopKeeping(std::string_view why, int result) {
    if (!Keeping()) return;
    readOnly_ = MayOnlyBeRead(file_, result);
    Report(readOnly_ ? fmt::format("progress {}: {} is read-only", why, file_.string())
                     : fmt::format("progress {}: {}: {}", why, file_.string(), CauseOf(file_, result)));
    SetKeeping(false, Trouble());
}

int PreferenceFile::Write(std::string_view key, const Value& value) {
    Bind(upsert_.get(), 1, key);
    std::visit([&](const auto& held) { Bind(upsert_.get(), 2, held); }, value);
    sqlite3_step(upsert_.get());
    return sqlite3_reset(upsert_.get());
}

int PreferenceFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PreferenceFile::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

}  // namespace platform
