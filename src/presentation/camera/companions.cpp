// Cameras that keep step with another, and what else sits on a camera.

#include "core/animator_driver.h"

namespace game {
namespace {

class RepeatOrthographicSize final : public Component {
public:
    Ref<Camera> MainCamera;

    static void Describe(Schema<RepeatOrthographicSize>& s) {
        s.Needs<Camera>();
        s.Field("MainCamera", &RepeatOrthographicSize::MainCamera).Required();
        s.Shorthand("MainCamera");
    }

private:
    void OnFrame() override {
        if (MainCamera) Own<Camera>().size = MainCamera->size;
    }
};

// The same, with the other camera's clip planes too.
class BehindFirmEffectsCamera final : public Component {
public:
    Ref<Camera> ParentCamera;
    Ref<Camera> SelfCamera;

    static void Describe(Schema<BehindFirmEffectsCamera>& s) {
        s.Field("ParentCamera", &BehindFirmEffectsCamera::ParentCamera).Required();
        s.Field("SelfCamera", &BehindFirmEffectsCamera::SelfCamera).Required();
    }

private:
    void OnFirstFrame() override {
        if (!ParentCamera || !SelfCamera) return;
        SelfCamera->nearClip = ParentCamera->nearClip;
        SelfCamera->farClip = ParentCamera->farClip;
    }
    void OnFrame() override {
        if (ParentCamera && SelfCamera) SelfCamera->size = ParentCamera->size;
    }
};

// Draws what its camera sees apart, in the replacement material if one is set, and lays that picture
// over the rest with its outlines traced.
class HighlightCamera final : public Component {
public:
    Asset<Material> outlineMaterial;
    Asset<Material> replacementShader;
    Ref<Camera> cam;

    static void Describe(Schema<HighlightCamera>& s) {
        s.Needs<Camera>();
        s.Implies<ScreenPass>();
        s.Field("outlineMaterial", &HighlightCamera::outlineMaterial).Required();
        s.Field("replacementShader", &HighlightCamera::replacementShader);
        s.Field("cam", &HighlightCamera::cam);
        s.Shorthand("outlineMaterial");
    }

private:
    void OnCreate() override {
        cam = Own<Camera>();
        cam->apart = true;
        if (replacementShader) cam->replacement = replacementShader;
        Own<ScreenPass>().material = outlineMaterial;
    }
    void OnEnable() override { Own<ScreenPass>().SetEnabled(true); }
    void OnDisable() override { Own<ScreenPass>().SetEnabled(false); }
};

// Starts a scene's opening camera move, once the camera has noted where its home is.
class Camera_effect final : public AnimatorDriver {
    void OnFirstFrame() override { Run(); }
};

const Registered<RepeatOrthographicSize, BehindFirmEffectsCamera, HighlightCamera, Camera_effect> types;

}  // namespace
}  // namespace game
