#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/node.h"

namespace engine {

// The game's read-only files, by names relative to the data folders ("art/icons/key.svg"). A name can
// never lead outside them.
class DataFiles {
public:
    // Earlier folders win.
    void AddFolder(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    // A YAML document that exists only in memory.
    void AddDocument(const std::string& name, std::string_view text);

    // As large as a document may be; what is larger is refused before it is read.
    static constexpr size_t kLargestFile = Node::kLargestText;

    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    // Nothing if there is no such file; a DataError if it cannot or may not be read.
    std::optional<std::string> ReadText(std::string_view name) const;
    // Names below a folder that have the extension, sorted and without it.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // The names found so far, for tools that want to know what a run read.
    const std::set<std::string>& Located() const { return located_; }

    bool HasDocument(const std::string& name) const;
    // NAME.yaml, parsed once. If it is missing the error points at `wantedBy`.
    const Node& Document(const std::string& name, const Node& wantedBy = {});

private:
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, Node> documents_;
    mutable std::set<std::string> located_;
};

}  // namespace engine
