/*
 * Turns collisions into lines of text that a physics test can compare. A Feeler appends a line to
 * a list shared by all feelers when its object touches something or when a trigger is entered or
 * left, then runs the action set for contacts or entries. Take hands the list over and leaves it
 * empty. A Rig opens a scene that may use its prefabs, and Steps moves the engine on by frames of
 * kStep seconds.
 */
#pragma once

#include "support/stage.h"

namespace test {

// Writes down what physics tells its object, and runs the actions that data gives it.
class Feeler final : public Component {
public:
    Action onContact;
    Action onEnter;
    Vec3 normal = kZero;
    Vec3 point = kZero;
    int stays = 0;

    static void Describe(Schema<Feeler>& s) {
        s.Field("onContact", &Feeler::onContact);
        s.Field("onEnter", &Feeler::onEnter);
    }

    // The lines of all feelers since the last call.
    static std::vector<std::string> Take() { return std::exchange(Shared<Notes>().lines, {}); }

private:
    struct Notes {
        std::vector<std::string> lines;
    };

    void Note(std::string_view what, const Object& other) const {
        Shared<Notes>().lines.push_back(format("{} {} {}", Self().Name(), what, other.Name()));
    }
    // The other side's owner is named when it is not the touched object itself: a contact with
    // object Capsule and owner Ball gives "Block hit Ball's Capsule" on a Block.
    void OnContact(const Contact& contact) override {
        Note(&contact.object == &contact.owner ? "hit" : "hit " + contact.owner.Name() + "'s",
             contact.object);
        // Stored before the action runs, so that it can read this contact's values; the next
        // contact overwrites them.
        normal = contact.normal;
        point = contact.point;
        onContact();
    }
    void OnTriggerEnter(Collider& other) override {
        Note("met", other.Self());
        onEnter();
    }
    // Counted instead of noted, or the shared list would gain a line with every call.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("left", other.Self()); }
};

inline const Registered<Feeler> feelerType;

// A stage with two prefabs, `ball` (built like the avatar) and `block`, that runs one step at a time.
class Rig : public Stage {
public:
    static constexpr float kStep = 0.033f;
    static constexpr float kRadius = 0.08f;

    explicit Rig(std::string_view scene) {
        AddFile("prefabs/ball",
                "{Body: , Feeler: , children: {Capsule: {CapsuleCollider: {radius: 0.08, height: 20}}}}");
        AddFile("prefabs/block", "{name: Block, scale: 0.25, BoxCollider: }");
        Open(scene);
    }

    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(kStep);
    }
    // The scene has to contain an object named Ball with a Body; Place and Throw rely on it too.
    Body& Ball() const { return Get<Body>("Ball"); }
    Vec3 Place() const { return Ball().Self().Position(); }
    void Throw(Vec3 from, Vec3 velocity) const {
        Ball().Self().SetPosition(from);
        Ball().SetVelocity(velocity);
    }
};

MATCHER_P2(IsNear, expected, tolerance, format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z = 0) { return IsNear(Vec3(x, y, z), 1e-3f); }

}  // namespace test
