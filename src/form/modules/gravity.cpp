// What bends the avatar's flight, and the animation that the player scrubs by hand.

#include "avatar/input_manager.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "form/modules/trick_modules.h"

namespace game {
namespace {

// Makes the avatar fall, in a direction that wanders.
class GravityChanger final : public Component {
public:
    Ref<Body> GlitchRigidbody;
    float Speed = 0;
    float MinDelay = 5, MaxDelay = 10;

    static void Describe(Schema<GravityChanger>& s) {
        s.Field("GlitchRigidbody", &GravityChanger::GlitchRigidbody).Required();
        s.Field("Speed", &GravityChanger::Speed);
        s.Field("MinDelay", &GravityChanger::MinDelay);
        s.Field("MaxDelay", &GravityChanger::MaxDelay);
    }

private:
    static constexpr float kStrongest = 20;
    // Each glide stops short of its target.
    static constexpr Ends kGlideEnds = Ends::Within(0.1f);

    void OnFirstFrame() override {
        GlitchRigidbody->useGravity = true;
        Start(Wander());
    }

    Routine Wander() {
        while (true) {
            const Vec3 target{Random::Range(-kStrongest, kStrongest), Random::Range(-kStrongest, kStrongest),
                              0};
            co_await Ease(&Physics::Gravity, &Physics::SetGravity, target, Speed, kGlideEnds);
            co_await Seconds(Random::Range(MinDelay, MaxDelay));
        }
    }
};

// Points an object's x axis the way that things fall.
class GravityGlow final : public Component {
public:
    Ref<Object> Rotator;

    static void Describe(Schema<GravityGlow>& s) { s.Field("Rotator", &GravityGlow::Rotator).Required(); }

private:
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { Rotator->SetActive(false); });
    }
    void OnFrame() override {
        if (Rotator->IsOwnActive()) Rotator->SetRotation(AboutZ(Heading(Physics::Gravity())));
    }
};

// Lights its marks while something is inside it.
class GravitySwitchCircle final : public Component {
public:
    struct Mark {
        Ref<Renderer> renderer;
        float EnterAlpha = 1, ExitAlpha = 0;

        static void Describe(Schema<Mark>& s) {
            s.Field("renderer", &Mark::renderer).Required();
            s.Field("EnterAlpha", &Mark::EnterAlpha);
            s.Field("ExitAlpha", &Mark::ExitAlpha);
        }
    };

    std::vector<Mark> InterfaceSVGs, InterfaceSprites;
    std::vector<Ref<Flare>> LensFlare_s;

    static void Describe(Schema<GravitySwitchCircle>& s) {
        s.Field("InterfaceSVGs", &GravitySwitchCircle::InterfaceSVGs);
        s.Field("InterfaceSprites", &GravitySwitchCircle::InterfaceSprites);
        s.Field("LensFlare_s", &GravitySwitchCircle::LensFlare_s);
    }

private:
    void OnTriggerEnter(Collider&) override { Light(true); }
    void OnTriggerExit(Collider&) override { Light(false); }

    void Light(bool lit) {
        for (const auto* marks : {&InterfaceSVGs, &InterfaceSprites}) {
            for (const Mark& mark : *marks) mark.renderer->color.a = lit ? mark.EnterAlpha : mark.ExitAlpha;
        }
        for (Flare* flare : LensFlare_s) {
            if (flare) flare->SetEnabled(lit);
        }
    }
};

// Moves a looping animation only as far as the player swipes, and rewinds it after a loss.
class SetTimeAnimation final : public AnimatorDriver {
public:
    float XScale = 1, YScale = 1;
    float KoefNormTime = 1;  // one over the clip's length

    static void Describe(Schema<SetTimeAnimation>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("XScale", &SetTimeAnimation::XScale);
        s.Field("YScale", &SetTimeAnimation::YScale);
        s.Field("KoefNormTime", &SetTimeAnimation::KoefNormTime);
    }

private:
    static constexpr float kSecondsPerSwipe = 10;
    static constexpr float kRewound = 0.01f;

    void OnEnable() override {
        Listen(InputManager::InputContinuesEvent, &SetTimeAnimation::Scrub);
        // Each loss rewinds on its own, so two close together rewind twice as fast.
        Listen(GameManager::LoseEvent, [this] { Start(Rewind()); });
        // Hiding has made the animator forget its place.
        if (t > 0) animator->Seek(t);
    }
    void OnFirstFrame() override { animator->SetEnabled(false); }

    void Scrub(const InputManager::InputEventArgs& input) {
        const Vec3 swipe = input.Swipe();
        const float seconds = (swipe.x * XScale + swipe.y * YScale) * kSecondsPerSwipe;
        animator->Step(seconds);
        t = Repeat(t + seconds * KoefNormTime, 1);
    }

    Routine Rewind() {
        while (t > kRewound) {
            ShowAt(std::max(t - Time::Delta(), 0.0f));
            co_await FrameEnd();
        }
        ShowAt(0);
    }

    void ShowAt(float time) {
        t = time;
        animator->Seek(t);
        animator->Step(0);
    }

    float t = 0;
};

const Registered<GravityModuleScript, GravityChanger, GravityGlow, GravitySwitchCircle, SetTimeAnimation>
    types;

}  // namespace

void GravityModuleScript::Describe(Schema<GravityModuleScript>& s) {
    s.Field("GravitiForce", &GravityModuleScript::GravitiForce);
    s.Field("GravitiRadius", &GravityModuleScript::GravitiRadius);
    s.Hook("SetPatricles", [](GravityModuleScript&) {});
}

}  // namespace game
