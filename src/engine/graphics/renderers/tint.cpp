/*
 * Modifiers are listed in the shared Compositor while enabled, and each folds its effect into the
 * Inherited values it is handed. Both effects multiply, so the order of nesting does not matter.
 */
#include "engine/graphics/renderers/tint.h"

#include <algorithm>

#include "engine/base/shared.h"
#include "engine/data/schema.h"
#include "engine/graphics/compositor.h"

namespace engine {
namespace {
const Registered<Tint, SpriteMask> types;
}

void Modifier::OnEnable() { Shared<Compositor>().modifiers.Add(*this); }
void Modifier::OnDisable() { Shared<Compositor>().modifiers.Remove(*this); }

void Tint::Describe(Schema<Tint>& s) {
    s.Field("color", &Tint::color);
    s.Field("opacity", &Tint::opacity);
}

bool Tint::AtRest() const { return opacity == 1 && color == kWhite; }

void Tint::Modify(Drawable::Inherited& inherited) const {
    inherited.tint = inherited.tint * color;
    inherited.tint.a *= opacity;
}

void SpriteMask::Describe(Schema<SpriteMask>& s) { s.Field("cutoff", &SpriteMask::cutoff); }

void SpriteMask::Modify(Drawable::Inherited& inherited) const {
    // Two masks at 0.5 leave a quarter revealed. The floor keeps a cutoff above 1 from turning the
    // share negative.
    inherited.revealed *= std::max(1 - cutoff, 0.0f);
}

}  // namespace engine
