#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// Something is wrong with the data. The message says where, and what was expected.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message, bool located = true)
        : runtime_error(message), located(located) {}

    bool located;
};

// Refuses data where no Node is at hand, as in Component::Validate; the loader adds file and line.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> text, Args&&... args) {
    throw DataError(format(text, std::forward<Args>(args)...), false);
}

// A piece of parsed YAML that knows its file and line. Immutable and cheap to copy. Asking for the
// wrong kind of value is a DataError; an empty node passes for an empty list or map.
class Node {
public:
    struct Entry;
    enum class Kind : uint8_t { Empty, Scalar, List, Map };

    // A document of data is far smaller; a larger file is refused before it is read.
    static constexpr size_t kLargestText = 1 << 20;

    Node() = default;
    static Node Parse(std::string_view text, std::string fileName);

    // Whether the node exists at all, even with an empty value.
    explicit operator bool() const { return data_ != nullptr; }
    Kind GetKind() const;
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    // The same for copies of one node, so that what is derived from it can be cached.
    const void* Identity() const { return data_.get(); }
    // Whether a `$` occurs anywhere inside.
    bool HasVariables() const;
    // For a value that a variable brought here, where it was written; otherwise a node that does not exist.
    Node Written() const;

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    std::span<const Node> Items() const;
    // A list's items, or else the node alone.
    std::span<const Node> OneOrMany() const;
    std::span<const Entry> Entries() const;
    // A map's value; a node that does not exist when the key is absent.
    Node operator[](std::string_view key) const;
    Node Required(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // New nodes that point at this one's file and line.
    Node WithText(std::string text) const;
    // The same, for a value that was written at `value` and brought here, as a variable's is: refusals name
    // where it was written, and where it is used.
    Node WithTextFrom(const Node& value, std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;
    // Two maps merge key by key, at any depth; otherwise `over` replaces this. A merged map remembers what it
    // was laid over, so that a key missing from both names both.
    Node Overlaid(const Node& over) const;

    // "file:line" of where the value was written.
    std::string Where() const;
    // "file:line: message", and where the value is used if a variable brought it there.
    std::string Placed(std::string_view message) const;
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) const {
        Refuse(format(text, std::forward<Args>(args)...));
    }
    [[noreturn]] void Refuse(std::string_view message) const;
    [[noreturn]] void Expected(std::string_view what) const;

private:
    struct Data;
    class Parser;
    Node With(Data data) const;
    Node Under() const;
    std::string Here() const;

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    Node key;
    Node value;
};

// The descriptions that made an object, its first base first.
using Makers = std::shared_ptr<const std::vector<Node>>;

// " ('Demo' is made by FILE:LINE, ...)", the latest first and a place a file: where to look for what a search
// in that object failed to find. It leaves out `where`'s own file, and is empty if nothing else is left.
std::string MadeBy(std::string_view name, const Makers& makers, const Node& where);

}  // namespace engine
