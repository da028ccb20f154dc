// Components that keep a decoration from looking the same twice.

#include "presentation/if_present.h"
#include "presentation/motion/glance.h"

namespace game {
namespace {

// Sets the angle outright, with x and y at zero, so repeated calls don't add up: a step of 90 and
// a draw of 3 give 270 degrees.
void TurnByRandomSteps(Object& object, float step, int steps) {
    object.SetLocalEuler({0, 0, step * Random::Range(0, steps)});
}

class randomDegree final : public Component {
public:
    float Degree = 0;
    int MaxFactor = 0;

    static void Describe(Schema<randomDegree>& s) {
        s.Field("Degree", &randomDegree::Degree);
        s.Field("MaxFactor", &randomDegree::MaxFactor);
    }

private:
    void OnEnable() override { TurnByRandomSteps(Self(), Degree, MaxFactor); }
};

class RotateObjectRandom final : public Component {
public:
    Ref<Object> RotatedGameObject;
    float AngleFactor = 0;
    int MaxRange = 0;

    static void Describe(Schema<RotateObjectRandom>& s) {
        s.Field("RotatedGameObject", &RotateObjectRandom::RotatedGameObject).Required();
        s.Field("AngleFactor", &RotateObjectRandom::AngleFactor);
        s.Field("MaxRange", &RotateObjectRandom::MaxRange);
        s.Hook("Rotatr", &RotateObjectRandom::Rotatr);
    }

    void Rotatr() {
        if (RotatedGameObject) TurnByRandomSteps(*RotatedGameObject, AngleFactor, MaxRange);
    }
};

// Gives one of its objects any turn about z, or puts it back as it stood at the start.
class RandomRotateZObject final : public Component {
public:
    std::vector<Ref<Object>> GOs;

    static void Describe(Schema<RandomRotateZObject>& s) {
        s.Field("GOs", &RandomRotateZObject::GOs);
        s.Shorthand("GOs");
        s.Hook("ReturnRotation", &RandomRotateZObject::ReturnRotation);
        s.Hook("RandomZRotate", &RandomRotateZObject::RandomZRotate);
    }

    void ReturnRotation(int i) {
        // startAngles is checked, not GOs: it is filled in the first frame, so an earlier call
        // does nothing, and its entries match those of GOs as long as that list keeps its size and
        // order.
        if (InRange(startAngles, i) && GOs[i]) GOs[i]->SetLocalEuler(startAngles[i]);
    }

    void RandomZRotate(int i) {
        // x and y come from the start, not from the present pose, so only z differs however often
        // this is called.
        if (InRange(startAngles, i) && GOs[i])
            GOs[i]->SetLocalEuler(Flat(startAngles[i], Random::Range(0.0f, 360.0f)));
    }

private:
    void OnFirstFrame() override {
        // An empty entry still gets a value, or the later angles would slip to the wrong objects.
        for (const Object* object : GOs) startAngles.push_back(object ? object->LocalEuler() : kZero);
    }

    std::vector<Vec3> startAngles;
};

class RandomReflectXScale final : public Component {
    void OnEnable() override {
        // Flips the present scale, not the first one: a width of 2 becomes -2, and 2 again at a
        // later flip.
        if (Random::Range(0, 2) == 0) Self().SetLocalScale(Self().LocalScale() * Vec3(-1, 1, 1));
    }
};

// Scatters the scales, rotations or positions of its children.
class RandomScale final : public Component {
public:
    Vec3 MinVector = kZero, MaxVector = kZero;

    static void Describe(Schema<RandomScale>& s) {
        s.Field("MinVector", &RandomScale::MinVector);
        s.Field("MaxVector", &RandomScale::MaxVector);
        s.Hook("SetRandomScale", [](RandomScale& self) { self.Scatter(&Object::SetLocalScale); });
        s.Hook("SetRandomRotation", [](RandomScale& self) { self.Scatter(&Object::SetLocalEuler); });
        s.Hook("SetRandomPosition", [](RandomScale& self) { self.Scatter(&Object::SetLocalPosition); });
    }

private:
    // Draws afresh for each child and each axis. The hooks share the two bounds, which are taken
    // as scales, degrees or local positions depending on the setter passed in.
    void Scatter(void (Object::*set)(Vec3)) {
        for (Object* child : Self().Children()) (child->*set)(RandomBetween(MinVector, MaxVector));
    }
};

class RandPos final : public Component {
public:
    float Range = 0.1f;

    static void Describe(Schema<RandPos>& s) {
        s.Field("Range", &RandPos::Range);
        s.Shorthand("Range");
        s.Hook("SetRand", &RandPos::SetRand);
    }

    // Moves on from where it stands, so calls add up: with a Range of 0.1, five of them can take
    // it up to 0.5 away on an axis.
    void SetRand() { Self().Move(RandomBetween(Vec3(-Range), Vec3(Range))); }
};

// Slides its width from one random value to the next, like a level meter.
class RandScaleX final : public Component {
public:
    float min = 0.5f, max = 1;
    float minTime = 0.1f, maxTime = 1;

    static void Describe(Schema<RandScaleX>& s) {
        s.Field("min", &RandScaleX::min);
        s.Field("max", &RandScaleX::max);
        s.Field("minTime", &RandScaleX::minTime);
        s.Field("maxTime", &RandScaleX::maxTime);
    }

private:
    void OnEnable() override { Restart(IE_, Slide()); }
    // Slide has no end of its own, so it has to be stopped from outside.
    void OnDisable() override { Stop(IE_); }

    Routine Slide() {
        for (;;) {
            // Starts from the width actually reached, so the slides join without a jump. y and z
            // are held at these values until the slide ends.
            const Vec3 from = Self().LocalScale();
            const Vec3 to{Random::Range(min, max), from.y, from.z};
            const float duration = Random::Range(minTime, maxTime);
            float elapsed = 0;
            // Waits at least once even for a duration of 0; otherwise the outer loop could spin
            // without ever giving up the frame.
            do {
                Self().SetLocalScale(duration > 0 ? Lerp(from, to, elapsed / duration) : to);
                co_await FrameEnd();
                elapsed += Time::Delta();
            } while (elapsed < duration);
        }
    }

    RoutineHandle IE_;
};

const Registered<randomDegree, RotateObjectRandom, RandomRotateZObject, RandomReflectXScale, RandomScale,
                 RandPos, RandScaleX>
    types;

}  // namespace
}  // namespace game
