/*
 * Runs a laser that a touch or another laser can switch on, and decides what its beam does to the
 * form it meets. Activate is the switch: contacts, a loss and other emitters write it, and
 * OnLateFrame compares it with PrevActivate to raise events and show or hide the beam. While it is
 * on, Shine casts a ray, RestOn times how long the ray stays on one target, and Dwell spends that
 * time on blasting, weakening or lighting it. The small components serve triggers along the beam
 * and the sounds of fragile modules.
 */
#include "edges/core_laser_module.h"

#include "avatar/module_damage.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/progress/exp_manager.h"
#include "edges/beam.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

constexpr float kRange = 50;
constexpr float kCapsuleUnits = 2;
constexpr float kBurnScale = 1.01f;
// Seconds of beam that it takes.
constexpr float kTimeToBurn = 0.1f, kTimeToLight = 0.2f;
constexpr float kFlareOn = 0.87f, kFlareOff = 0.34f;
constexpr float kShellRate = 4;
constexpr int kHumSlots[] = {0, 1};

bool IsFragile(const Object& object) { return object.HasTag("DestroyByLaser"); }

// A blast that is still playing stays where it is.
void Blast(Object& victim, Object& effect, PublicShakeEvent& shake) {
    Shatter(victim);
    if (!effect.IsActive()) {
        effect.SetParent(nullptr);
        effect.SetPosition(victim.Position());
        effect.SetActive(true);
    }
    shake.ShakeForm0();
}

// A trigger along a beam, which blasts the fragile modules that the beam only grazes.
class CoreLaserCapsule final : public Component {
public:
    Ref<PublicShakeEvent> publicShakeEvent;
    Ref<Object> ExplodeObject;
    Ref<RandomPlaySound> randomPlaySound;

    static void Describe(Schema<CoreLaserCapsule>& s) {
        s.Field("publicShakeEvent", &CoreLaserCapsule::publicShakeEvent).Required();
        s.Field("ExplodeObject", &CoreLaserCapsule::ExplodeObject).Required();
        s.Field("randomPlaySound", &CoreLaserCapsule::randomPlaySound).Required();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        // The tag is not enough here: the module must also be on kTrick, as in Dwell, while
        // DestroyDestroyedByLaser takes any layer.
        if (other.Self().Layer() != Layers::kTrick || !IsFragile(other.Self())) return;
        Blast(other.Self(), *ExplodeObject, *publicShakeEvent);
        randomPlaySound->RandomPlay();
    }
};

// A trigger that shatters them with no blast.
class DestroyDestroyedByLaser final : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (IsFragile(other.Self())) Shatter(other.Self());
    }
};

// The sounds of a fragile module.
class DestroyByLaser final : public Component {
public:
    Asset<SoundClip> HighlightedClip, DestroyedClip;
    float HighlightedVolume = 1, DestroyedVolume = 1;

    static void Describe(Schema<DestroyByLaser>& s) {
        s.Field("HighlightedClip", &DestroyByLaser::HighlightedClip);
        s.Field("HighlightedVolume", &DestroyByLaser::HighlightedVolume);
        s.Field("DestroyedClip", &DestroyByLaser::DestroyedClip);
        s.Field("DestroyedVolume", &DestroyByLaser::DestroyedVolume);
        s.Hook("PlayHighlighted", &DestroyByLaser::PlayHighlighted);
    }

    void PlayHighlighted() { Play(HighlightedClip, HighlightedVolume); }

private:
    // The voice stands apart from the module, or it would fall silent with it.
    void OnCreate() override { voice = Object::Create("FragileVoice").Add<AudioSource>(); }
    void OnDestroy() override {
        if (voice) voice->Self().Destroy();
    }

    void OnDisable() override {
        const GameManager* hub = GameManager::Instance;
        // Being switched off for any reason counts as destruction, so the Win state is left out to
        // keep modules silent when they are put away after a win. Without a hub nothing plays.
        if (hub && hub->GameState != GameManager::GameStates::Win) Play(DestroyedClip, DestroyedVolume);
    }

    void Play(Asset<SoundClip> clip, float volume) {
        if (!voice) return;
        voice->Self().SetPosition(Self().Position());
        voice->volume = volume;
        voice->PlayClip(clip);
    }

    Ref<AudioSource> voice;
};

const Registered<CoreLaserModule, CoreLaserCapsule, DestroyDestroyedByLaser, DestroyByLaser> types;

}  // namespace

void CoreLaserModule::Describe(Schema<CoreLaserModule>& s) {
    s.Field("Activate", &CoreLaserModule::Activate);
    s.Field("ActivateOnGlitch", &CoreLaserModule::ActivateOnGlitch);
    s.Field("GlitchCanActivateOnli", &CoreLaserModule::GlitchCanActivateOnli);
    s.Field("RayObject", &CoreLaserModule::RayObject).Required();
    s.Field("LineRay", &CoreLaserModule::LineRay).Required();
    s.Field("WhiteLine", &CoreLaserModule::WhiteLine).Required();
    s.Field("Collider", &CoreLaserModule::collider).Required();
    s.Field("Capsule", &CoreLaserModule::Capsule).Required();
    s.Field("Collider2", &CoreLaserModule::Collider2).Required();
    s.Field("Capsule2", &CoreLaserModule::Capsule2).Required();
    s.Field("Sparc", &CoreLaserModule::Sparc).Required();
    s.Field("FlareObject", &CoreLaserModule::FlareObject).Required();
    s.Field("Flare", &CoreLaserModule::flare);
    s.Field("ColorMeshFlare", &CoreLaserModule::ColorMeshFlare).Required();
    s.Field("RendererColorMesh", &CoreLaserModule::RendererColorMesh).Required();
    s.Field("MeshBurn", &CoreLaserModule::MeshBurn);
    s.Field("BurnMeshFilter", &CoreLaserModule::BurnMeshFilter);
    s.Field("BoxExplodeMesh", &CoreLaserModule::BoxExplodeMesh);
    s.Field("SphereExplodeMesh", &CoreLaserModule::SphereExplodeMesh);
    s.Field("PyramidExplodeMesh", &CoreLaserModule::PyramidExplodeMesh);
    s.Field("ExplodeObject", &CoreLaserModule::ExplodeObject).Required();
    s.Field("publicShakeEvent", &CoreLaserModule::publicShakeEvent).Required();
    s.Field("playSound", &CoreLaserModule::playSound).Required();
    s.Hook("SwitchRendererColorMesh", &CoreLaserModule::SwitchRendererColorMesh);
}

void CoreLaserModule::OnEnable() { Listen(GameManager::LoseEvent, &CoreLaserModule::OnLose); }

void CoreLaserModule::OnFirstFrame() {
    // PrevActivate starts equal to Activate, so a laser that begins lit raises no
    // ActivateLaserEvent. OnLose goes back to startActivate.
    startActivate = PrevActivate = Activate;
    RendererColorMesh->Self().SetActive(Activate);
}

void CoreLaserModule::OnLose() {
    Mark(nullptr);
    Activate = startActivate;
    SwitchRendererColorMesh();
    Hum(false);
}

void CoreLaserModule::OnContact(const Contact& contact) {
    if (!ActivateOnGlitch || contact.object.Layer() != Layers::kAvatar) return;
    Activate = GlitchCanActivateOnli || !Activate;
    // PrevActivate still holds the state of the last late frame, so where a touch can only light
    // the laser, touching a lit one does not start its hum again.
    if (!GlitchCanActivateOnli || !PrevActivate) Hum(Activate);
    SwitchRendererColorMesh();
}

void CoreLaserModule::OnLateFrame() {
    // Raised once per change, whoever made it: another laser's Dwell just sets the flag and leaves
    // the event to this line.
    if (std::exchange(PrevActivate, Activate) != Activate)
        (Activate ? ActivateLaserEvent : DeactivateLaserEvent).Raise(*this);
    RayObject->SetActive(Activate);
    if (Activate) return Shine();

    // Must come before HoldCore, which clears bOnActivate. With the core forgotten, a relit beam
    // meets it as a new target, with mark and time set afresh.
    if (bOnActivate) PrevTransform = nullptr;
    HoldCore(false);
    ShowImpact(std::nullopt);
}

void CoreLaserModule::Shine() {
    const Ray ray{Self().Position(), RayObject->Up()};
    const auto hit = Physics::Raycast(ray, kRange, Layers::kForm);
    ShowImpact(hit);
    // Must come before Dwell, which needs the time spent on this target and not on the last. A
    // miss counts as a change of target too, and hides the mark.
    RestOn(hit ? hit->object : nullptr);
    if (hit) Dwell(*hit->object);

    // The hit was taken before Dwell, so a module blasted in this frame still stops the beam until
    // the next cast.
    const Vec3 end = hit ? hit->point : ray.At(kRange);
    LineRay->SetEnds(ray.origin, end);
    WhiteLine->SetEnds(ray.origin, end);
    SpanCapsule(*collider, *Capsule, ray.origin, end, kCapsuleUnits);
    SpanCapsule(*Collider2, *Capsule2, ray.origin, end, kCapsuleUnits);
}

void CoreLaserModule::ShowImpact(const std::optional<RayHit>& hit) {
    for (Object* effect : {Sparc, FlareObject}) {
        if (hit) effect->SetPosition(hit->point);
        effect->SetActive(hit.has_value());
    }
}

void CoreLaserModule::RestOn(Object* target) {
    if (target == PrevTransform) {
        TimeLeft += Time::Delta();
    } else {
        PrevTransform = target;
        // The first frame on a target reads 0 whatever its length, so a fragile module blasts at
        // once.
        TimeLeft = 0;
        Mark(target);
    }
    HoldCore(target && target->Layer() == Layers::kCore);
}

// A target whose name gives no shape keeps the last shape the mark had.
void CoreLaserModule::Mark(Object* target) {
    if (!MeshBurn || !BurnMeshFilter) return;
    MeshBurn->SetActive(false);
    if (!target) return;

    const std::string& name = target->Name();
    if (Contains(name, "Box") || Contains(name, "Cube")) {
        BurnMeshFilter->mesh = BoxExplodeMesh;
    } else if (Contains(name, "Sphere")) {
        BurnMeshFilter->mesh = SphereExplodeMesh;
    } else if (Contains(name, "Pyramid")) {
        BurnMeshFilter->mesh = PyramidExplodeMesh;
    }
    MeshBurn->SetParent(target, false);
    MeshBurn->SetLocalPosition(kZero);
    MeshBurn->SetLocalRotation(kNoRotation);
    // One percent larger than the target, so that the two surfaces do not coincide and flicker.
    MeshBurn->SetLocalScale(Vec3(kBurnScale));
    MeshBurn->SetActive(true);
}

void CoreLaserModule::HoldCore(bool holding) {
    // Called every frame, so the exchange keeps the events to the moments when the beam reaches or
    // leaves the core.
    if (std::exchange(bOnActivate, holding) == holding) return;
    if (!holding) return EndHitLaserModuleCoreEvent.Raise(*this);
    StartHitLaserModuleCoreEvent.Raise(*this);
    ActivateLaserModuleCoreEvent.Raise(*this);
}

void CoreLaserModule::Dwell(Object& target) {
    const int layer = target.Layer();
    // Up to 0.1 s only fragile modules react, from there to 0.2 s regular and strengthened ones
    // do, and beyond that an emitter is lit. With frames of 0.04 s a regular form reads 0, 0.04
    // and 0.08, then blasts at 0.12.
    if (TimeLeft > kTimeToLight) {
        // Without this a lit emitter would be switched again, and its fade restarted, on every
        // later frame.
        TimeLeft = 0;
        auto* emitter = target.Get<CoreLaserModule>();
        if (!emitter || layer != Layers::kTrick || !target.HasTag("CoreLaserModule")) return;
        emitter->Activate = true;
        emitter->SwitchRendererColorMesh();
    } else if (TimeLeft <= kTimeToBurn) {
        if (layer == Layers::kTrick && IsFragile(target)) Blast(target, *ExplodeObject, *publicShakeEvent);
    } else if (layer == Layers::kRegular) {
        TimeLeft = 0;
        Blast(target, *ExplodeObject, *publicShakeEvent);
        ExpManager::AddRecEXP(1);
    } else if (layer == Layers::kStrengthened) {
        // Makes a further change to the same target wait for another stretch of beam instead of
        // following on the next frame.
        TimeLeft = 0;
        Weaken(target);
        ExpManager::AddRecEXP(1);
    }
}

void CoreLaserModule::Hum(bool on) {
    for (const int slot : kHumSlots) on ? playSound->PlaySoundNimber(slot) : playSound->StopSound(slot);
}

void CoreLaserModule::SwitchRendererColorMesh() {
    // Restarting drops a fade in progress, so a switch-off that is overtaken never reaches its
    // final SetActive(false).
    Restart(IEnumeratorswitchRendererColorMesh, FadeShell(Activate));
}

Routine CoreLaserModule::FadeShell(bool on) {
    const Ref<Object> shell = RendererColorMesh->Self();
    // A shell still fading out keeps its present alpha and rises from there. One that was hidden
    // starts from 0.
    if (on && !shell->IsOwnActive()) {
        RendererColorMesh->color.a = 0;
        shell->SetActive(true);
    }
    ColorMeshFlare->brightness = on ? kFlareOn : kFlareOff;
    co_await FadeTo(RendererColorMesh, on ? 1 : 0, kShellRate, Ends::Within(kAlmostEqual));
    shell->SetActive(on);
}

}  // namespace game
