#include "platform/desktop/save_folder.h"

#include "engine/base/file_writing.h"
#include "engine/base/log.h"
#include "engine/services/reminders.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/preference_file.h"

namespace platform {
namespace {

// Nothing runs on a desktop to deliver the reminder, so it is only written down. It is written beside
// the file and then put in its place, so that a full disk leaves the one before as it was.
class ReminderFile final : public engine::Reminders {
public:
    explicit ReminderFile(std::filesystem::path file) : file_(std::move(file)) {}

private:
    void OnChanged() override {
        std::error_code ignored;
        const auto& reminder = Pending();
        if (!reminder) return void(std::filesystem::remove(file_, ignored));

        const std::filesystem::path written = file_.string() + ".new";
        engine::WrittenFile out(written, engine::WrittenFile::Mode::fresh);
        const bool made = static_cast<bool>(out);
        if (out.Write(engine::format("{}\n{}\n{}\n", engine::Calendar::Format(reminder->due), reminder->title,
                                     reminder->body)) &&
            out.Close())
            return void(std::filesystem::rename(written, file_, ignored));
        engine::LogLine(out.Trouble());
        if (made) std::filesystem::remove(written, ignored);
    }

    std::filesystem::path file_;
};

}  // namespace

std::string KeepFilesIn(const std::filesystem::path& folder) {
    std::error_code reportedByTheStore;
    std::filesystem::create_directories(folder, reportedByTheStore);
    const auto& store = engine::Preferences::Provide<PreferenceFile>(folder / "preferences.db");
    engine::Analytics::Provide<AnalyticsFile>(folder / "analytics.jsonl");
    engine::Reminders::Provide<ReminderFile>(folder / "reminder.txt");
    return store.Trouble();
}

}  // namespace platform
