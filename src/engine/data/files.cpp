/*
 * Finds files by relative name in the data folders and keeps parsed YAML documents by name.
 * Document looks in that map first and turns to ReadText, and so to Locate, only for a name it
 * lacks, so a document added in memory stands before a file of the same name. Locate records what
 * it finds; List does not.
 */
#include "engine/data/files.h"

#include "engine/base/file_reading.h"
#include "engine/base/strings.h"

namespace engine {

namespace fs = std::filesystem;

// The text is parsed before the map makes an entry, so a refused text leaves no empty document
// behind for HasDocument to find.
void DataFiles::AddDocument(const std::string& name, std::string_view text) {
    documents_[name] = Node::Parse(text, name + ".yaml");
}

namespace {

// A file or folder that is not there is looked for in the next folder; one that cannot be looked at would
// otherwise pass for missing, and every use of it would be refused for the wrong reason.
void RefuseUnreadable(const fs::path& path, const std::error_code& error) {
    if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return;
    throw DataError(format("{}: cannot be read: {}", path.string(), error.message()));
}

}  // namespace

std::optional<fs::path> DataFiles::Locate(std::string_view name) const {
    if (name.starts_with('/') || Contains(name, "../")) return std::nullopt;
    for (const fs::path& folder : folders_) {
        if (IsSpecialFile(folder / name)) throw DataError(format("{}: not a regular file", name));
        std::error_code unreadable;
        const bool found = fs::is_regular_file(folder / name, unreadable);
        // An error also makes `found` false, so it has to be judged before the search moves on to
        // the next folder.
        RefuseUnreadable(folder / name, unreadable);
        if (!found) continue;
        located_.emplace(name);
        return folder / name;
    }
    return std::nullopt;
}

std::optional<std::string> DataFiles::ReadText(std::string_view name) const {
    const auto path = Locate(name);
    if (!path) return std::nullopt;
    try {
        return ReadWholeFile(*path, kLargestFile, std::string(name));
    } catch (const UnreadableFile& unread) {
        throw DataError(unread.what());
    }
}

std::vector<std::string> DataFiles::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> names;
    for (const fs::path& root : folders_) {
        std::error_code error;
        fs::path last = root / folder;
        for (fs::recursive_directory_iterator file(last, error), end; !error && file != end;
             file.increment(error)) {
            last = file->path();
            if (last.extension() != extension) continue;
            // Under the root `data`, the file `data/art/key.svg` becomes `art/key`. The set sorts
            // the names and keeps one where two roots share it.
            names.insert(last.lexically_relative(root).replace_extension().generic_string());
        }
        RefuseUnreadable(last, error);
    }
    return {names.begin(), names.end()};
}

bool DataFiles::HasDocument(const std::string& name) const {
    return documents_.contains(name) || Locate(name + ".yaml");
}

const Node& DataFiles::Document(const std::string& name, const Node& wantedBy) {
    if (!documents_.contains(name)) {
        const auto text = ReadText(name + ".yaml");
        if (!text) wantedBy.Fail("there is no file {}.yaml", name);
        AddDocument(name, *text);
    }
    return documents_[name];
}

}  // namespace engine
