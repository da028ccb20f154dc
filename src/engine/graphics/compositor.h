// Turns the scene into a DrawList. It only looks: nothing in a run depends on whether, or how often,
// a frame is composed.
#pragma once

#include <vector>

#include "engine/base/roster.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/ref.h"

namespace engine {

class Modifier;

class Compositor {
public:
    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<Modifier> modifiers;

    Compositor();

    // Good until the next call.
    const DrawList& Compose();

    // Has the drawable's pictures made while it is hidden, a few each frame.
    void Preload(Drawable& drawable) { preloading_.emplace_back(drawable); }

private:
    // A drawable's place in the order, most significant first.
    struct Entry {
        SortingLayer layer;
        int order;
        Drawable::Pass pass;
        int meshId;
        float nearness;
        std::uint64_t serial;
        Drawable* drawable;

        auto operator<=>(const Entry&) const = default;
    };

    void ApplyModifiers();
    void DrawView(const Camera* camera);
    void PreloadSome();

    DrawList list_;
    std::vector<const Camera*> views_;
    std::vector<Entry> entries_;
    std::vector<Ref<Drawable>> preloading_;
    DrawList scratch_;
    Connection sceneUnloaded_;
};

}  // namespace engine
