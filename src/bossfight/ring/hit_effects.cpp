// How a ring fight's hits look and sound.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"
#include "bossfight/ring/ring_movement.h"
#include "core/easing.h"

namespace game {
namespace {

using Hub = BossFightManager;

class BF_Core final : public CuedAnimator {
public:
    Ref<Animator> GlitchColorMesh;
    Ref<Object> CoreRay;

    static void Describe(Schema<BF_Core>& s) {
        AnimatorDriver::Describe(s);
        s.Field("GlitchColorMesh", &BF_Core::GlitchColorMesh).Required();
        s.Field("CoreRay", &BF_Core::CoreRay).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::CoreHitedEvent, [this] {
            GlitchColorMesh->Self().Reshow();
            CoreRay->Reshow();
            // The win may have been heard first, inside this same hit.
            if (bWin) Win();
        });
        Listen(Hub::WinEvent, &BF_Core::Win);
        PassOn(Hub::CoreBehaviorEvent, "Behavior");
    }

    void Win() {
        bWin = true;
        GlitchColorMesh->Self().SetActive(true);
        GlitchColorMesh->SetBool("Win", true);
    }

    bool bWin = false;
};

// Lines up with another object each time it is shown.
class BF_CoreRay final : public Component {
public:
    Ref<Object> Rotator;

    static void Describe(Schema<BF_CoreRay>& s) { s.Field("Rotator", &BF_CoreRay::Rotator).Required(); }

private:
    void OnEnable() override { Self().SetRotation(Rotator->Rotation()); }
};

class BF_CoreHitShineContainer final : public Component {
public:
    Ref<Object> CoreHitShine;

    static void Describe(Schema<BF_CoreHitShineContainer>& s) {
        s.Field("CoreHitShine", &BF_CoreHitShineContainer::CoreHitShine).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::CoreHitedEvent, [this] { CoreHitShine->Reshow(); });
    }
};

// Turns with the ring, and repeats each hit with the angle that it came from.
class BF_Rotator final : public Component {
public:
    static inline Event<float> RotateArgCoreHitEvent;
    static inline Event<float> RotateArgIndestructibleHitEvent;

private:
    void OnEnable() override {
        Listen(Hub::CoreHitedEvent, [this] { RotateArgCoreHitEvent.Raise(Self().LocalEuler().z); });
        Listen(Hub::IndestructibleHitedEvent,
               [this] { RotateArgIndestructibleHitEvent.Raise(Self().LocalEuler().z); });
    }
};

// The way of a tilt from each station of the ring, its diagonals rounded as the fight has always had them.
constexpr float kDiagonal = 0.707f;
constexpr Vec2 kTiltWays[BF_GlitchManager::kStations] = {
    {1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
    {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};

// Knocks its object away from a hit and lets it settle.
class HitTilt : public Component {
public:
    float DeltaAngle = 5;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("DeltaAngle", &HitTilt::DeltaAngle);
    }

protected:
    void TiltOn(Event<float>& hit) {
        Listen(hit, [this](float ringAngle) {
            Self().SetLocalEuler(Flat(Away(std::trunc(ringAngle)) * DeltaAngle));
            Restart(IERotObj, Ease(Ref<Object>(Self()), &Object::LocalRotation, &Object::SetLocalRotation,
                                   kNoRotation, kSettlePace, kSettleEnds));
        });
    }

private:
    // Which way a hit at a station tilts; hits from between two stations do not.
    static Vec2 Away(float angle) {
        const float station = angle / BF_GlitchManager::kStepAngle;
        if (station < 0 || station >= std::size(kTiltWays) || station != std::trunc(station)) return {0, 0};
        return kTiltWays[static_cast<size_t>(station)];
    }

    static constexpr float kSettlePace = 5;
    // The tilt shows for a frame, then settles at frame ends to within a hundredth of a degree.
    static constexpr Ends kSettleEnds = Ends::Within(0.01f).FromFrameEnd().AfterStep();

    RoutineHandle IERotObj;
};

class BF_GuardAndGlitch final : public HitTilt {
public:
    Ref<Animator> animator;

    static void Describe(Schema<BF_GuardAndGlitch>& s) {
        HitTilt::Describe(s);
        s.Field("animator", &BF_GuardAndGlitch::animator).Required();
    }

private:
    void OnEnable() override {
        TiltOn(BF_Rotator::RotateArgCoreHitEvent);
        for (Event<>* hit : {&Hub::CoreHitedEvent, &Hub::GlitchHitedEvent, &Hub::IndestructibleHitedEvent})
            Listen(*hit, [this] { animator->SetBool("Shake", true); });
    }
};

class BF_IndestructibleHitedRotate final : public HitTilt {
    void OnEnable() override { TiltOn(BF_Rotator::RotateArgIndestructibleHitEvent); }
};

// Sounds each blow of the super strike.
class BF_SoundManager final : public Component {
public:
    Ref<AudioSource> audioSource1;
    std::vector<Asset<SoundClip>> CoreHitedClip;

    static void Describe(Schema<BF_SoundManager>& s) {
        s.Field("audioSource1", &BF_SoundManager::audioSource1);
        s.Field("CoreHitedClip", &BF_SoundManager::CoreHitedClip);
    }

private:
    void OnEnable() override {
        Listen(Hub::CorePseudoHitedEvent, [this] {
            if (audioSource1 && !CoreHitedClip.empty()) audioSource1->PlayClip(Random::Pick(CoreHitedClip));
        });
    }
};

// Lets sounds sag in the slow motion of a zoom shot.
class BF_SoundsPitch final : public Component {
public:
    std::vector<Ref<AudioSource>> ASources;

    static void Describe(Schema<BF_SoundsPitch>& s) {
        s.Field("ASources", &BF_SoundsPitch::ASources).Required();
    }

private:
    static constexpr float kSlowPitch = 0.8f;
    static constexpr float kPace = 5;
    static constexpr Ends kAtFrameEnds = Ends::Snap().FromFrameEnd().AfterStep();

    void OnEnable() override {
        Listen(BF_Glitch::StartZoomHitEvent, [this] { SetPitch(kSlowPitch); });
        Listen(BF_Glitch::EndZoomHitEvent, [this] { SetPitch(1); });
    }

    void SetPitch(float target) {
        if (ASources.empty()) return;
        Restart(IESetPitch, EaseWith(
                                ASources.front()->pitch, target, kPace,
                                [this](float pitch) {
                                    for (AudioSource* source : ASources) source->pitch = pitch;
                                },
                                kAtFrameEnds));
    }

    RoutineHandle IESetPitch;
};

const Registered<BF_Core, BF_CoreRay, BF_CoreHitShineContainer, BF_Rotator, BF_GuardAndGlitch,
                 BF_IndestructibleHitedRotate, BF_SoundManager, BF_SoundsPitch>
    types;

}  // namespace
}  // namespace game
