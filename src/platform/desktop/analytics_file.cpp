/*
 * Turns each analytics record into one line of JSON and appends it to a file, opening and closing
 * that file for each record. Nothing is written unless Started() holds. The size found while
 * making room is also the length to cut back to when the append fails.
 */
#include "platform/desktop/analytics_file.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/file_writing.h"
#include "engine/base/log.h"
#include "engine/services/clock.h"

namespace platform {

using engine::Analytics;
using Json = nlohmann::ordered_json;

namespace {

// In the order of `Analytics::Kind`.
constexpr std::array kKindNames = {"event", "milestone", "set", "set_once", "add"};

Json ToJson(const Analytics::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::string ToLine(const Analytics::Record& record) {
    // Pairs that begin with a string make an object, and the ordered type keeps time first.
    Json line = {{"time", engine::Calendar::Format(engine::Calendar::Now())},
                 {kKindNames.at(static_cast<size_t>(record.kind)), record.name}};
    for (const auto& [name, value] : record.properties) line["properties"][name] = ToJson(value);
    if (record.kind != Analytics::Kind::Event && record.kind != Analytics::Kind::Milestone) {
        line["value"] = ToJson(record.value);
    }
    // Without the replace handler, dump throws on text that is not valid UTF-8.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void AnalyticsFile::Keep(Record record) {
    if (!Started()) return;
    const std::string line = ToLine(record);
    // This must come before the file is opened, or the line would follow the renamed file.
    const std::uintmax_t size = MakeRoom(line.size());
    engine::WrittenFile out(file_, engine::WrittenFile::Mode::append);
    if (out.Write(line) && out.Close()) return;
    // A full disk may take part of the line, which would spoil the next one as well.
    out.Truncate(size);
    if (!std::exchange(failureReported_, true)) engine::LogLine(out.Trouble());
}

std::uintmax_t AnalyticsFile::MakeRoom(std::uintmax_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) return 0;
    // With a limit of 524288, a file of 524200 bytes takes 88 more; 89 make it move aside.
    if (size + bytes <= limit_) return size;
    std::filesystem::rename(file_, file_.string() + ".old", error);
    return error ? size : 0;
}

}  // namespace platform
