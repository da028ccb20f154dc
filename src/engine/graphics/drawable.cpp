/*
 * Tests a drawable against a camera's layers and clip range, and keeps the shared compositor's
 * roster in step with enabling.
 */
#include "engine/graphics/drawable.h"

#include "engine/base/shared.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/compositor.h"

namespace engine {

bool Drawable::SeenBy(const Camera* camera) const {
    if (!camera || !camera->layers.Has(Self().Layer())) return false;
    if (BatchedMesh()) return true;  // the clip planes cut meshes pixel by pixel
    const float distance = camera->DistanceTo(Self().Position());
    // Both ends are included, and a flat thing is judged by its object's position alone.
    return distance >= camera->nearClip && distance <= camera->farClip;
}

void Drawable::OnEnable() { Shared<Compositor>().drawables.Add(*this); }
void Drawable::OnDisable() { Shared<Compositor>().drawables.Remove(*this); }

}  // namespace engine
