#pragma once

#include "engine/data/description.h"

namespace engine {

// The way from an owner down to one value: "speed", "Sounds.2.Volume", "color.a". It is worked out once
// and can then be applied to any owner of that type.
class FieldPath {
public:
    FieldPath(const Description& owner, std::string_view path, const Node& where);

    // The type of the value at the end; float for a single channel.
    const ValueType& Type() const { return *type_; }
    // Both do nothing, and say so, when a list on the way is too short.
    bool Read(const void* owner, Field::Visit visit) const;
    bool Write(void* owner, Field::Visit visit) const;

    void Load(void* owner, const Node& node, const Scope& scope) const;
    // Only for types that have channels.
    Vec4 GetChannels(const void* owner) const;
    void SetChannels(void* owner, Vec4 channels) const;

private:
    struct Step {
        // A record's field; or else an item or a channel of `whole`.
        const Field* field;
        const ValueType* whole;
        size_t index;
    };

    void AddStep(const Description* record, std::string_view name, const Node& where);
    bool Descend(size_t step, void* value, Field::Visit visit, bool write) const;

    std::vector<Step> steps_;
    const ValueType* type_ = nullptr;
};

}  // namespace engine
