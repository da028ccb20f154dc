/*
 * Lets the player choose a level on the map. Each point works out on creation whether it is
 * locked, and the lines between points read that on their first frame to find where the open map
 * ends and tell the strip. A tap finds its point by a ray, while the play button raises an event
 * that the selected point answers; both ways end in ChoseThisLevel, which refuses locked points.
 * Selection is refreshed from the strip's end of movement until its alignment ends.
 */
#include "interface/map/map_level_button.h"

#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "core/view.h"
#include "interface/map/map_strip.h"

namespace game {
namespace {

constexpr float kLockedShade = 97.0f / 255;
constexpr Color kLockedGrey{kLockedShade, kLockedShade, kLockedShade, 1};

// The scene number saved for the map. It decides where the strip starts as well as where the
// return button leads.
int SceneLeftForTheMap() { return LoadSave::LoadInt(Keys::kCurrentLevelMap); }

// Chooses the point under a finger that lifts just where it went down.
class MapRayCast final : public Component {
    static constexpr float kReach = 500;

    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] { PresPos = Input::Pointer(); });
        Listen(InputManager::InputEndedEvent, &MapRayCast::ChooseTapped);
    }

    // A finger that has moved away from where it pressed was dragging, so nothing is chosen. The
    // ray is cast from the press, not from the release, and meets only the layer of the map's
    // buttons.
    void ChooseTapped() {
        // Touches on a popup, or on the dark that falls once a level is chosen, are not meant for the map.
        if (!Near(Input::Pointer(), PresPos) || Canvas::HitAt(PresPos)) return;
        const auto hit =
            Physics::Raycast(RequireCamera().ScreenToRay(PresPos), kReach, LayerMask::Of(Layers::kMapButton));
        // A miss, or an object without a MapLevelButton, chooses nothing.
        if (const auto* button = hit ? hit->object->Get<MapLevelButton>() : nullptr) button->ChoseThisLevel();
    }

    Vec2 PresPos{0};
};

// The play button, which asks for whichever point is in the middle.
class ChoseLevelEvent final : public Component {
public:
    static inline Event<> ChoseLeveEvent;

    // The button does not know which point is in the middle. It raises the event to all points,
    // and those with IsSelect set respond.
    static void Describe(Schema<ChoseLevelEvent>& s) { s.Hook("LevelChoosed", ChoseLeveEvent); }
};

// The play button's look. Its animation says when the caption changes.
class map_SetAccessdeniedButton final : public Component {
public:
    Ref<Text> text;
    Ref<Animator> animator;

    static void Describe(Schema<map_SetAccessdeniedButton>& s) {
        using B = map_SetAccessdeniedButton;
        s.Field("Text", &B::text).Required();
        s.Field("animator", &B::animator).Required();
        // The access events only set the animator's flag; the words change when the animation
        // calls these hooks, so that caption and movement stay together.
        s.Hook("SetTextDebied", [](B& self) { self.Write("AccessDenied"); });
        s.Hook("SetTextStartHack", [](B& self) { self.Write("StartHack"); });
    }

private:
    void OnEnable() override {
        Listen(ConteinerLevelButtons::AccessDeniedEvent, [this] { animator->SetBool("Denied", true); });
        Listen(ConteinerLevelButtons::AccessEvent, [this] { animator->SetBool("Denied", false); });
    }

    // Access events come only when access changes, so the caption needs a first value of its own.
    void OnFirstFrame() override { Write("StartHack"); }

    void Write(std::string_view id) { text->text = LocalizeText::GetText("Interface", "Menu", id); }
};

class MapReturn final : public Component {
public:
    static void Describe(Schema<MapReturn>& s) {
        s.Hook("Return", [] { Scenes::Load(SceneLeftForTheMap()); }).LeadsOn();
    }
};

// Shows whatever enters its trigger, and hides whatever leaves it.
class MapTriggerButtons final : public Component {
    void OnTriggerEnter(Collider& other) override { other.Self().SetActive(true); }
    void OnTriggerExit(Collider& other) override { other.Self().SetActive(false); }
};

const Registered<MapLevelButton, MapLine, MapRayCast, ChoseLevelEvent, map_SetAccessdeniedButton, MapReturn,
                 MapTriggerButtons>
    types;

}  // namespace

void MapLevelButton::Describe(Schema<MapLevelButton>& s) {
    using B = MapLevelButton;
    s.Field("SceneNumber", &B::SceneNumber);
    s.Field("Selected", &B::Selected).Required();
    s.Field("Point", &B::Point).Required();
    s.Field("Unloced", &B::Unloced).Required();
    s.Field("Ancor", &B::Ancor).Required();
    s.Field("DistanceToAncor", &B::DistanceToAncor);
    s.Field("conteinerLevelButtons", &B::conteinerLevelButtons).Required();
    s.Hook("ChoseThisLevel", &B::ChoseThisLevel);
}

void MapLevelButton::OnCreate() {
    ShowPoint(false);
    // The saved number is the last open scene: with 12 saved, point 12 is open and 13 is locked.
    // MapLine reads the result on its first frame, so it has to be settled here.
    Locked = LoadSave::LoadInt(Keys::kUnlokcedLevel) < SceneNumber;
    if (Tint* tint = Point->Get<Tint>(); tint && Locked) tint->color = kLockedGrey;
    // The strip must move by the opposite of the point's X to bring the point to the middle.
    if (SceneLeftForTheMap() == SceneNumber) conteinerLevelButtons->SetStartPosition(-X());
}

void MapLevelButton::OnEnable() {
    Listen(ChoseLevelEvent::ChoseLeveEvent, [this] {
        // IsSelect keeps its value from the last check after the routine has stopped, and the play
        // button depends on that.
        if (IsSelect) ChoseThisLevel();
    });
    Listen(ConteinerLevelButtons::EndMoweEvent, [this] { Restart(IEnumeratorCheckCenter, FollowTheSnap()); });
    Listen(ConteinerLevelButtons::EndAlignmentEvent, [this] { Stop(IEnumeratorCheckCenter); });
}

// A locked point ignores the choice silently, whether it came from a tap or from the play button.
void MapLevelButton::ChoseThisLevel() const {
    if (!Locked) LoadLVLEvent.Raise(SceneNumber);
}

void MapLevelButton::ShowPoint(bool shown) {
    Point->SetActive(shown);
    Unloced->SetActive(shown);
}

// A ring that is fading out finishes doing so, and comes back at the next look.
void MapLevelButton::CheckCenter(bool fadeIfAway) {
    // DistanceToAncor should stay below half the gap between neighbouring points; otherwise two
    // could be selected at once and both would answer the play button.
    IsSelect = Distance(Self().Position(), Ancor->Position()) < DistanceToAncor;
    auto* ring = Selected->Get<Animator>();
    // Testing the ring's own active state keeps this from switching on again, at each frame, a
    // ring that already shows.
    if (IsSelect && !Selected->IsOwnActive()) {
        if (ring) ring->SetBool("Fade", false);
        Selected->SetActive(true);
    } else if (!IsSelect && fadeIfAway && ring && Selected->IsOwnActive()) {
        // Only starts the fade; the ring stays active for now. A ring without an Animator is left
        // as it is.
        ring->SetBool("Fade", true);
    }
}

Routine MapLevelButton::FollowTheSnap() {
    // The wait stands in the loop's step, so the first check happens at once and not a frame
    // later.
    for (;; co_await FrameEnd()) CheckCenter(true);
}

void MapLine::Describe(Schema<MapLine>& s) {
    s.Field("LevelButton1", &MapLine::LevelButton1).Required();
    s.Field("LevelButton2", &MapLine::LevelButton2).Required();
    s.Field("UnlockedLine", &MapLine::UnlockedLine).Required();
    s.Field("LockedLine", &MapLine::LockedLine).Required();
    s.Field("CLB", &MapLine::CLB).Required();
}

void MapLine::OnFirstFrame() {
    // With scenes up to 12 open, the line from 12 to 13 joins an open point to a locked one and
    // marks the border. Two points in the same state, open or locked, get the ordinary line.
    const bool endsTheOpenMap = LevelButton1->GetLocked() != LevelButton2->GetLocked();
    UnlockedLine->SetActive(!endsTheOpenMap);
    LockedLine->SetActive(endsTheOpenMap);
    if (endsTheOpenMap) {
        // The smaller X belongs to the point that the strip reaches first, so the limit does not
        // depend on which end is named LevelButton1.
        const float limit = std::min(LevelButton1->X(), LevelButton2->X());
        CLB->SetMaxXPos(limit);
        SetMaxPosEvent.Raise(limit);
    }
    // A scene without a point of its own, such as a chapter's menu, is shown at the point before it.
    const int scene = SceneLeftForTheMap();
    // Between points 12 and 15, a saved scene 13 starts the strip at 12. Both comparisons are
    // strict because a scene with its own point has already set the start in that point's
    // OnCreate.
    if (LevelButton1->SceneNumber < scene && scene < LevelButton2->SceneNumber)
        CLB->SetStartPosition(-LevelButton1->X());
}

}  // namespace game
