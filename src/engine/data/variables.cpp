/*
 * Replaces `$name` in data with what the variable holds. Substitute walks lists and maps down to
 * their scalars, SubstituteText splices each scalar, and Lookup searches this set and then the
 * outer ones. A value that is found is substituted in turn by the set that holds it, so it sees
 * that set and those outside it, but not the inner ones. Lookup also notes the names it reads, so
 * SetButUnread means something only after the substitutions are done.
 */
#include "engine/data/variables.h"

#include <cctype>

#include "engine/base/shared.h"
#include "engine/data/files.h"

namespace engine {
namespace {

// Twelve definitions in a chain still resolve and a thirteenth is refused. A circle such as `a:
// $b` with `b: $a` ends here too.
constexpr int kDeepestReference = 12;
// The depth alone does not bound the size: a variable that uses another one twice doubles the text
// at each level.
constexpr size_t kLongestText = 1 << 16;
// Declares a variable that whatever uses the prefab must give.
constexpr std::string_view kRequired = "required";

struct PaletteFile {
    Variables variables{Shared<DataFiles>().Document("palette"), nullptr};
};

// Takes `name` or `{name}` off the front of the text.
std::string_view TakeName(std::string_view& text) {
    // "hue-2" yields `hue` and leaves "-2". "{hue}2" also yields `hue` and leaves "2", which
    // without the braces would belong to the name.
    const bool braced = text.starts_with('{');
    if (braced) text.remove_prefix(1);
    size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_'))
        ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    if (braced && text.starts_with('}')) text.remove_prefix(1);
    return name;
}

}  // namespace

const Variables& Variables::Palette() { return Shared<PaletteFile>().variables; }

bool Variables::Has(std::string_view name) const { return values_[name] || (outer_ && outer_->Has(name)); }

Node Variables::Substitute(const Node& node, int depth) const {
    if (!node.HasVariables()) return node;
    if (node.IsScalar()) return SubstituteText(node, depth);
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(Substitute(item, depth));
        return node.WithItems(std::move(items));
    }
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.Entries())
        entries.push_back({Substitute(key, depth), Substitute(value, depth)});
    return node.WithEntries(std::move(entries));
}

Node Variables::SubstituteText(const Node& node, int depth) const {
    std::string result;
    std::string_view rest = node.Text();
    // The first value spliced in, the likeliest cause of a text that is refused.
    Node first;
    for (size_t at; (at = rest.find('$')) != std::string_view::npos;) {
        // Both tests are needed. In "$a$b" the second dollar also stands at 0, but in a shortened
        // rest; returning its value alone would lose that of `a`.
        const bool atStart = at == 0 && rest.size() == node.Text().size();
        result += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        if (rest.starts_with('$')) {
            result += '$';
            rest.remove_prefix(1);
            continue;
        }
        const Node value = Lookup(TakeName(rest), node, depth);
        if (atStart && rest.empty()) return value.IsScalar() ? node.WithTextFrom(value, value.Text()) : value;
        result += value.Text();
        if (!first) first = value;
        if (result.size() > kLongestText) node.Fail("the text grows too long");
    }
    result.append(rest);
    return first ? node.WithTextFrom(first, std::move(result)) : node.WithText(std::move(result));
}

std::vector<Node::Entry> Variables::SetButUnread() const {
    const auto file = [](const Node& node) {
        const std::string at = node.Where();
        return at.substr(0, at.rfind(':'));
    };
    std::vector<Node::Entry> unread;
    for (const Node::Entry& entry : values_.Entries()) {
        if (file(entry.key) != file(entry.value) && !read_.contains(entry.key.Text()))
            unread.push_back(entry);
    }
    return unread;
}

Node Variables::Lookup(std::string_view name, const Node& use, int depth) const {
    if (depth == kDeepestReference) use.Fail("${} is defined by itself", name);
    const Node value = values_[name];
    // In `hue: $hue 0.5` the name on the right means the outer variable.
    if (value && value.Identity() != use.Identity()) {
        read_.emplace(name);
        // A value given by an inner set ends the search before it gets here, so meeting `required`
        // means that none was supplied.
        if (value.IsScalar() && value.Text() == kRequired)
            throw UngivenVariable(use.Placed(
                format("${} is not given{}", name, madeBy_ ? " by " + madeBy_.Where() : std::string())));
        return Substitute(value, depth + 1);
    }
    // Every search ends in the palette, which may be the file at fault.
    if (!outer_) use.Fail("there is no variable ${}, here or in palette.yaml", name);
    // Going outward is not deeper nesting, so the depth stays the same.
    return outer_->Lookup(name, use, depth);
}

}  // namespace engine
