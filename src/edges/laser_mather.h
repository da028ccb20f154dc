#pragma once

// The mother laser: woken by a touch or by its own timer, it follows its prey while it powers up, then fires
// across the field and burns the regular modules in its way. It shivers about local zero, so it needs a
// holder.

#include "edges/laser_gun.h"

namespace game {

class PublicShakeEvent;

class LaserMather final : public LaserGun {
public:
    // One of several clips, at a pitch that drops in slow motion.
    struct AudioClipSlass {
        std::vector<Asset<SoundClip>> audioClips;
        float Volume = 1;
        bool Loop = false;
        float NormalPitch = 1;
        float SlowPitch = 0.5f;

        static void Describe(Schema<AudioClipSlass>& s);
    };

    // The beam starts firing; carries the laser's own object.
    static inline Event<Object&> LaserHitEvent;
    // Carries the burnt module, which is already hidden.
    static inline Event<Object&> HitRegularEvent;

    AudioClipSlass ClipHitRegular;
    Ref<AudioSource> AS;
    Ref<PublicShakeEvent> publicShakeEvent;
    bool AutoActivate = false;
    float DelayAutoActivate = 5;

    // Its beam is brightest where it burns.
    LaserMather() : LaserGun(false) {}
    static void Describe(Schema<LaserMather>& s);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(const Contact& contact) override;

    void Begin(Phase phase) override;
    void During(Phase phase) override;

    Routine WakeRegularly();
    void Track();
    std::optional<RayHit> Reach();
    void LayRayAhead();
    void Burn();
    static void PlayClip(const AudioClipSlass& sound, AudioSource& source);

    Ref<Object> GlitchTrancform;
    Vec3 aim = kZero;
    RoutineHandle IEAutoAvtivator;
};

}  // namespace game
