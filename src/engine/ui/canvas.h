// The root of a tree of widgets, which it draws parents first. It always covers the screen, at the scale
// at which the 1080×1920 reference just fits, so one side may be longer than the reference's.
//
// In screen space it lies over every camera and its world units are logical pixels. In camera space it
// stands in front of a camera, is sorted among that camera's drawables, and can hold sprites and particles.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/ui/widget.h"

namespace engine {

class Canvas final : public Drawable {
public:
    enum class Space { Screen, Camera };
    friend constexpr auto NamesOf(Space) { return "screen camera"; }

    Space space = Space::Screen;
    Ref<Camera> camera;  // The main one if none is given.
    float distance = 1;

    Canvas() { sortingLayer = SortingLayer::Interface; }
    static void Describe(Schema<Canvas>& s);

    // Logical pixels to the canvas unit, and the screen in canvas units.
    static float Scale();
    static Vec2 Size();

    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;

    // The topmost touch target of any canvas under a point of the screen.
    static Widget* HitAt(Vec2 point);
    // Whether it is drawn, and met by touches, before the other.
    bool IsBelow(const Canvas& other) const;

private:
    void Validate() override { Place(); }
    void OnCreate() override { Place(); }
    void OnEnable() override;
    void OnLateFrame() override { Place(); }
    void OnDisable() override;

    bool SeenBy(const Camera* viewer) const override { return viewer == Viewer(); }
    void Draw(DrawList& list, const Camera* viewer) override;

    const Camera* Viewer() const { return space == Space::Camera ? camera.Get() : nullptr; }
    void Place();
};

}  // namespace engine
