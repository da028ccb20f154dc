/*
 * Turns descriptions of objects into trees of blueprints by laying one description over another.
 * Apply starts from the base, if one is named, then takes the entries in order and finally the
 * overrides under 'set', which can therefore reach children and parts that the same description
 * added. Children go through Apply in turn. OfFile keeps finished blueprints in shared state, to
 * be copied wherever a file serves as a base. Blueprints also carry the descriptions that made
 * them, so that MadeBy can name these in errors.
 */
#include "engine/scene/blueprint.h"

#include <map>

#include "engine/base/on_exit.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "engine/data/address.h"
#include "engine/data/files.h"
#include "engine/data/schema.h"

namespace engine {
namespace {

constexpr size_t kMostObjects = 100'000;

struct BlueprintFiles {
    // OfFile hands out references to these entries; a std::map keeps them valid while others are
    // added.
    std::map<std::string, Blueprint> read;
    // The chain of files being read, to catch one that includes itself.
    std::vector<std::string> reading;
};

std::string FileName(const std::string& name) {
    // 'Prefabs/Door' becomes 'prefabs/Door', and below a bare 'Door' becomes 'prefabs/Door' as
    // well.
    if (name.starts_with("Prefabs/")) return "p" + name.substr(1);
    return name.starts_with("prefabs/") || name.starts_with("scenes/") ? name : "prefabs/" + name;
}

bool IsRemoval(const Node& node) { return node.IsScalar() && node.Text() == "remove"; }

bool Answers(std::string_view key, std::string_view wanted) {
    // 'Box#2' answers to 'Box#2' and to 'Box', but 'Box' does not answer to 'Box#2'.
    return key == wanted || Split(key, '#').first == wanted;
}

Node Merged(const Node& under, const Node& over) {
    // Laying an empty node over an existing one changes nothing, so a part can be named again
    // without losing its fields.
    return over.IsEmpty() && under ? under : under.Overlaid(over);
}

}  // namespace

Blueprint Blueprint::Read(const Node& description) {
    Blueprint blueprint;
    blueprint.Apply(description);
    return blueprint;
}

const Blueprint& Blueprint::OfFile(const Node& name) {
    BlueprintFiles& files = Shared<BlueprintFiles>();
    const std::string file = FileName(name.Text());
    if (const auto found = files.read.find(file); found != files.read.end()) return found->second;
    if (std::ranges::count(files.reading, file) > 0) name.Fail("{} includes itself", file);

    files.reading.push_back(file);
    // The name has to leave the chain even when reading fails, or a later attempt would be taken
    // for a file that includes itself.
    const OnExit done([&] { files.reading.pop_back(); });
    Blueprint blueprint = Read(Shared<DataFiles>().Document(file, name));
    // 'prefabs/doors/Red' gets the key 'Red' unless the file gives a name.
    if (blueprint.key.empty()) blueprint.key = file.substr(file.rfind('/') + 1);
    // Stored only when complete; until then a nested request for the same file is caught by the
    // chain above.
    return files.read[file] = std::move(blueprint);
}

Node Blueprint::Document(const Node& description) {
    if (!description.IsScalar()) return description;
    return Shared<DataFiles>().Document(FileName(description.Text()), description);
}

void Blueprint::Apply(const Node& description) {
    // A plain name is its own base. The assignment replaces the whole blueprint, so a base
    // discards whatever was built here before.
    if (const Node base = description.IsScalar() ? description : description["base"]) *this = OfFile(base);
    // A file's name alone adds nothing that its file did not make.
    if (description.IsScalar()) return;
    // Copies of a blueprint share this list, so it is copied before it grows. Appending in place
    // would also change the history of the base.
    auto made = makers ? std::make_shared<std::vector<Node>>(*makers) : std::make_shared<std::vector<Node>>();
    made->push_back(description);
    makers = std::move(made);

    for (const auto& [name, value] : description.Entries()) ApplyEntry(name, value);
    const Node overrides = description["set"];
    for (const auto& [path, value] : overrides.Entries()) ApplyOverride(path, value);
    // Nested files multiply quickly: five levels of ten children each already make 111,111
    // objects.
    if (CountObjects() > kMostObjects) description.Fail("more than {} objects", kMostObjects);
}

void Blueprint::ApplyEntry(const Node& name, const Node& value) {
    const std::string& word = name.Text();
    // Apply handles these two itself, before and after the entries.
    if (word == "base" || word == "set") return;
    if (word == "name") {
        key = value.Text();
    } else if (word == "vars") {
        if (!value.IsMap()) value.Expected("a map of variables");
        variables = Merged(variables, value);
    } else if (word == "children") {
        for (const auto& [childKey, child] : value.Entries()) ApplyChild(childKey, child);
    } else if (word == "layout") {
        LayOut(value, *this);
    } else if (DescriptionOf<Object>().FindField(Split(word, '.').first)) {
        // Only the text before the dot decides that this is a field of the object; the whole word
        // is kept as the property's name. Such a field takes precedence over a component of the
        // same name.
        SetProperty(word, value);
    } else {
        ApplyPart(name, value);
    }
}

void Blueprint::SetProperty(const std::string& name, const Node& value) {
    properties = Merged(properties, value.WithEntries({{value.WithText(name), value}}));
}

void Blueprint::ApplyPart(const Node& partKey, const Node& fields) {
    const EntityType* type = Types::Find(Split(partKey.Text(), '#').first);
    if (!type || !type->isComponent) partKey.Fail("there is no component '{}'", partKey.Text());
    // The whole key is compared, so 'Box' and 'Box#2' are separate parts of one type.
    const auto old =
        std::ranges::find(parts, partKey.Text(), [](const Part& part) { return part.key.Text(); });
    if (IsRemoval(fields)) {
        if (old == parts.end())
            partKey.Fail("there is no {} here to remove{}", partKey.Text(), MadeBy(partKey));
        parts.erase(old);
        trimmed = true;
    } else if (old == parts.end()) {
        // Implied components go in ahead of the part that needs them, and one that is already
        // there under its type name is not added twice. The recursion may grow `parts` and
        // invalidate `old`, which is why the new part is appended without it.
        for (const Description::Need& need : type->describe().needs) {
            if (need.implied) ApplyPart(partKey.WithText(TypeName(*need.type)), fields.WithEntries({}));
        }
        parts.push_back({partKey, type, type->describe().AsFields(fields)});
    } else {
        old->fields = Merged(old->fields, type->describe().AsFields(fields));
    }
}

void Blueprint::ApplyChild(const Node& childKey, const Node& description) {
    const std::string& name = childKey.Text();
    if (name.find_first_of("./:*") != std::string::npos)
        childKey.Fail("a name cannot hold . / : or *; paths go under 'set'");
    auto child = std::ranges::find(children, name, &Blueprint::key);
    if (IsRemoval(description)) {
        if (child == children.end())
            childKey.Fail("there is no child '{}' to remove{}", name, MadeBy(childKey));
        children.erase(child);
        trimmed = true;
        return;
    }
    if (child == children.end()) {
        child = children.emplace(child);
        child->key = name;
        // A new child borrows its parent's makers, so that an error while its description is
        // applied can name them. They are dropped again below.
        child->within = makers;
    }
    child->Apply(description);
    // Set again because Apply may have brought in a base's key or a 'name' entry; the key used by
    // the parent wins.
    child->key = name;
    child->place = childKey;
    child->within = nullptr;
}

void Blueprint::ApplyOverride(const Node& path, const Node& value) {
    const std::string_view text = path.Text();
    const size_t lastStep = text.rfind('/') + 1;
    // A dot in the last step means that a single member is set. Without one the value describes a
    // whole child, or removes it, as it would under 'children'.
    if (Contains(text.substr(lastStep), ".")) {
        const Address address = Address::Parse(text, path);
        for (Blueprint* target : Descendants(address.objectPath, path)) {
            if (address.componentKey.empty()) {
                target->SetProperty(address.member, value);
                continue;
            }
            const auto part = std::ranges::find_if(
                target->parts, [&](const Part& p) { return Answers(p.key.Text(), address.componentKey); });
            if (part == target->parts.end())
                path.Fail("'{}' has no {}{}", target->key, address.componentKey, target->MadeBy(path));
            part->fields = Merged(part->fields, path.WithEntries({{path.WithText(address.member), value}}));
        }
        return;
    }
    for (Blueprint* parent : Descendants(text.substr(0, lastStep), path)) {
        // The keys are copied first because ApplyChild may erase a child, which would leave the
        // pointers from Descendants dangling.
        std::vector<std::string> keys;
        for (const Blueprint* child : parent->Descendants(text.substr(lastStep), path))
            keys.push_back(child->key);
        for (const std::string& childKey : keys) parent->ApplyChild(path.WithText(childKey), value);
    }
}

std::vector<Blueprint*> Blueprint::Descendants(std::string_view path, const Node& where) {
    if (path.empty()) return {this};
    const auto [step, rest] = Split(path, '/');
    std::vector<Blueprint*> found;
    for (Blueprint& child : children) {
        if (step != "*" && !Answers(child.key, step)) continue;
        // Under '*' each child must have the rest of the path, since a recursive call that finds
        // nothing fails. A named step takes the first child that answers and stops.
        std::ranges::copy(child.Descendants(rest, where), std::back_inserter(found));
        if (step != "*") break;
    }
    if (found.empty())
        where.Fail("there is no object '{}' to set; new ones go under 'children'{}", step, MadeBy(where));
    return found;
}

std::string Blueprint::MadeBy(const Node& where) const {
    // Built as a new list, since the makers may be shared with other blueprints; the borrowed ones
    // of the parent come first.
    auto all = std::make_shared<std::vector<Node>>(within ? *within : std::vector<Node>());
    if (makers) all->insert(all->end(), makers->begin(), makers->end());
    return engine::MadeBy(key, all, where);
}

size_t Blueprint::CountObjects() const {
    size_t count = 1;
    for (const Blueprint& child : children) count += child.CountObjects();
    return count;
}

}  // namespace engine
