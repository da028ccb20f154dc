/*
 * Fills values from data nodes, and holds the parts of ValueType that need not know the concrete
 * type. The plain overloads assign what the node yields, vectors and colours share one list
 * reader, and the functions in `detail` do the untyped work for the templates in values.h.
 * References are looked up through the Scope while reading; RemapParts can later walk fields and
 * list items to point them at their counterparts.
 */
#include "engine/data/values.h"

#include "engine/base/strings.h"
#include "engine/data/address.h"
#include "engine/data/schema.h"

namespace engine {
namespace {

// Channels beyond the items given stay as the caller set them, so the caller chooses the defaults:
// a colour read as [r, g, b] starts from ones and ends with alpha 1.
template <int N>
void ReadVector(Vec<N>& value, const Node& node, size_t fewest) {
    if (node.IsScalar()) {
        value = Vec<N>(node.Float());
        return;
    }
    const auto items = node.Items();
    if (items.size() < fewest || items.size() > N) node.Fail("expected {} numbers, not {}", N, items.size());
    for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].Float();
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "white") return kWhite;
    if (text == "black") return kBlack;
    if (text == "clear") return kClear;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Vec4 channels(1);
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        uint8_t byte = 0;
        // Both digits must be consumed, so "#1g0000" is refused rather than read as 1.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        channels[static_cast<int>(i)] = static_cast<float>(byte) / 255;
    }
    return Color::From(channels);
}

}  // namespace

void ReadValue(bool& value, const Node& node, const Scope&) { value = node.Bool(); }
void ReadValue(int& value, const Node& node, const Scope&) { value = node.Int(); }
void ReadValue(int64_t& value, const Node& node, const Scope&) { value = node.Int(); }
void ReadValue(float& value, const Node& node, const Scope&) { value = node.Float(); }
void ReadValue(std::string& value, const Node& node, const Scope&) { value = node.Text(); }
void ReadValue(Node& value, const Node& node, const Scope&) { value = node; }
void ReadValue(Vec2& value, const Node& node, const Scope&) { ReadVector(value, node, 2); }
void ReadValue(Vec3& value, const Node& node, const Scope&) { ReadVector(value, node, 2); }
void ReadValue(Vec4& value, const Node& node, const Scope&) { ReadVector(value, node, 4); }
void ReadValue(Quat& value, const Node& node, const Scope&) {
    value = FromEuler(Read<EulerData>(node).angles);
}

// The vector reader would put a lone number in all three channels, so it is placed in z here.
void ReadValue(EulerData& value, const Node& node, const Scope&) {
    value.angles = node.IsScalar() ? Vec3(0, 0, node.Float()) : Read<Vec3>(node);
}

void ReadValue(Color& value, const Node& node, const Scope&) {
    if (node.IsList()) {
        Vec4 channels(1);
        ReadVector(channels, node, 3);
        value = Color::From(channels);
        return;
    }
    if (!node.IsScalar()) node.Expected("a colour (with quotes round \"#rrggbb\")");
    auto [name, opacities] = Split(node.Text(), ' ');
    const auto color = ParseColor(name);
    if (!color) node.Expected("a colour");
    value = *color;
    // A variable may already carry an opacity of its own.
    while (!opacities.empty()) {
        const auto [opacity, rest] = Split(opacities, ' ');
        // Opacities multiply: if `$tint` holds "white 0.5", then "$tint 0.5" arrives as "white 0.5
        // 0.5" and ends with alpha 0.25.
        value.a *= node.WithText(std::string(opacity)).Float();
        opacities = rest;
    }
}

// The result is the position of the name, which ReadValue casts to the enum, so the names must
// stand in the order of the enumerators, counted from 0 without gaps.
int detail::ReadEnum(const Node& node, std::string_view names) {
    int index = 0;
    for (std::string_view rest = names; !rest.empty(); rest = Split(rest, ' ').second, ++index) {
        if (Split(rest, ' ').first == node.Text()) return index;
    }
    node.Expected(format("one of: {}", names));
}

// The text is a path with an optional component key after a colon. Without a key, the object
// itself is preferred if it has the wanted type, then its first component of that type; with a
// key, only components are considered. What is returned is null or has passed isOfType, and the
// cast in ReadRef relies on that.
Entity* detail::ReadReference(const Node& node, const Scope& scope, const std::type_info& type,
                              bool (*isOfType)(Entity&)) {
    if (node.IsEmpty()) return nullptr;
    const auto [path, componentKey] = Split(node.Text(), ':');
    Object* object = scope.Find(path, node);
    if (!object || (componentKey.empty() && isOfType(*object))) return object;
    for (const auto& component : object->Components()) {
        if (isOfType(*component) && (componentKey.empty() || Matches(*component, componentKey)))
            return component.get();
    }
    node.Fail("'{}' has no {}{}", object->Path(),
              componentKey.empty() ? TypeName(type) : std::string(componentKey),
              MadeBy(object->Key(), object->MadeBy(), node));
}

std::vector<Node> detail::ExpandPaths(const Node& node, const Scope& scope) {
    std::vector<Node> paths;
    for (const Node& item : node.OneOrMany()) {
        if (!item.IsScalar() || !Contains(item.Text(), "*")) {
            paths.push_back(item);
            continue;
        }
        const auto [parent, below] = Split(item.Text(), '*');
        for (const Object* child : scope.FindAll(format("{}*", parent), item))
            paths.push_back(item.WithText(format("{}{}{}", parent, child->Key(), below)));
    }
    return paths;
}

// A reference to something outside the map keeps its target.
void RemapReference(AnyRef& reference, const Counterparts& counterparts) {
    const auto found = counterparts.find(reference.GetEntity());
    if (found != counterparts.end()) reference = AnyRef(found->second);
}

std::shared_ptr<void> ValueType::Own(void* value, void (*release)(void*)) { return {value, release}; }

void ValueType::RemapParts(void* value, const Counterparts& counterparts) const {
    if (const Description* record = Record()) {
        for (const Field& field : record->fields) {
            field.Write(value, [&](void* part) { field.type->Remap(part, counterparts); });
        }
    }
    // ItemType is used only once Item has returned something, so types that are not lists skip
    // this loop.
    for (size_t i = 0; void* item = Item(value, i); ++i) ItemType()->Remap(item, counterparts);
}

// An empty list passes, which is why IsSet tests for emptiness first.
bool ValueType::AllItemsSet(const void* list) const {
    for (size_t i = 0; const void* item = Item(const_cast<void*>(list), i); ++i) {
        if (!ItemType()->IsSet(item)) return false;
    }
    return true;
}

// This list must match the extern templates in values.h: a type declared there but not
// instantiated here would fail to link.
template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();
template const ValueType& ValueTypeOf<Ref<Object>>();
template const ValueType& ValueTypeOf<std::vector<Ref<Object>>>();

}  // namespace engine
