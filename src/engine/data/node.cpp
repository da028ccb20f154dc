/*
 * Turns YAML text into a tree of shared, unchanging nodes and answers typed questions about them.
 * Parse hands the text to Parser, which gathers children on a stack of open lists and maps and
 * makes each node when its end arrives. Nodes with content are made by With, which sums up their
 * parts at that moment, so the parts must be complete first. A getter that meets the wrong kind
 * ends in Expected, and refusals take their place in the data from Where.
 */
#include "engine/data/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <sstream>
#include <unordered_set>

#include "engine/base/strings.h"

namespace engine {

// `kind` says which of `text`, `items` and `entries` counts. A key written without a value has a
// Data of kind Empty: its node exists, yet passes for an empty list or map.
struct Node::Data {
    Kind kind = Kind::Empty;
    bool hasVariables = false;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    std::shared_ptr<const std::string> file;
    // Counts aliases once per use: a few nested ones can stand for billions of nodes.
    size_t weight = 1;
    // For a value that a variable brought here, where it was written; for a merged map, what it was laid
    // over.
    Node from;
};

class Node::Parser final : public YAML::EventHandler {
public:
    explicit Parser(std::string fileName) : file_(std::make_shared<std::string>(std::move(fileName))) {
        // Stands when the text holds no document, so that even an empty file gives a node that
        // exists and names its file.
        result_ = At({});
    }

    Node Result() const { return result_; }
    Node At(const YAML::Mark& mark) const {
        Node node;
        node.data_ = std::make_shared<Data>(Data{.line = mark.line + 1, .file = file_});
        return node;
    }

private:
    static constexpr size_t kDeepest = 64;
    static constexpr size_t kHeaviest = 1'000'000;
    // Far beyond any name or value that data needs, and small enough that thousands of copies still fit.
    static constexpr size_t kLongestScalar = 4096;

    struct Open {
        Node place;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Add stores an anchor only when its list or map has closed, so an alias met before that
        // finds nothing here. Letting it through would put an empty node in its place.
        if (!anchors_.contains(anchor)) At(mark).Fail("an alias cannot stand inside its own anchor");
        Add(anchors_[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The reader reports `?` for a plain scalar without a tag and `!` for a quoted one; any
        // other tag was written in the data.
        if (tag != "?" && tag != "!") At(mark).Fail("put quotes round a text that starts with '!'");
        if (text.size() > kLongestScalar) At(mark).Fail("a value longer than {} characters", kLongestScalar);
        Add(At(mark).WithText(text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }
    void OnSequenceEnd() override {
        Open list = End();
        Add(list.place.WithItems(std::move(list.items)), list.anchor);
    }
    void OnMapEnd() override {
        const Open map = End();
        std::vector<Entry> entries;
        std::unordered_set<std::string_view> names;  // a long list of texts has thousands
        // Keys and values arrive in turn, so keys stand at the even places. Text refuses a key
        // that is a list, a map or empty. The views in `names` point into the keys' own data,
        // which `map` keeps alive.
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            const std::string& name = key.Text();
            if (!names.insert(name).second) key.Fail("'{}' is given twice", name);
            entries.push_back({key, map.items[i + 1]});
        }
        Add(map.place.WithEntries(std::move(entries)), map.anchor);
    }

    void Begin(const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Tested before the push, so 64 levels may be open at once and the 65th is refused.
        if (open_.size() == kDeepest) At(mark).Fail("nested too deeply");
        open_.push_back({At(mark), anchor, {}});
    }
    Open End() {
        Open last = std::move(open_.back());
        open_.pop_back();
        return last;
    }
    // Takes each finished node to the innermost open list or map, or makes it the result when none
    // is open. The weight is tested at every step up: a list of ten scalars weighs 11, a list of
    // ten aliases to it 111, and the sixth such level, at 1,111,111, is refused before anything
    // walks it.
    void Add(const Node& node, YAML::anchor_t anchor) {
        if (node.data_->weight > kHeaviest) node.Fail("too large");
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        (open_.empty() ? result_ : open_.back().items.emplace_back()) = node;
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    Node result_;
};

Node Node::Parse(std::string_view text, std::string fileName) {
    Parser handler(std::move(fileName));
    if (text.size() > kLargestText) handler.At({}).Fail("larger than {} bytes", kLargestText);
    // The reader takes a carriage return alone for no end of line, and would run all the lines into one.
    for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (text.substr(at + 1).starts_with('\n')) continue;
        YAML::Mark mark;
        mark.line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        handler.At(mark).Fail("a line ends in a carriage return alone; end lines in a line feed");
    }
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& error) {
        handler.At(error.mark).Fail("not valid YAML: {}", error.msg);
    }
    return handler.Result();
}

Node::Kind Node::GetKind() const { return data_ ? data_->kind : Kind::Empty; }

bool Node::HasVariables() const { return data_ && data_->hasVariables; }

Node Node::Written() const { return IsScalar() ? data_->from : Node(); }

Node Node::Under() const { return IsMap() ? data_->from : Node(); }

const std::string& Node::Text() const {
    if (!IsScalar()) Expected("a single value");
    return data_->text;
}

float Node::Float() const {
    const auto number = IsScalar() ? ParseNumber<float>(data_->text) : std::nullopt;
    if (!number || !std::isfinite(*number)) Expected("a number");
    return *number;
}

int Node::Int() const {
    const auto number = IsScalar() ? ParseNumber<int>(data_->text) : std::nullopt;
    if (!number) Expected("a whole number");
    return *number;
}

bool Node::Bool() const {
    if (!IsScalar() || (data_->text != "true" && data_->text != "false")) Expected("true or false");
    return data_->text == "true";
}

// The span points into the node's data, so some copy of the node has to outlive it.
std::span<const Node> Node::Items() const {
    if (IsEmpty()) return {};
    if (!IsList()) Expected("a list");
    return data_->items;
}

// For a single value the span covers this very Node object, so a copy elsewhere does not keep it
// valid.
std::span<const Node> Node::OneOrMany() const { return IsList() || IsEmpty() ? Items() : std::span(this, 1); }

std::span<const Node::Entry> Node::Entries() const {
    if (IsEmpty()) return {};
    if (!IsMap()) Expected("a map");
    return data_->entries;
}

Node Node::operator[](std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() == key) return entry.value;
    }
    return {};
}

// A key with an empty value counts as present. For a map at c.yaml:9 laid over a.yaml:3, which was
// itself laid over b.yaml:7, the message reads "c.yaml:9: 'speed' is missing here and in a.yaml:3,
// b.yaml:7".
Node Node::Required(std::string_view key) const {
    Node value = (*this)[key];
    if (value) return value;
    // What the map was laid over should have held it as much as the map itself.
    std::string beneath;
    for (Node layer = Under(); layer; layer = layer.Under())
        beneath += format("{} {}", beneath.empty() ? " here and in" : ",", layer.Where());
    Fail("'{}' is missing{}", key, beneath);
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::count(keys, entry.key.Text()) > 0) continue;
        std::string choices = "one of";
        for (std::string_view key : keys) choices += format(" '{}'", key);
        entry.key.Expected(choices);
    }
}

Node Node::With(Data data) const {
    if (data_) {
        data.file = data_->file;
        data.line = data_->line;
        // `from` has one meaning for a scalar and another for a map, so it passes on only within
        // one kind. Thus a new text for a value that a variable brought still names where that
        // value was written.
        if (!data.from && data.kind == data_->kind) data.from = data_->from;
    }
    const auto include = [&](const Node& part) {
        data.hasVariables |= part.HasVariables();
        data.weight += part ? part.data_->weight : 1;
    };
    data.hasVariables = Contains(data.text, "$");
    for (const Node& item : data.items) include(item);
    for (const Entry& entry : data.entries) {
        include(entry.key);
        include(entry.value);
    }
    Node node;
    node.data_ = std::make_shared<Data>(std::move(data));
    return node;
}

Node Node::WithText(std::string text) const { return With({.kind = Kind::Scalar, .text = std::move(text)}); }

// If `value` was itself brought from elsewhere, its first origin is taken, so a chain of variables
// leads straight to where the text was written.
Node Node::WithTextFrom(const Node& value, std::string text) const {
    return With(
        {.kind = Kind::Scalar, .text = std::move(text), .from = value.Written() ? value.Written() : value});
}

Node Node::WithItems(std::vector<Node> items) const {
    return With({.kind = Kind::List, .items = std::move(items)});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return With({.kind = Kind::Map, .entries = std::move(entries)});
}

// `{a: 1, b: {x: 1}}` under `{b: {y: 2}, c: 3}` gives `{a: 1, b: {x: 1, y: 2}, c: 3}`: old keys
// keep their order and new ones follow. A list replaces a list whole, and an empty value in `over`
// replaces what was there. The merged map takes its file and line from `over`.
Node Node::Overlaid(const Node& over) const {
    if (!over.IsMap() || !data_) return over;
    std::vector<Entry> merged = IsMap() ? data_->entries : std::vector<Entry>();
    for (const Entry& entry : over.Entries()) {
        const auto old =
            std::ranges::find(merged, entry.key.Text(), [](const Entry& e) { return e.key.Text(); });
        if (old == merged.end()) {
            merged.push_back(entry);
        } else {
            old->value = old->value.Overlaid(entry.value);
        }
    }
    return over.With({.kind = Kind::Map, .entries = std::move(merged), .from = *this});
}

std::string Node::Here() const {
    return data_ && data_->file ? format("{}:{}", *data_->file, data_->line) : "data";
}

std::string Node::Where() const { return Written() ? Written().Where() : Here(); }

std::string Node::Placed(std::string_view message) const {
    const std::string where = Where();
    if (!Written() || !data_->file || where == Here()) return format("{}: {}", where, message);
    return format("{}: {} (used at {})", where, message, Here());
}

// With makers at a.yaml:2, b.yaml:5 and b.yaml:9 and `where` in a.yaml, the walk from the back
// keeps b.yaml:9, drops b.yaml:5 as the same file and a.yaml:2 as the near one. The file is what
// stands before the last colon, so a colon within a path does no harm.
std::string MadeBy(std::string_view name, const Makers& makers, const Node& where) {
    if (!makers) return "";
    const auto file = [](std::string_view place) { return place.substr(0, place.rfind(':')); };
    const std::string near = where.Where();
    std::vector<std::string> places;
    for (const Node& maker : std::views::reverse(*makers)) {
        std::string place = maker.Where();
        const bool named =
            std::ranges::any_of(places, [&](const std::string& p) { return file(p) == file(place); });
        if (file(place) != file(near) && !named) places.push_back(std::move(place));
    }
    std::string list;
    for (const std::string& place : places) list += (list.empty() ? "" : ", ") + place;
    if (list.empty()) return "";
    return format(" ({} is made by {})", name.empty() ? "the scene" : format("'{}'", name), list);
}

void Node::Refuse(std::string_view message) const { throw DataError(Placed(message)); }

void Node::Expected(std::string_view what) const {
    if (IsScalar()) Fail("expected {}, not '{}'", what, data_->text);
    Fail("expected {}, not {}", what, IsList() ? "a list" : IsMap() ? "a map" : "nothing");
}

}  // namespace engine
