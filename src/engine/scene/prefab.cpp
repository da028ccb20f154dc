/*
 * Turns a blueprint file into live objects. A loaded prefab holds only a pointer to its blueprint,
 * and both ways to create one go through a single helper that builds under the given parent or the
 * top object.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/builder.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

Object& Spawn(const Blueprint& blueprint, Object* parent, FunctionRef<void(Object&)> place) {
    // Looked up at each spawn, so a prefab kept across a scene change gets the variables of the
    // scene active now.
    const Variables variables(Shared<SceneLoader>().Active().variables, &Variables::Palette());
    return Builder::Spawn(blueprint, parent ? *parent : Object::Top(), variables, place);
}

}  // namespace

Prefab Prefab::Load(const Node& name) {
    Prefab prefab;
    prefab.blueprint_ = &Blueprint::OfFile(name);
    return prefab;
}

Object& Prefab::Create(Object* parent) const {
    return Spawn(*blueprint_, parent, [](Object&) {});
}

Object& Prefab::Create(Vec3 position, Quat rotation, Object* parent) const {
    return Spawn(*blueprint_, parent, [&](Object& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

}  // namespace engine
