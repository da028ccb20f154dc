// The preference store as an SQLite file. A link in its place is never written through: play goes on
// unsaved, as it does where its path is too long for SQLite. Trouble with the file never stops play and never
// costs data: an unreadable or damaged one is set aside under another name, and writes that fail are tried
// again with the next one. A store that cannot be written, a full disk's too, is reported as it opens,
// and a spell of failing writes once. The file stays locked while open, so two copies of the game
// cannot overwrite each other's progress.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/services/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

struct AlreadyRunning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PreferenceFile final : public engine::Preferences {
public:
    // Throws `AlreadyRunning` if another copy of the game has the file open.
    explicit PreferenceFile(std::filesystem::path file);
    ~PreferenceFile() override;

    // The latest trouble with the file, for the player to read; empty if there has been none.
    const std::string& Trouble() const { return trouble_; }

    // Told of each value just before it is written.
    std::function<void(std::string_view key, const Value& value)> beforeWriting;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Commit(std::string_view key, const Value& value) override;
    void SetAside(const std::string& why) override;

    // These return SQLite's result codes.
    int Open();
    int ReadAll();
    int CheckIntegrity();
    int TryWriting();
    int Write(std::string_view key, const Value& value);
    int Execute(const char* sql);
    int Prepare(const char* sql, Statement& statement);

    void ReadWithoutWriting();
    void Refuse(std::string why);
    void Report(std::string trouble);
    void StopKeeping(std::string_view why, int result);
    // Tells whether the file is out of the way.
    bool MoveAside(std::string_view why);
    void WriteUnsaved();

    std::filesystem::path file_;
    std::filesystem::path opened_;  // the same, as SQLite is given it
    std::unique_ptr<sqlite3, Closer> database_;
    Statement upsert_;
    std::set<std::string> unsaved_;
    std::string trouble_;
};

}  // namespace platform
