// Beams stretched between two objects. They follow their ends in the late step, once the form has turned.

#include "core/game_manager.h"
#include "edges/beam.h"
#include "form/modules/trick_modules.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// What they all have: two ends, a line in world space, a capsule along z, and perhaps a white line and
// flares.
class PairLaser : public Component {
public:
    // Either end may vanish during play, so placing the beam tests both through HasEnds on each
    // call.
    Ref<Object> FirstObject, SecondObject;
    Ref<Line> lineRenderer, WhiteLine;
    Ref<Object> collider;
    // Expected on the collider object: OnCreate looks there when the data leaves it out.
    Ref<CapsuleCollider> capsuleCollider;
    Ref<Flare> FirstFlare, SecondFlare;
    float GlobalScaleFaktor = 2.5f;

    static void Describe(Schema<PairLaser>& s) {
        s.Field("FirstObject", &PairLaser::FirstObject).Required();
        s.Field("SecondObject", &PairLaser::SecondObject).Required();
        s.Field("lineRenderer", &PairLaser::lineRenderer).Required();
        s.Field("WhiteLine", &PairLaser::WhiteLine);
        s.Field("Collider", &PairLaser::collider).Required();
        s.Field("capsuleCollider", &PairLaser::capsuleCollider);
        s.Field("FirstFlare", &PairLaser::FirstFlare);
        s.Field("SecondFlare", &PairLaser::SecondFlare);
        s.Field("GlobalScaleFaktor", &PairLaser::GlobalScaleFaktor);
    }

protected:
    bool HasEnds() const { return FirstObject && SecondObject; }

    // With an end missing, the capsule keeps its last place.
    void PlaceCapsule() {
        if (!HasEnds()) return;
        SpanCapsule(*collider, *capsuleCollider, FirstObject->Position(), SecondObject->Position(),
                    GlobalScaleFaktor);
    }

    // Kept apart from PlaceCapsule so that a beam can move its lights on each late frame but its
    // capsule just once, as LaserSwitch does without DinamicObjects.
    void PlaceLights() {
        if (!HasEnds()) return;
        const Vec3 first = FirstObject->Position(), second = SecondObject->Position();
        lineRenderer->SetEnds(first, second);
        if (WhiteLine) WhiteLine->SetEnds(first, second);
        if (FirstFlare) FirstFlare->Self().SetPosition(first);
        if (SecondFlare) SecondFlare->Self().SetPosition(second);
    }

    template <class Change>
    void ForEachFlare(Change change) {
        // Each Ref turns into a plain pointer, null for a missing flare, which the test below
        // skips.
        for (Flare* flare : {FirstFlare, SecondFlare}) {
            if (flare) change(*flare);
        }
    }

    // The white line is left out and keeps its own color. With flaresToo false the flares keep
    // theirs as well.
    void Paint(Color color, bool flaresToo = true) {
        lineRenderer->color = color;
        if (flaresToo) ForEachFlare([=](Flare& flare) { flare.color = color; });
    }

private:
    // A part named in the data wins over the one found here, and a null holder leaves the part
    // empty.
    template <class T>
    static void Adopt(Ref<T>& part, const Object* holder) {
        if (!part && holder) part = holder->Get<T>();
    }

    // Parts that data leaves out are found by convention.
    void OnCreate() override {
        Adopt(capsuleCollider, collider);
        Adopt(WhiteLine, Self().Child(0));
        Adopt(FirstFlare, Self().Find("Flare1"));
        Adopt(SecondFlare, Self().Find("Flare2"));
    }

    // An empty capsuleCollider passes if the collider object carries a capsule, because OnCreate
    // adopts that one. Without either, PlaceCapsule would dereference null.
    void Validate() override {
        if (collider && !capsuleCollider && !collider->Get<CapsuleCollider>())
            Reject("the beam has no capsule");
    }

    // LaserSwitch and LinkScript replace this step entirely, so they must call the two placing
    // methods themselves.
    void OnLateFrame() override {
        PlaceCapsule();
        PlaceLights();
    }
};

// Always on.
class KillLaserCore final : public PairLaser {
public:
    static void Describe(Schema<KillLaserCore>& s) { s.Inherit<PairLaser>(); }
};

// A beam that bounces, and kills for a moment after every other touch.
class KillLaserPrincess final : public PairLaser {
public:
    Color ON, OFF;
    Ref<PlaySound> playSound;
    // Flipped by every touch, and not by the end of a pulse.
    bool ActiveObject = false;

    static void Describe(Schema<KillLaserPrincess>& s) {
        s.Inherit<PairLaser>();
        s.Field("ON", &KillLaserPrincess::ON);
        s.Field("OFF", &KillLaserPrincess::OFF);
        s.Field("playSound", &KillLaserPrincess::playSound).Required();
        s.Field("ActiveObject", &KillLaserPrincess::ActiveObject);
    }

private:
    static constexpr float kPulse = 2;
    static constexpr int kOnSlot = 0, kOffSlot = 1;

    // Calls Arm rather than Apply: the beam becomes harmless without a sound, and ActiveObject
    // keeps its value for the first frame.
    void OnEnable() override {
        Listen(GameManager::LoseEvent, [this] { Apply(false); });
        Arm(false);
    }
    // If the data sets ActiveObject, the beam opens with a lethal pulse.
    void OnFirstFrame() override { Apply(ActiveObject); }
    void OnContact(const Contact&) override { Apply(!ActiveObject); }
    void OnTriggerEnter(Collider&) override { Apply(!ActiveObject); }

    // From ActiveObject false, the first touch sets it true and the beam kills for 2 seconds, then
    // goes harmless with ActiveObject still true. The second touch sets it false and merely
    // repeats the harmless state. The third starts a new pulse. A touch during a pulse cuts it
    // short.
    void Apply(bool active) {
        ActiveObject = active;
        // A pulse left running would later call Switch(false) by itself and play the off sound
        // again.
        Stop(IEActivate);
        active ? Restart(IEActivate, Activate()) : Switch(false);
    }

    // The handle in IEActivate is what lets Apply end this wait early.
    Routine Activate() {
        Switch(true);
        co_await Seconds(kPulse);
        Switch(false);
    }

    void Switch(bool on) {
        Arm(on);
        playSound->PlaySoundNimber(on ? kOnSlot : kOffSlot);
    }

    // Color and layer change together, so that the beam looks lethal exactly when it is.
    void Arm(bool on) {
        Paint(on ? ON : OFF);
        collider->SetLayer(on ? Layers::kLethal : Layers::kHarmlessLaser);
    }

    RoutineHandle IEActivate;
};

// A beam that is on exactly while another object is shown. Any touch toggles that object.
class LaserSwitch final : public PairLaser {
public:
    Ref<Object> SwitcgedGameObject;
    Color ON, OFF;
    bool FlareColored = true;
    bool GlitchCanON = true;
    // With this set the capsule is disabled while the beam is off, so touching the capsule can
    // only switch the beam off. Turning it on again is left to others, such as
    // LaserSwitchCollider.
    bool OffCollider = false;
    // Set this when the ends move. Otherwise the capsule stays where the first frame laid it,
    // though the line goes on following.
    bool DinamicObjects = false;

    static void Describe(Schema<LaserSwitch>& s) {
        s.Inherit<PairLaser>();
        s.Field("SwitcgedGameObject", &LaserSwitch::SwitcgedGameObject).Required();
        s.Field("ON", &LaserSwitch::ON);
        s.Field("OFF", &LaserSwitch::OFF);
        s.Field("FlareColored", &LaserSwitch::FlareColored);
        s.Field("GlitchCanON", &LaserSwitch::GlitchCanON);
        s.Field("OffCollider", &LaserSwitch::OffCollider);
        s.Field("DinamicObjects", &LaserSwitch::DinamicObjects);
        s.Hook("Switch", &LaserSwitch::Switch);
    }

    // With GlitchCanON false this can switch the object off but not on. It changes only the
    // object: color and capsule follow in the late step.
    void Switch() { SwitcgedGameObject->SetActive(!IsOn() && GlitchCanON); }

private:
    // The object's own flag, the same one that SetActive writes, so a hidden parent does not count
    // as off.
    bool IsOn() const { return SwitcgedGameObject->IsOwnActive(); }

    void OnEnable() override {
        // A lost attempt puts the object back as it stood on the first frame, whatever touches
        // have done since.
        Listen(GameManager::LoseEvent, [this] { SwitcgedGameObject->SetActive(StartActiveObject); });
    }

    void OnFirstFrame() override {
        // Must be read before anything toggles the object, since LoseEvent restores this value.
        StartActiveObject = IsOn();
        PlaceCapsule();
        Apply();
    }

    void OnLateFrame() override {
        // Comparing with the last applied state also catches changes that did not come through
        // Switch, such as the reset after a loss.
        if (IsOn() != CheckActivation) Apply();
        if (DinamicObjects) PlaceCapsule();
        PlaceLights();
    }

    void OnContact(const Contact&) override { Switch(); }
    void OnTriggerEnter(Collider&) override { Switch(); }

    // Records the state first, so that OnLateFrame does not apply it again until the object
    // changes.
    void Apply() {
        CheckActivation = IsOn();
        Paint(IsOn() ? ON : OFF, FlareColored);
        if (OffCollider) capsuleCollider->SetEnabled(IsOn());
    }

    bool StartActiveObject = false, CheckActivation = false;
};

// A button for such a beam.
class LaserSwitchCollider final : public Component {
public:
    Ref<LaserSwitch> laserSwitch;

    static void Describe(Schema<LaserSwitchCollider>& s) {
        s.Field("laserSwitch", &LaserSwitchCollider::laserSwitch).Required();
    }

private:
    void OnContact(const Contact&) override { laserSwitch->Switch(); }
    void OnTriggerEnter(Collider&) override { laserSwitch->Switch(); }
};

// A beam that exists only while its ends are close on screen, and swells and hums higher as they near.
class LinkScript final : public PairLaser {
public:
    float MaxWidth = 0.5f;
    float MaxDistance = 2;
    // Turns the capsule's radius into the line's width, so the drawn beam can be tuned apart from
    // the one that hits.
    float WidthLineRendererKoef = 5;
    bool StaticWight = false;
    bool UpdateCollider = false;
    Ref<Animator> animator;  // enabled when an end is struck
    Ref<AudioSource> audioSource;

    static void Describe(Schema<LinkScript>& s) {
        s.Inherit<PairLaser>();
        s.Field("MaxWidth", &LinkScript::MaxWidth);
        s.Field("MaxDistance", &LinkScript::MaxDistance);
        s.Field("WidthLineRendererKoef", &LinkScript::WidthLineRendererKoef);
        s.Field("StaticWight", &LinkScript::StaticWight);
        s.Field("UpdateCollider", &LinkScript::UpdateCollider);
        s.Field("animator", &LinkScript::animator);
        s.Field("audioSource", &LinkScript::audioSource).Required();
    }

private:
    static constexpr float kLoudest = 0.1f;
    static constexpr float kIdleBrightness = 0.5f;
    // A link that can kill must be seen, however faint.
    static constexpr float kThinnestLine = 0.015f;

    void OnEnable() override {
        Listen(GameManager::WinEvent,
               [this] { ForEachFlare([](Flare& flare) { flare.Self().SetActive(false); }); });
        // The struck module may be an end itself or a child of one, so its parent is tried too.
        Listen(IndestructibleLaserModule::HitedEvent, [this](Object& module) {
            if (animator && (IsEnd(&module) || IsEnd(module.Parent()))) animator->SetEnabled(true);
        });
    }

    void OnFirstFrame() override {
        // The flares now belong to the ends, but PlaceLights still sets their positions while both
        // ends exist.
        if (FirstFlare) FirstFlare->Self().SetParent(FirstObject);
        if (SecondFlare) SecondFlare->Self().SetParent(SecondObject);
        PlaceCapsule();
        // Swell replaces this radius once the ends are linked, unless StaticWight is set.
        capsuleCollider->SetRadius(MaxWidth);
        lineRenderer->width = 0;
        // Starts unlinked, so that the first late frame with close ends counts as a change and
        // starts the sound.
        collider->SetActive(false);
    }

    void OnLateFrame() override {
        const float closeness = Closeness();
        const bool linked = closeness > 0;
        // The collider's own flag doubles as the memory of the link: the sound starts or stops
        // only on the frame where the link changes, not on each frame.
        if (linked != collider->IsOwnActive()) {
            collider->SetActive(linked);
            linked ? audioSource->Play() : audioSource->Stop();
        }
        if (linked && !StaticWight) Swell(closeness);
        if (linked && UpdateCollider) PlaceCapsule();
        PlaceLights();
        // A closeness of 0.75 gives 0.875. With StaticWight the flares stay at 0.5.
        const float brightness = Lerp(kIdleBrightness, 1, StaticWight ? 0 : closeness);
        ForEachFlare([=](Flare& flare) { flare.brightness = brightness; });
    }

    // The null test comes first because a module may have no parent, and a null object would
    // otherwise match an end that is gone.
    bool IsEnd(const Object* object) const {
        return object && (object == FirstObject || object == SecondObject);
    }

    // 1 when the ends meet, 0 when they are too far apart or one is gone.
    float Closeness() const {
        // An end that is merely hidden breaks the link just as a missing one does.
        if (!HasEnds() || !FirstObject->IsActive() || !SecondObject->IsActive()) return 0;
        // Depth is dropped, so only the distance in the x-y plane counts. With MaxDistance 2, ends
        // 0.5 apart give 0.75.
        return InverseLerp(MaxDistance, 0,
                           Distance(Vec2(FirstObject->Position()), Vec2(SecondObject->Position())));
    }

    void Swell(float closeness) {
        const float width = MaxWidth * closeness;
        lineRenderer->width = std::max(width * WidthLineRendererKoef, kThinnestLine);
        capsuleCollider->SetRadius(width);
        audioSource->pitch = closeness;
        audioSource->volume = closeness * kLoudest;
    }
};

const Registered<KillLaserCore, KillLaserPrincess, LaserSwitch, LaserSwitchCollider, LinkScript> types;

}  // namespace
}  // namespace game
