#pragma once

// The two views that the map's strip works directly. The others only listen to it.

#include "interface/emblem.h"

namespace game {

// A chapter's name. It is slow to come and quick to go, so a strip that rushes past shows none.
class map_ShowFadeName final : public Component {
public:
    Ref<Graphic> image;

    static void Describe(Schema<map_ShowFadeName>& s);

    void Show();
    void Hide();

private:
    Routine FadeIn();
    Routine FadeOut();

    std::optional<bool> PrevShowedFlag;
    RoutineHandle IEnumeratorShowFade;
};

// The file on a chapter's guardian.
class MapGuardianPopup final : public Component {
public:
    int i = 0;  // the chapter that it opens with
    Ref<EmblemImage> GuardSVGImage;
    Ref<Text> GuardName, GuardDescription;
    Ref<Animator> animator;
    Emblem SVGOracle, SVGGuard, SVGGhost, SVGJoker, SVGWarior, SVGPrincess, SVGMather, SVGCage;

    static void Describe(Schema<MapGuardianPopup>& s);

    // A chapter without a guardian keeps the one shown.
    void ShowGuardInfo(int chapter);
    void ButtonPressed() { animator->SetBool("Hide", true); }

private:
    void OnEnable() override;
    void WriteTexts();

    std::string_view Name;
};

}  // namespace game
