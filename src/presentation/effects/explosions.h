#pragma once

#include "core/game.h"

namespace game {

// A pooled effect that shows a module breaking up. It keeps its shape and tint until given new ones.
class MeshExplode final : public Component {
public:
    Ref<MeshRenderer> MF1, MF2;
    Ref<Renderer> renderer1, renderer2;

    static void Describe(Schema<MeshExplode>& s);

    void Init(Asset<Mesh> mesh, Color color);
};

// Announces when its pooled effect comes into use and when it is free again.
class ExplodeEvent final : public Component {
public:
    static inline Event<> ExplodeEnabledEvent;
    static inline Event<> ExplodeDisabledEvent;

private:
    void OnEnable() override { ExplodeEnabledEvent.Raise(); }
    void OnDisable() override { ExplodeDisabledEvent.Raise(); }
};

}  // namespace game
