#pragma once

#include "engine/data/asset.h"
#include "engine/scene/object.h"

namespace engine {

struct Blueprint;

// A file under prefabs/ that code adds to the running scene:
// `Asset<Prefab>::Named("Prefabs/Wall")->Create()`. It sees the scene's variables. Copying a hidden object is
// cheaper where many are needed.
class Prefab {
public:
    static Prefab Load(const Node& name);

    Object& Create(Object* parent = nullptr) const;
    // Stands at this world pose before it wakes.
    Object& Create(Vec3 position, Quat rotation, Object* parent = nullptr) const;

private:
    const Blueprint* blueprint_ = nullptr;
};

}  // namespace engine
