// Anything that takes a place in the drawing order: the renderers, and canvases for their widgets.
//
// Each camera draws what it sees by sorting layer, then order; within those, solid meshes first, then
// see-through meshes, then flat things from far to near. Only meshes hide behind other meshes. What
// belongs to the screen itself is drawn last, over every camera.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

enum class SortingLayer { Background, Default, Particles, Flares, Effects, Interface };
constexpr auto NamesOf(SortingLayer) { return "Background Default Particles Flares Effects Interface"; }

class Drawable : public Component {
public:
    enum class Pass { Solid, SeeThrough, Flat };

    // What the Tints and SpriteMasks above make of it; worked out anew before each drawing.
    struct Inherited {
        Color tint = kWhite;
        float revealed = 1;
    };

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    Inherited inherited;

    // `camera` is null for the screen itself. By default a drawable is seen by every camera whose
    // culling mask and clip planes admit its object.
    virtual bool SeenBy(const Camera* camera) const;
    virtual void Draw(DrawList& list, const Camera* camera) = 0;

    virtual Pass DrawnIn() const { return Pass::Flat; }
    // Drawables of one pass that share a mesh are kept together, and cost one draw call.
    virtual const Mesh* BatchedMesh() const { return nullptr; }
    // Whether a camera's replacement material dresses it.
    virtual bool Dressable() const { return true; }

protected:
    std::uint64_t Serial() const { return serial_; }

    // An override must call these: they enter the drawable in the picture and take it out.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Compositor;

    // Breaks ties in the order: what was made later is drawn later, however often either is hidden.
    static inline std::uint64_t made_ = 0;
    std::uint64_t serial_ = made_++;
};

// Visits every T on an active object and below it.
template <class T, class Visit>
void ForEachBelow(Object& top, Visit visit) {
    top.Walk([&](const Object& object) {
        for (const auto& component : object.Components())
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
    });
}

}  // namespace engine
