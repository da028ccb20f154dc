// Components that change how every renderer on their object and below it is drawn, so that one
// animated field fades, colours or uncovers a whole subtree. At rest they cost nothing.
#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

class Modifier : public Component {
public:
    virtual bool AtRest() const = 0;
    virtual void Modify(Drawable::Inherited& inherited) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Multiplies colours. Tints nest.
class Tint final : public Modifier {
public:
    Color color = kWhite;
    float opacity = 1;

    static void Describe(Schema<Tint>& s);

    bool AtRest() const override;
    void Modify(Drawable::Inherited& inherited) const override;
};

// Uncovers sprites and shapes clockwise from the top, like a dial, as its cutoff falls from 1 to 0.
class SpriteMask final : public Modifier {
public:
    float cutoff = 0;

    static void Describe(Schema<SpriteMask>& s);

    bool AtRest() const override { return cutoff <= 0; }
    void Modify(Drawable::Inherited& inherited) const override;
};

}  // namespace engine
