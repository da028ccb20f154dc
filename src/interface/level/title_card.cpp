#include "core/game_manager.h"
#include "core/localisation/localize_text.h"
#include "core/scene_name.h"
#include "interface/emblem.h"
#include "interface/version_label.h"

namespace game {
namespace {

// Fills in the cards that open and close a level from the scene's name: whose level it is, and which.
class SetSVGName final : public Component {
public:
    // Each pair is the opening card's, then the result's.
    Ref<EmblemImage> Renderer1, Renderer2;
    Ref<Text> Haced1, Haced2;
    Ref<Widget> StartLeftLines, FinalLeftLines;
    Ref<Widget> StartRightLines, FinalRightLines;
    Emblem Oracle, Guardian, Ghost, Joker2, Joker, Warrior, Princess, Titan, Scientist, Mother, Core, Cage;
    // For the first ten guardians; the others leave the lines where they are.
    std::array<float, 10> LinesLeftX{};

    static void Describe(Schema<SetSVGName>& s) {
        s.Field("Renderer1", &SetSVGName::Renderer1).Required();
        s.Field("Renderer2", &SetSVGName::Renderer2).Required();
        s.Field("Haced1", &SetSVGName::Haced1).Required();
        s.Field("Haced2", &SetSVGName::Haced2).Required();
        s.Field("StartLeftLines", &SetSVGName::StartLeftLines).Required();
        s.Field("StartRightLines", &SetSVGName::StartRightLines).Required();
        s.Field("FinalLeftLines", &SetSVGName::FinalLeftLines).Required();
        s.Field("FinalRightLines", &SetSVGName::FinalRightLines).Required();
        s.Field("LinesLeftX", &SetSVGName::LinesLeftX);
        for (const Guard& guard : kGuards) s.Field(guard.word, guard.emblem);
        s.Hook("SetHaced", &SetSVGName::SetHaced);
    }

private:
    struct Guard {
        const char* word;
        Emblem SetSVGName::*emblem;
    };
    // The first whose word is in the scene's name holds.
    static constexpr std::array<Guard, 12> kGuards{{
        {"Oracle", &SetSVGName::Oracle},
        {"Guardian", &SetSVGName::Guardian},
        {"Ghost", &SetSVGName::Ghost},
        {"Joker2", &SetSVGName::Joker2},
        {"Joker", &SetSVGName::Joker},
        {"Warrior", &SetSVGName::Warrior},
        {"Princess", &SetSVGName::Princess},
        {"Titan", &SetSVGName::Titan},
        {"Scientist", &SetSVGName::Scientist},
        {"Mother", &SetSVGName::Mother},
        {"Core", &SetSVGName::Core},
        {"Cage", &SetSVGName::Cage},
    }};

    // Past the table's end if the name has no guardian.
    static size_t GuardNumber() {
        return std::ranges::find_if(kGuards, SceneNameHas, &Guard::word) - kGuards.begin();
    }

    void OnEnable() override {
        Listen(LocalizeTextAsset::LanguageChoosedEvent, &SetSVGName::SetHaced);
        Listen(GameManager::WinEvent, [this] {
            if (!SceneNameHas("OracleReborn")) Start(IE());
        });
    }

    void OnFirstFrame() override {
        ShowEmblem(*Renderer1);
        if (GuardNumber() < LinesLeftX.size()) SetLinesPos(LinesLeftX[GuardNumber()]);
        SetHaced();
    }

    // The result card is filled a frame after the win.
    Routine IE() {
        co_await FrameEnd();
        ShowEmblem(*Renderer2);
    }

    void ShowEmblem(EmblemImage& image) const {
        if (GuardNumber() < kGuards.size()) image.Show(this->*kGuards[GuardNumber()].emblem);
    }

    void SetLinesPos(float leftX) {
        for (Widget* line : {StartLeftLines, FinalLeftLines}) line->SetAt({leftX, line->At().y});
        for (Widget* line : {StartRightLines, FinalRightLines}) line->SetAt({-leftX, line->At().y});
    }

    void SetHaced() {
        const auto version = VersionOf(Scenes::ActiveName());
        Haced1->text = version ? VersionLabel(*version) : "";
        Haced2->text = Haced1->text + "   ";
    }
};

const Registered<SetSVGName, EmblemImage> types;

}  // namespace
}  // namespace game
