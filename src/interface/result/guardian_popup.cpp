/*
 * Shows the file of the guardian whose chapter is being played, and decides when it opens.
 * FinalPanel first tells ActivateGuardianPopup whether the file was completed by this win; the
 * ShowGuardianPopup hook then switches the window on only if it was, while the button's hook does
 * so regardless. Once active, GuardianPopup finds its row in kFiles by the scene's name and takes
 * the decoration, picture and texts from it. Closing goes through the animator, and a separate
 * hook lets FinalPanel's count go on.
 */
#include "interface/result/guardian_popup.h"

#include "core/localisation/localize_text.h"
#include "core/scene_name.h"
#include "interface/emblem.h"
#include "interface/result/final_panel.h"

namespace game {
namespace {

// The file on this chapter's guardian: a picture, a name and a few lines.
class GuardianPopup final : public Component {
public:
    Ref<EmblemImage> GuardSVGImage;
    Ref<Text> GuardName, GuardDescription;
    Ref<FinalPanel> finalPanel;
    Ref<Animator> animator;
    // A decoration for each guardian.
    Ref<Object> Oracle, Guard, Ghost, JokPrincess, Joker, Warior, Princess, Mather;
    Emblem SVGOracle, SVGGuard, SVGGhost, SVGJoker, SVGWarior, SVGPrincess, SVGMather;

    static void Describe(Schema<GuardianPopup>& s) {
        using P = GuardianPopup;
        s.Field("GuardSVGImage", &P::GuardSVGImage).Required();
        s.Field("GuardName", &P::GuardName).Required();
        s.Field("GuardDescription", &P::GuardDescription).Required();
        s.Field("finalPanel", &P::finalPanel).Required();
        s.Field("animator", &P::animator).Required();
        // The decorations are registered from the table, so a new row brings its own field. They
        // are not required, which is why OnFirstFrame tests for null before switching one on.
        for (const File& file : kFiles) s.Field(file.decorationName, file.decoration);
        s.Field("SVGOracle", &P::SVGOracle);
        s.Field("SVGGuard", &P::SVGGuard);
        s.Field("SVGGhost", &P::SVGGhost);
        s.Field("SVGJoker", &P::SVGJoker);
        s.Field("SVGWarior", &P::SVGWarior);
        s.Field("SVGPrincess", &P::SVGPrincess);
        s.Field("SVGMather", &P::SVGMather);
        // Pressing the button only starts the hiding. The count stays paused until the
        // DisablePause hook below is called.
        s.Hook("ButtonPressed", [](P& popup) { popup.animator->SetBool("Hide", true); });
        s.Hook("DisablePause", [](P& popup) { popup.finalPanel->DisableAnimPause(); });
    }

private:
    // Ties a scene's word to its text id and to members of the popup. The names are kept apart
    // because they differ: "Warrior" finds the scene and the text, but the decoration's field is
    // "Warior".
    struct File {
        std::string_view word;
        std::string_view textId;
        const char* decorationName;
        Ref<Object> GuardianPopup::*decoration;
        Emblem GuardianPopup::*picture;
    };
    // The first whose word is in the scene's name holds. The false Princess wears the true one's face.
    static constexpr std::array<File, 8> kFiles{{
        {"Oracle", "Oracle", "Oracle", &GuardianPopup::Oracle, &GuardianPopup::SVGOracle},
        {"Guardian", "Guardian", "Guard", &GuardianPopup::Guard, &GuardianPopup::SVGGuard},
        {"Ghost", "Ghost", "Ghost", &GuardianPopup::Ghost, &GuardianPopup::SVGGhost},
        {"JokPrincess", "JokerPrincess", "JokPrincess", &GuardianPopup::JokPrincess,
         &GuardianPopup::SVGPrincess},
        {"Joker", "Joker", "Joker", &GuardianPopup::Joker, &GuardianPopup::SVGJoker},
        {"Warrior", "Warrior", "Warior", &GuardianPopup::Warior, &GuardianPopup::SVGWarior},
        {"Princess", "Princess", "Princess", &GuardianPopup::Princess, &GuardianPopup::SVGPrincess},
        {"Mother", "Mother", "Mather", &GuardianPopup::Mather, &GuardianPopup::SVGMather},
    }};

    void OnEnable() override { Listen(LocalizeTextAsset::LanguageChoosedEvent, &GuardianPopup::WriteTexts); }

    // Written once here; after that only a language chosen while the file is open rewrites them.
    void OnFirstFrame() override {
        // Order matters here: a name with "JokPrincess" in it also contains "Princess", so the
        // longer word has to be tried first.
        const auto file = std::ranges::find_if(kFiles, SceneNameHas, &File::word);
        // With no match, no decoration is switched on, the picture is left alone and Name stays
        // empty.
        if (file != kFiles.end()) {
            Name = file->textId;
            if (Object* decoration = this->*file->decoration) decoration->SetActive(true);
            GuardSVGImage->Show(this->*file->picture);
        }
        WriteTexts();
    }

    // Uses the Name found on the first frame, so a change of language needs no new search.
    void WriteTexts() {
        GuardName->text = LocalizeText::GetText("GuardDescription", "Name", Name);
        GuardDescription->text =
            format("\n{}\n", LocalizeText::GetText("GuardDescription", "Description", Name));
    }

    // A view of a literal in kFiles, which lives as long as the program, so nothing has to own a
    // copy.
    std::string_view Name;
};

const Registered<ActivateGuardianPopup, GuardianPopup> types;

}  // namespace

void ActivateGuardianPopup::Describe(Schema<ActivateGuardianPopup>& s) {
    s.Field("GuardianPopup", &ActivateGuardianPopup::GuardianPopup).Required();
    s.Hook("ShowGuardianPopup", &ActivateGuardianPopup::ShowGuardianPopup);
    s.Hook("ButtonShowGuardianPopup", &ActivateGuardianPopup::ButtonShowGuardianPopup);
}

// Does nothing unless SetHaveNewAchievement(true) came first. The flag is not cleared here, so a
// second call would open the window again.
void ActivateGuardianPopup::ShowGuardianPopup() {
    if (HaveNewAchievement) GuardianPopup->SetActive(true);
}

}  // namespace game
