#pragma once

// The avatar flies in a plane among modules that stand at any depth, so whatever it strikes with is as long
// as the camera sees.

#include "core/game.h"
#include "core/view.h"

namespace game {

// The world z of the main camera's near and far planes.
inline Vec2 FieldDepth() {
    const Camera& camera = RequireCamera();
    return camera.Self().Position().z + Vec2(camera.nearClip, camera.farClip);
}

inline void CentreInDepth(Object& object) {
    const Vec2 depth = FieldDepth();
    object.SetPosition(Flat(object.Position(), (depth[0] + depth[1]) / 2));
}

inline void SpanDepth(CapsuleCollider& capsule) {
    capsule.SetHeight(FieldDepth()[1] - FieldDepth()[0]);
    CentreInDepth(capsule.Self());
}

inline void SpanDepth(BoxCollider& box) {
    box.SetSize(Flat(box.Size(), FieldDepth()[1] - FieldDepth()[0]));
    CentreInDepth(box.Self());
}

}  // namespace game
