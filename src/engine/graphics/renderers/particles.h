// A particle emitter. `color`, `size`, `speed` and `lifetime` are given to particles at birth, so
// changing them leaves live ones alone. The object's scale stretches the shape they are born in, not
// the particles. Play, Stop, Clear and Advance reach the emitters below this one too.
#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/graphics/meshes/material.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

class Particles final : public Renderer {
public:
    // Disc and Ring lie in the xy plane; Box is the unit cube, so a flattened object makes it a line.
    enum class Source { Disc, Ring, Sphere, Box };
    friend constexpr auto NamesOf(Source) { return "Disc Ring Sphere Box"; }

    // The most that a particle may fall short of each value, as a share of it.
    struct Variation {
        float lifetime = 0.3f;
        float speed = 0.5f;
        float size = 0.4f;

        static void Describe(Schema<Variation>& s);
    };

    // Emission
    bool autoPlay = true;  // plays whenever it is enabled
    float rate = 0;        // per second
    int burst = 0;         // at each start
    float duration = 0;    // of the emission; 0 for endless
    bool loop = false;     // starts again after `duration`
    bool prewarm = false;  // starts as if it had long been playing
    int limit = 256;

    // Birth
    Source from = Source::Disc;
    float radius = 0;
    Vec3 direction{0};  // in the object's space; zero for straight outward
    float spread = 0;   // degrees to either side of it, about z
    float lifetime = 1;
    float speed = 1;  // negative for inward
    float size = 0.1f;
    Variation vary;

    // Life
    bool worldSpace = true;  // false carries live particles along with the object
    bool unscaled = false;   // runs in real time
    float drag = 0;
    Vec3 gravity{0};
    float spin = 0;                            // most degrees a second, either way, from a random angle
    std::vector<float> sizeOverLife;           // multipliers, evenly spaced from birth to death
    std::vector<float> opacityOverLife{1, 0};  // likewise
    std::vector<Color> tintOverLife;           // likewise

    // Look
    Asset<Picture> picture;  // a soft glow when empty
    float stretch = 0;       // drawn longer by this many seconds of its flight
    Asset<Mesh> mesh;        // debris in place of pictures
    Asset<Material> material;

    Particles();
    static void Describe(Schema<Particles>& s);

    void Play();
    void Stop();  // live particles finish
    void Clear();
    // Steps by hand. From then on the emitter moves only this way, until it is next enabled.
    void Advance(float seconds);

    bool IsPlaying() const { return playing_; }
    int Count() const { return int(live_.size()); }

    void Draw(DrawList& list, const Camera* camera) override;
    Pass DrawnIn() const override { return mesh ? Pass::SeeThrough : Pass::Flat; }
    const Mesh* BatchedMesh() const override { return mesh.Get(); }

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size;
        float angle, spin;  // radians
        Vec3 axis;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(Vec3 origin, float age);
    void Move(Particle& particle, float seconds) const;
    void DrawPicture(DrawList& list, const Particle& particle, const Mat4& toScreen, float pixels,
                     Paint paint) const;

    std::vector<Particle> live_;
    Vec3 lastOrigin_{0};
    float elapsed_ = 0;
    float owed_ = 0;  // the fraction of a particle not yet emitted
    bool playing_ = false;
    bool fresh_ = false;  // started, but yet to emit
    bool steppedByHand_ = false;
};

}  // namespace engine
