/*
 * Resolves a dotted path such as "color.a" once against the descriptions of types, then follows it
 * in any owner of that type. The steps hold fields and indices but no addresses of values, so one
 * path serves many owners. Reading and writing both go through Descend, whose visits are nested so
 * that a changed part is put back into its whole on the way out.
 */
#include "engine/data/field_path.h"

#include "engine/base/strings.h"
#include "engine/data/values.h"

namespace engine {
namespace {

// The smaller position wins because a missing letter gives npos: "a" is npos in "xyzw" and 3 in
// "rgba", so 3.
size_t ChannelIndex(std::string_view name) {
    return name.size() == 1
               ? std::min(std::string_view("xyzw").find(name), std::string_view("rgba").find(name))
               : std::string_view::npos;
}

std::string FieldNames(const Description& description) {
    std::string names;
    for (const Field& field : description.fields) names += " " + field.name;
    return names;
}

}  // namespace

FieldPath::FieldPath(const Description& owner, std::string_view path, const Node& where) {
    do {
        const auto [name, rest] = Split(path, '.');
        // No type has been reached before the first step, so that one is looked up in the owner.
        AddStep(type_ ? type_->Record() : &owner, name, where);
        path = rest;
    } while (!path.empty());
}

void FieldPath::AddStep(const Description* record, std::string_view name, const Node& where) {
    if (record) {
        const Field* field = record->FindField(name);
        if (!field) where.Fail("{} has no field '{}'; it has:{}", record->name, name, FieldNames(*record));
        steps_.push_back({field, nullptr, 0});
        type_ = field->type;
    } else if (const auto index = ParseNumber<size_t>(name); index && type_->ItemType()) {
        // The index is not checked against a length here, as that belongs to each owner's list.
        steps_.push_back({nullptr, type_, *index});
        type_ = type_->ItemType();
    } else if (ChannelIndex(name) < static_cast<size_t>(type_->ChannelCount())) {
        // An unknown name is npos and fails the test above, as does "a" on a value of three
        // channels, since 3 is not below 3.
        steps_.push_back({nullptr, type_, ChannelIndex(name)});
        type_ = &ValueTypeOf<float>();
    } else {
        where.Fail("this value has no part '{}'", name);
    }
}

// True only if the visit ran; a list item out of range stops the walk.
bool FieldPath::Descend(size_t step, void* value, Field::Visit visit, bool write) const {
    if (step == steps_.size()) {
        visit(value);
        return true;
    }
    const auto& [field, whole, index] = steps_[step];
    bool reached = false;
    const auto next = [&](void* part) { reached = Descend(step + 1, part, visit, write); };
    if (field) {
        write ? field->Write(value, next) : field->Read(value, next);
    } else if (whole->ChannelCount() > 0) {
        // The visit works on a local copy of the channels, so a write must set them all again; the
        // untouched ones keep their values.
        Vec4 channels = whole->GetChannels(value);
        next(&channels[static_cast<int>(index)]);
        if (write) whole->SetChannels(value, channels);
    } else if (void* item = whole->Item(value, index)) {
        next(item);
    }
    return reached;
}

bool FieldPath::Read(const void* owner, Field::Visit visit) const {
    return Descend(0, const_cast<void*>(owner), visit, false);
}

bool FieldPath::Write(void* owner, Field::Visit visit) const { return Descend(0, owner, visit, true); }

void FieldPath::Load(void* owner, const Node& node, const Scope& scope) const {
    if (!Write(owner, [&](void* value) { type_->Read(value, node, scope); }))
        node.Fail("the list has no such item");
}

// Stays at zero if the path leads to no item.
Vec4 FieldPath::GetChannels(const void* owner) const {
    Vec4 channels(0);
    Read(owner, [&](void* value) { channels = type_->GetChannels(value); });
    return channels;
}

void FieldPath::SetChannels(void* owner, Vec4 channels) const {
    Write(owner, [&](void* value) { type_->SetChannels(value, channels); });
}

}  // namespace engine
