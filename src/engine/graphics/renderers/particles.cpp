/*
 * Emits particles, moves them and draws them as pictures or meshes. Begin only sets the state for
 * a start; Simulate, run late in the frame or by Advance, moves the live particles, drops the dead
 * and then lets Emit call Spawn. Spawn fixes a particle's random values, and Draw works out size,
 * tint and opacity from its age. With worldSpace off, particles live in the emitter's own turned
 * frame, so Spawn and Draw must agree on who applies the rotation.
 */
#include "engine/graphics/renderers/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/meshes/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/maths/random.h"
#include "engine/time/time.h"

namespace engine {
namespace {

const Registered<Particles> types;

// An emitter that moves further than this in a frame has jumped, and leaves nothing on the way.
constexpr float kLongestStride = 2;
constexpr int kPrewarmSteps = 16;

// Apart from the game's generator, so that no effect can change how a run plays.
struct Dice {
    RandomStream stream;

    float Share() { return stream.Value(); }
    float Signed() { return 2 * Share() - 1; }
    float Varied(float value, float variation) { return value * (1 - variation * Share()); }

    Vec3 OnCircle() { return Flat(Direction(360 * Share())); }
    Vec3 OnSphere() {
        // Slices of equal height cut equal areas from a sphere, so an even z covers the surface
        // evenly. At z 0.6 the circle shrinks to 0.8.
        const float z = Signed();
        return OnCircle() * std::sqrt(1 - z * z) + Vec3(0, 0, z);
    }
};

struct Birthplace {
    Vec3 offset, outward;
};

Birthplace Pick(Particles::Source source, float radius, Dice& dice) {
    const Vec3 outward = source == Particles::Source::Sphere ? dice.OnSphere() : dice.OnCircle();
    switch (source) {
        // The root evens out the density: half the radius holds a quarter of the area, so a Share
        // of 0.25 lands there.
        case Particles::Source::Disc: return {outward * radius * std::sqrt(dice.Share()), outward};
        case Particles::Source::Box:
            return {Vec3{dice.Signed(), dice.Signed(), dice.Signed()} / 2.0f, outward};
        default: return {outward * radius, outward};
    }
}

template <class T>
T Sample(const std::vector<T>& keys, float share, T neutral) {
    if (keys.empty()) return neutral;
    // Three keys at share 0.75 give place 1.5, halfway between the second and third. At share 1
    // the index is already the last key, hence the std::min below.
    const float place = share * float(keys.size() - 1);
    const auto index = std::size_t(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - float(index));
}

}  // namespace

void Particles::Variation::Describe(Schema<Variation>& s) {
    s.Field("lifetime", &Variation::lifetime);
    s.Field("speed", &Variation::speed);
    s.Field("size", &Variation::size);
}

Particles::Particles() { additive = true; }

void Particles::Describe(Schema<Particles>& s) {
    s.Inherit<Renderer>();
    s.Field("autoPlay", &Particles::autoPlay);
    s.Field("rate", &Particles::rate);
    s.Field("burst", &Particles::burst);
    s.Field("duration", &Particles::duration);
    s.Field("loop", &Particles::loop);
    s.Field("prewarm", &Particles::prewarm);
    s.Field("limit", &Particles::limit);
    s.Field("from", &Particles::from);
    s.Field("radius", &Particles::radius);
    s.Field("direction", &Particles::direction);
    s.Field("spread", &Particles::spread);
    s.Field("lifetime", &Particles::lifetime);
    s.Field("speed", &Particles::speed);
    s.Field("size", &Particles::size);
    s.Field("vary", &Particles::vary);
    s.Field("worldSpace", &Particles::worldSpace);
    s.Field("unscaled", &Particles::unscaled);
    s.Field("drag", &Particles::drag);
    s.Field("gravity", &Particles::gravity);
    s.Field("spin", &Particles::spin);
    s.Field("sizeOverLife", &Particles::sizeOverLife);
    s.Field("opacityOverLife", &Particles::opacityOverLife);
    s.Field("tintOverLife", &Particles::tintOverLife);
    s.Field("picture", &Particles::picture);
    s.Field("stretch", &Particles::stretch);
    s.Field("mesh", &Particles::mesh);
    s.Field("material", &Particles::material);
    s.Hook("Play", &Particles::Play);
    s.Hook("Stop", &Particles::Stop);
    s.Hook("Clear", &Particles::Clear);
}

// Begin ignores an emitter that is already playing, so a second Play neither restarts it nor
// repeats its burst.
void Particles::Play() {
    Begin();  // even while hidden: it then starts when shown
    ForEachBelow<Particles>(Self(), [](Particles& emitter) { emitter.Begin(); });
}

void Particles::Stop() {
    ForEachBelow<Particles>(Self(), [](Particles& emitter) { emitter.playing_ = false; });
}

void Particles::Clear() {
    ForEachBelow<Particles>(Self(), [](Particles& emitter) { emitter.live_.clear(); });
}

void Particles::Advance(float seconds) {
    ForEachBelow<Particles>(Self(), [&](Particles& emitter) {
        if (!emitter.IsRunning()) return;
        emitter.steppedByHand_ = true;
        emitter.Simulate(seconds);
    });
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    // The outer max matters: a negative limit or burst would become an enormous unsigned size.
    live_.reserve(std::max(rate > 0 || loop ? limit : std::min(burst, limit), 0));
    if (autoPlay) Begin();
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    live_.clear();
    playing_ = steppedByHand_ = false;
}

void Particles::OnLateFrame() {
    if (!steppedByHand_) Simulate(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

// Nothing is emitted before the frame's end: callers often play an effect first and place it afterwards.
void Particles::Begin() {
    if (playing_) return;
    playing_ = fresh_ = true;
    elapsed_ = owed_ = 0;
}

void Particles::Simulate(float seconds) {
    // The dead go before Emit, which frees their places under the limit. Emit comes last because
    // Spawn has already moved the newborn by their age.
    for (Particle& particle : live_) Move(particle, seconds);
    std::erase_if(live_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (playing_) Emit(seconds);
}

void Particles::Emit(float seconds) {
    const Vec3 origin = Self().DrawnPosition();
    const float density = Screen::Quality() == Screen::kLowQuality ? 0.5f : 1.0f;
    // Without this, births would be strung out between the old place and the new.
    if (fresh_ || glm::distance(origin, lastOrigin_) > kLongestStride) lastOrigin_ = origin;

    // The flag must be down before the steps below: Simulate calls Emit again, which would
    // otherwise start over without end.
    if (std::exchange(fresh_, false)) {
        // Rounding up keeps small bursts alive at half density: 5 becomes 3, and 1 stays 1.
        for (int i = 0; i < int(std::ceil(float(burst) * density)); ++i) Spawn(origin, 0);
        if (prewarm && !loop)
            for (int i = 0; i < kPrewarmSteps; ++i) Simulate(lifetime / kPrewarmSteps);
    }

    // Births are spread over the frame and along the emitter's path, or a fast one would leave clumps.
    const float emitting = duration > 0 ? std::clamp(duration - elapsed_, 0.0f, seconds) : seconds;
    // Emission may end within a frame: duration 1, elapsed 0.98 and a step of 0.05 emit for 0.02
    // seconds only.
    const float due = std::max(rate, 0.0f) * density * emitting;
    // With due 2.5 and nothing owed, births fall at ago 0.6 and 0.2, and 0.5 is carried over; next
    // frame they fall at 0.8, 0.4 and 0. The carry stays below 1, so when due is 0 the division is
    // not reached.
    for (owed_ = std::min(owed_ + due, float(limit)); owed_ >= 1;) {
        const float ago = std::min(--owed_ / due, 1.0f);
        Spawn(glm::mix(origin, lastOrigin_, ago), ago * emitting);
    }
    lastOrigin_ = origin;

    elapsed_ += seconds;
    // Without a duration only a pure burst ends by itself; a rate goes on until Stop.
    const bool over = duration > 0 ? elapsed_ >= duration : burst > 0 && rate <= 0;
    if (!over) return;
    // Must come before Begin, which does nothing while playing.
    playing_ = false;
    if (loop && duration > 0) Begin();
}

void Particles::Spawn(Vec3 origin, float age) {
    if (Count() >= limit) return;
    Dice& dice = Shared<Dice>();
    const auto [offset, outward] = Pick(from, radius, dice);
    const Quat stray = glm::angleAxis(glm::radians(spread) * dice.Signed(), kForward);
    const Vec3 heading = stray * (direction == kZero ? outward : Normalized(direction));

    const Object& emitter = Self();
    // In the emitter's own space Draw adds the rotation, and turning here as well would count it
    // twice. Scale is applied here in both cases, as Draw leaves it out.
    const Quat turn = worldSpace ? emitter.Rotation() : kNoRotation;
    Particle particle{.position = (worldSpace ? origin : kZero) + turn * (offset * emitter.WorldScale()),
                      .velocity = turn * heading * dice.Varied(speed, vary.speed),
                      .color = color,
                      .age = 0,
                      .lifetime = dice.Varied(lifetime, vary.lifetime),
                      .size = dice.Varied(size, vary.size),
                      .angle = spin != 0 ? kPi * dice.Signed() : 0,
                      .spin = glm::radians(spin) * dice.Signed(),
                      .axis = mesh ? dice.OnSphere() : kForward};
    Move(particle, age);
    // Anything that outlived itself within the frame is dropped. This also keeps out a lifetime of
    // 0, by which Draw would divide.
    if (particle.age < particle.lifetime) live_.push_back(particle);
}

void Particles::Move(Particle& particle, float seconds) const {
    // Dividing by drag slows a particle without ever reversing it, however long the step: speed 4
    // with drag 2 over 0.5 seconds becomes 2.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void Particles::Draw(DrawList& list, const Camera* camera) {
    if (live_.empty()) return;
    Mat4 toScreen = camera->WorldToScreenMatrix();
    if (!worldSpace)
        toScreen = glm::translate(toScreen, Self().DrawnPosition()) * glm::mat4_cast(Self().Rotation());

    for (const Particle& particle : live_) {
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const float extent = particle.size * Sample(sizeOverLife, life, 1.0f);
        Paint paint(Tinted(particle.color * Sample(tintOverLife, life, kWhite)), additive);
        paint.color.a *= Sample(opacityOverLife, life, 1.0f);
        if (mesh) {
            const Mat4 pose =
                glm::rotate(glm::translate(toScreen, particle.position), particle.angle, particle.axis);
            MeshLook{.mesh = *mesh, .material = material.Get(), .paint = paint}.Draw(
                list, glm::scale(pose, Vec3(extent)));
        } else {
            DrawPicture(list, particle, toScreen, extent * camera->PixelsPerUnit(), paint);
        }
    }
}

void Particles::DrawPicture(DrawList& list, const Particle& particle, const Mat4& toScreen, float pixels,
                            Paint paint) const {
    const Picture& shown = picture ? *picture : Picture::Glow();
    // The 0 leaves out the matrix's translation, as a velocity has no place.
    const Vec2 smear = Vec2(toScreen * Vec4(particle.velocity, 0)) * stretch;
    const float length = glm::length(smear);
    // A stretched picture lies along its flight, and its own angle then has no effect.
    const Vec2 right = length > 0 ? smear / length : Vec2(std::cos(particle.angle), std::sin(particle.angle));
    const Vec2 half = Vec2(1, shown.Size().y / shown.Size().x) * pixels / 2.0f;

    list.SetTransform(
        {Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0), toScreen * Vec4(particle.position, 1)});
    // Only the rear grows: pixels 20 and length 30 reach from -40 to 10 along the flight.
    list.Quad(shown, {-half - Vec2(length, 0), half}, paint);
}

}  // namespace engine
