// An orthographic camera that looks along its object's +z. Cameras draw in order of depth, each over
// the last. Screen points are logical pixels and viewport points fractions, both from the bottom left;
// the z of either is the distance in front of the camera.
//
// A camera drawn apart draws on a clear picture of its own, which its image effects work on alone before
// it is laid over what the cameras before it drew. With a replacement material, all it sees wears that
// material: meshes whole, flat things its face colour over their own shape.
#pragma once

#include "engine/data/asset.h"
#include "engine/data/project.h"
#include "engine/graphics/meshes/material.h"
#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace engine {

class Camera final : public Component {
public:
    float size = 5;  // half the height of the view
    float nearClip = 0;
    float farClip = 100;
    int depth = 0;
    Color background = kBlack;  // only the first camera's shows
    LayerMask layers;           // those it sees
    bool apart = false;
    Asset<Material> replacement;

    static void Describe(Schema<Camera>& s);

    // The enabled camera tagged "MainCamera", if there is one.
    static Camera* Main();

    Vec2 HalfExtents() const;
    float PixelsPerUnit() const;
    float DistanceTo(Vec3 point) const;  // along the line of sight

    // Unlike the functions below, it scales depth to pixels too.
    Mat4 WorldToScreenMatrix() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;  // starts on the near plane

private:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
