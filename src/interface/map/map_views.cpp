/*
 * Shows what the strip is doing through captions, an arrow, sounds, shaded figures and a popup.
 * The arrow and the sounds answer static events that the strip raises, so they hold no reference
 * to it. The shaded figures measure their distance each frame instead, and the hidden ones wait
 * for a collider. Captions and the popup are called directly. Fades and glides are kept in routine
 * handles and restarted, so a new one replaces the one under way.
 */
#include "interface/map/map_views.h"

#include "core/easing.h"
#include "core/localisation/localize_text.h"
#include "core/vibration.h"
#include "engine/graphics/compositor.h"
#include "interface/map/map_level_button.h"
#include "interface/map/map_strip.h"

namespace game {
namespace {

using Strip = ConteinerLevelButtons;

constexpr float kCaptionDelay = 0.5f;
constexpr float kCaptionInRate = 1;
constexpr float kCaptionOutRate = 6;
// The caption and the arrow stop short of their ends.
constexpr Ends kShort = Ends::Within(kEaseTolerance);

// Points at the middle slot, and lifts out of the way while the strip moves.
class Map_arrow final : public Component {
public:
    Ref<Image> ArrowImage;
    Ref<Widget> RT;
    float K = 10;  // the lift

    static void Describe(Schema<Map_arrow>& s) {
        s.Field("ArrowImage", &Map_arrow::ArrowImage).Required();
        s.Field("RT", &Map_arrow::RT).Required();
        s.Field("K", &Map_arrow::K);
    }

private:
    static constexpr float kHideRate = 10;
    static constexpr float kShowRate = 5;

    void OnEnable() override {
        Listen(Strip::StartMoweEvent, [this] { Fade(0, kHideRate); });
        Listen(Strip::EndMoweEvent, [this] { Fade(1, kShowRate); });
    }

    // The place at rest. Fade adds the lift to this and not to the current place, so repeated
    // fades do not add up.
    void OnFirstFrame() override { StartRTPos = RT->At(); }

    // Starts from the alpha of the moment, so a fade reversed half way goes back without a jump.
    // The lift follows the alpha: with K = 10 the arrow is 2.5 off its place at alpha 0.75.
    void Fade(float target, float rate) {
        Restart(IEnumeratorArrow, EaseWith(
                                      ArrowImage->color.a, target, rate,
                                      [this](float alpha) {
                                          ArrowImage->color.a = alpha;
                                          RT->SetAt(StartRTPos + Vec2(0, (1 - alpha) * K));
                                      },
                                      kShort));
    }

    Vec2 StartRTPos{0};
    RoutineHandle IEnumeratorArrow;
};

class MapSounManager final : public Component {
public:
    Ref<AudioSource> AS1, AS2;
    Asset<SoundClip> AC_Flipped, AC_Select, AC_NoAccess, AC_NAmeChange;

    static void Describe(Schema<MapSounManager>& s) {
        s.Field("AS1", &MapSounManager::AS1).Required();
        s.Field("AS2", &MapSounManager::AS2).Required();
        s.Field("AC_Flipped", &MapSounManager::AC_Flipped);
        s.Field("AC_Select", &MapSounManager::AC_Select);
        s.Field("AC_NoAccess", &MapSounManager::AC_NoAccess);
        s.Field("AC_NAmeChange", &MapSounManager::AC_NAmeChange);
    }

private:
    static constexpr float kPulseDelay = 0.1f;

    void OnEnable() override {
        Listen(Strip::EndMoweEvent, [this] { AS1->PlayClip(AC_Select); });
        // Started, not restarted, so entries that pass less than kPulseDelay apart each get their
        // own click and pulse.
        Listen(Strip::ClickEvent, [this] { Start(Tick()); });
        Listen(Strip::AccessEvent, [this] { AS2->PlayClip(AC_NAmeChange); });
        Listen(Strip::AccessDeniedEvent, [this] { AS2->PlayClip(AC_NoAccess); });
    }

    Routine Tick() {
        AS1->PlayClip(AC_Flipped);
        co_await Seconds(kPulseDelay);
        Vibrate(Impact::Light);
    }
};

// Lights a guardian's picture as its object nears the middle. One whose chapter is closed stays a silhouette.
class MapShadowGuardians final : public Component {
public:
    float MaxXPosDisable = 0;  // how far the map must be open
    Ref<Strip> CLB;
    Ref<Object> Ancore;
    float WhiteDistance = 2, BlackDistance = 10;
    std::vector<Ref<Renderer>> SVGs, SPRITEs;
    Color black = kBlack;

    static void Describe(Schema<MapShadowGuardians>& s) {
        using M = MapShadowGuardians;
        s.Field("MaxXPosDisable", &M::MaxXPosDisable);
        s.Field("CLB", &M::CLB).Required();
        s.Field("Ancore", &M::Ancore).Required();
        s.Field("WhiteDistance", &M::WhiteDistance);
        s.Field("BlackDistance", &M::BlackDistance);
        s.Field("SVGs", &M::SVGs);
        s.Field("SPRITEs", &M::SPRITEs);
        s.Field("black", &M::black);
        s.Hook("SetAllBlack", &M::SetAllBlack);
    }

    void SetAllBlack() { Shade(1); }

private:
    void OnCreate() override {
        // The colours must be read before the first Shade, as every shade is mixed from them; read
        // afterwards, black would count as the picture's own colour.
        for (const auto* renderers : {&SVGs, &SPRITEs}) {
            for (Renderer* renderer : *renderers) startColors.emplace_back(renderer, renderer->color);
        }
    }

    void OnEnable() override { Listen(MapLine::SetMaxPosEvent, &MapShadowGuardians::StayDarkIfClosed); }
    // Dark until the first frame's distance shades it, which it does even right in the middle.
    void OnFirstFrame() override {
        SetAllBlack();
        StayDarkIfClosed(CLB->GetMaxXPos());
    }

    void OnFrame() override {
        const float distance = Distance(Self().Position(), Ancore->Position());
        // Repaints only when the distance has changed; prevDistance starts empty, which differs
        // from any distance, 0 included. With the default distances, 6 is half way from 2 to 10
        // and gives a half-dark picture.
        if (std::exchange(prevDistance, distance) != distance)
            Shade(InverseLerp(WhiteDistance, BlackDistance, distance));
    }

    void StayDarkIfClosed(float openUpTo) {
        // A map open exactly as far as MaxXPosDisable counts as open.
        if (openUpTo >= MaxXPosDisable) return;
        SetAllBlack();
        // Stops OnFrame, which would otherwise light the figure again as the distance changes.
        // Nothing in this class enables it afterwards.
        SetEnabled(false);
    }

    void Shade(float darkness) {
        for (const auto& [renderer, startColor] : startColors)
            renderer->color = Lerp(startColor, black, darkness);
    }

    std::vector<std::pair<Ref<Renderer>, Color>> startColors;
    std::optional<float> prevDistance;
};

// Shows an object only while its own collider meets the trigger in the middle of the map. Once it comes
// within `Ahead` of `Ancore`, the object's pictures are made while it is hidden, so that showing it never
// stalls a frame; the figures further off are not made until then, which keeps them out of memory.
class Map_GuardiansCheckInAncorTrigger final : public Component {
public:
    Ref<Object> GO;
    Ref<Object> Ancore;
    float Ahead = 0;

    static void Describe(Schema<Map_GuardiansCheckInAncorTrigger>& s) {
        using M = Map_GuardiansCheckInAncorTrigger;
        s.Field("GO", &M::GO).Required();
        // May be left out; the pictures are then not made ahead.
        s.Field("Ancore", &M::Ancore);
        s.Field("Ahead", &M::Ahead);
    }

private:
    void OnFirstFrame() override { Start(HideUnlessInside()); }

    void OnFrame() override {
        if (madeAhead || !Ancore || Distance(Self().Position(), Ancore->Position()) > Ahead) return;
        madeAhead = true;
        GO->Walk(
            [](Object& object) {
                for (Renderer* renderer : object.GetAll<Renderer>()) Shared<Compositor>().Preload(*renderer);
            },
            true);
    }

    // The assignment records the state as well as passing it on, because HideUnlessInside reads it
    // later.
    void OnTriggerEnter(Collider&) override { GO->SetActive(InTrigger = true); }
    void OnTriggerExit(Collider&) override { GO->SetActive(InTrigger = false); }

    Routine HideUnlessInside() {
        // Waits for the end of the frame so that OnTriggerEnter can come first for an object that
        // starts inside the trigger. Such an object then stays shown.
        co_await FrameEnd();
        if (!InTrigger) GO->SetActive(false);
    }

    bool InTrigger = false;
    bool madeAhead = false;
};

// Glides its object sideways to a chapter's place.
class MapPatrMove final : public Component {
public:
    // The value is the index into Places(), so both must keep the same order. A new part also
    // needs its own PosX member and an entry there; Describe then picks up the field by itself.
    enum class Parts { Oracle, Guardian, Ghost, Joker, Warior, Princess, Titan, Joker2, Scientist, Mother };
    friend constexpr auto NamesOf(Parts) {
        return "Oracle Guardian Ghost Joker Warior Princess Titan Joker2 Scientist Mother";
    }

    float OraclePosX = 0, GuardianPosX = 0, GhostPosX = 0, JokerPosX = 0, WariorPosX = 0, PrincessPosX = 0,
          TitanPosX = 0, Joker2PosX = 0, ScientistPosX = 0, MotherPosX = 0;

    static void Describe(Schema<MapPatrMove>& s) {
        for (const auto& [name, place] : Places()) s.Field(name, place);
        s.Hook("MoweTo", &MapPatrMove::MoweTo);
    }

    void MoweTo(Parts part) {
        // Only x is replaced, so height and depth stay as they are. Ghost is 2, for example, and
        // takes the third entry, GhostPosX.
        Vec3 target = Self().LocalPosition();
        target.x = this->*Places()[static_cast<size_t>(part)].second;
        Restart(IEnumeratorMowe,
                Ease(Ref(Self()), &Object::LocalPosition, &Object::SetLocalPosition, target, kGlide));
    }

private:
    static constexpr Pace kGlide = Pace::PerFrame(0.2f);

    // By Parts.
    static std::vector<std::pair<const char*, float MapPatrMove::*>> Places() {
        using M = MapPatrMove;
        return {{"OraclePosX", &M::OraclePosX},       {"GuardianPosX", &M::GuardianPosX},
                {"GhostPosX", &M::GhostPosX},         {"JokerPosX", &M::JokerPosX},
                {"WariorPosX", &M::WariorPosX},       {"PrincessPosX", &M::PrincessPosX},
                {"TitanPosX", &M::TitanPosX},         {"Joker2PosX", &M::Joker2PosX},
                {"ScientistPosX", &M::ScientistPosX}, {"MotherPosX", &M::MotherPosX}};
    }

    RoutineHandle IEnumeratorMowe;
};

// Has no behaviour.
class MapAchievements final : public Component {};

const Registered<map_ShowFadeName, Map_arrow, MapSounManager, MapShadowGuardians,
                 Map_GuardiansCheckInAncorTrigger, MapGuardianPopup, MapPatrMove, MapAchievements>
    types;

}  // namespace

void map_ShowFadeName::Describe(Schema<map_ShowFadeName>& s) {
    s.Field("Image", &map_ShowFadeName::image).Required();
    s.Hook("Show", &map_ShowFadeName::Show);
    s.Hook("Hide", &map_ShowFadeName::Hide);
}

void map_ShowFadeName::Show() {
    // An empty PrevShowedFlag differs from both true and false, so the first call acts whichever
    // it is. Repeated calls do nothing, so a caller may repeat Show without starting the delay
    // over.
    if (std::exchange(PrevShowedFlag, true) != true) Restart(IEnumeratorShowFade, FadeIn());
}

void map_ShowFadeName::Hide() {
    // The first Hide runs even if nothing was shown, which switches off an image that was active
    // from the start.
    if (std::exchange(PrevShowedFlag, false) != false) Restart(IEnumeratorShowFade, FadeOut());
}

Routine map_ShowFadeName::FadeIn() {
    // A Hide during this wait replaces the routine, so a caption that was off stays off.
    co_await Seconds(kCaptionDelay);
    // An image that is off starts from transparent; one still fading out keeps its alpha and
    // brightens from there.
    if (!image->Self().IsOwnActive()) image->color.a = 0;
    image->Self().SetActive(true);
    co_await FadeTo(image, 1, kCaptionInRate, kShort);
}

Routine map_ShowFadeName::FadeOut() {
    co_await FadeTo(image, 0, kCaptionOutRate, kShort);
    // The fade ends a little short of 0, and switching the object off removes the remainder.
    image->Self().SetActive(false);
}

void MapGuardianPopup::Describe(Schema<MapGuardianPopup>& s) {
    using P = MapGuardianPopup;
    s.Field("i", &P::i);
    s.Field("GuardSVGImage", &P::GuardSVGImage).Required();
    s.Field("GuardName", &P::GuardName).Required();
    s.Field("GuardDescription", &P::GuardDescription).Required();
    s.Field("animator", &P::animator).Required();
    s.Field("SVGOracle", &P::SVGOracle);
    s.Field("SVGGuard", &P::SVGGuard);
    s.Field("SVGGhost", &P::SVGGhost);
    s.Field("SVGJoker", &P::SVGJoker);
    s.Field("SVGWarior", &P::SVGWarior);
    s.Field("SVGPrincess", &P::SVGPrincess);
    s.Field("SVGMather", &P::SVGMather);
    s.Field("SVGCage", &P::SVGCage);
    s.Hook("ButtonPressed", &P::ButtonPressed);
}

void MapGuardianPopup::OnEnable() {
    // Each opening begins with chapter i, so a caller that wants another must call ShowGuardInfo
    // after activating the popup, as OpenGuardPopup does.
    ShowGuardInfo(i);
    Listen(LocalizeTextAsset::LanguageChoosedEvent, &MapGuardianPopup::WriteTexts);
}

void MapGuardianPopup::ShowGuardInfo(int chapter) {
    // Indexed by chapter; 3 and 7 both show Princess. The names are literals, so the view kept in
    // Name stays valid after the table is gone.
    const std::pair<std::string_view, const Emblem&> guardians[] = {
        {"Oracle", SVGOracle},     {"Guardian", SVGGuard},    {"Ghost", SVGGhost},
        {"Princess", SVGPrincess}, {"Cage", SVGCage},         {"Joker", SVGJoker},
        {"Warrior", SVGWarior},    {"Princess", SVGPrincess}, {"Mother", SVGMather},
    };
    // There are nine entries, so 0 to 8 pass. The strip's 9 for the Core and 10 for no chapter
    // keep the last name and picture, and only the texts are written again.
    if (chapter >= 0 && chapter < std::ssize(guardians)) {
        Name = guardians[chapter].first;
        GuardSVGImage->Show(guardians[chapter].second);
    }
    WriteTexts();
}

// Looks the texts up by Name, so a change of language rewrites them without the chapter number.
void MapGuardianPopup::WriteTexts() {
    GuardName->text = LocalizeText::GetText("GuardDescription", "Name", Name);
    GuardDescription->text = format("\n{}\n", LocalizeText::GetText("GuardDescription", "Description", Name));
}

}  // namespace game
