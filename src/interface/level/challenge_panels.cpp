// How a level's three keys are shown during play: for time, for deaths and for modules destroyed.

#include "core/easing.h"
#include "core/game_manager.h"
#include "core/localisation/localize_text.h"
#include "interface/interface_canvas.h"
#include "presentation/camera/main_camera.h"

namespace game {
namespace {

// A circle for each key that is still to be won. The first two drain, the third fills.
class AchievementProgress final : public Component {
public:
    Ref<Animator> AchievementProgressAnimator;
    Ref<Image> TimeCircle, DeathsCircle, DestroyedCircle;
    Ref<Animator> TimeAnimator, DeathsAnimator, DestroyedAnimator;

    static void Describe(Schema<AchievementProgress>& s) {
        using P = AchievementProgress;
        s.Field("AchievementProgressAnimator", &P::AchievementProgressAnimator).Required();
        s.Field("TimeCircle", &P::TimeCircle).Required();
        s.Field("TimeAnimator", &P::TimeAnimator).Required();
        s.Field("DeathsCircle", &P::DeathsCircle).Required();
        s.Field("DeathsAnimator", &P::DeathsAnimator).Required();
        s.Field("DestroyedCircle", &P::DestroyedCircle).Required();
        s.Field("DestroyedAnimator", &P::DestroyedAnimator).Required();
    }

private:
    static constexpr Pace kFillPace = Pace::Real(5);

    void OnEnable() override {
        // The share of time left sets the circle directly, while deaths and modules ease towards
        // theirs. A key already held is skipped, since its circle is hidden.
        Listen(GameManager::UpdateTimeProgressEvent, [this](float left) {
            if (TimeAchieved) return;
            TimeCircle->SetFill(left);
            TimeAnimator->SetBool("On", left > 0);
        });
        Listen(GameManager::UpdateDeathsProgressEvent, [this](float left) {
            if (DeathsAchieved) return;
            // Replaces an easing still under way, so two quick deaths do not pull the circle
            // towards two values at once. Modules have a handle of their own and ease
            // independently.
            Restart(IESetFillAmountDeaths, SetFillAmount(DeathsCircle, left));
            DeathsAnimator->SetBool("On", left > 0);
        });
        Listen(GameManager::UpdateDestroyedProgressEvent, [this](float done) {
            if (DestroyedAchieved) return;
            Restart(IESetFillAmountDestroyed, SetFillAmount(DestroyedCircle, done));
            // The reverse of the other two: this sign comes on when the goal is met, whereas
            // theirs go off when nothing is left.
            DestroyedAnimator->SetBool("On", done >= 1);
        });

        Listen(GameManager::RunEvent, [this] { Show(true); });
        Listen(GameManager::LoseEvent, [this] { Show(false); });
        Listen(GameManager::WinEvent, [this] {
            // Remembered so that a camera zoom ending after the win does not bring the circles
            // back. Nothing here resets it, so it holds for the component's life.
            bWin = true;
            Show(false);
        });
        Listen(MainCamera::StartZoom, [this] { Show(false); });
        Listen(MainCamera::EndZoom, [this] { Show(!bWin); });
    }

    // Takes the keys already held from the level's stats, once. A key won during this play
    // therefore does not change the flags, and its circle goes on following the events.
    void OnFirstFrame() override {
        const auto [time, deaths, destroyed] = GameManager::GetLevelStats().Discoverie;
        TimeAchieved = Begin(*TimeCircle, *TimeAnimator, time, true);
        DeathsAchieved = Begin(*DeathsCircle, *DeathsAnimator, deaths, true);
        // Time and deaths start switched on because they drain from full. This one starts empty,
        // so it is on from the outset just when the key is already held.
        DestroyedAchieved = Begin(*DestroyedCircle, *DestroyedAnimator, destroyed, destroyed);
        if (destroyed) DestroyedCircle->SetFill(1);
    }

    // Returns `held`.
    static bool Begin(Image& circle, Animator& animator, bool held, bool on) {
        if (held) circle.Self().SetActive(false);
        animator.SetBool("On", on);
        return held;
    }

    void Show(bool shown) { AchievementProgressAnimator->SetBool("Show", shown); }

    // The share is clamped because modules can go past their goal: 12 destroyed of 10 arrives as
    // 1.2 and fills the circle to 1. The circle is passed as a Ref by value, so the routine keeps
    // its own handle to it.
    static Routine SetFillAmount(Ref<Image> circle, float fill) {
        return Ease(circle, &Image::Fill, &Image::SetFill, Clamp01(fill), kFillPace);
    }

    bool TimeAchieved = false, DeathsAchieved = false, DestroyedAchieved = false;
    bool bWin = false;
    RoutineHandle IESetFillAmountDeaths, IESetFillAmountDestroyed;
};

// Says what one key asks for in this level.
class AchievementPopup final : public Component {
public:
    Ref<Animator> animator;
    Ref<Text> Title, Description;
    Ref<Image> Icon;
    Asset<Picture> Icon1, Icon2, Icon3;

    static void Describe(Schema<AchievementPopup>& s) {
        using P = AchievementPopup;
        s.Field("animator", &P::animator).Required();
        s.Field("Title", &P::Title).Required();
        s.Field("Description", &P::Description).Required();
        s.Field("Icon", &P::Icon).Required();
        s.Field("Icon1", &P::Icon1);
        s.Field("Icon2", &P::Icon2);
        s.Field("Icon3", &P::Icon3);
        // The second argument is a text id as well as a name: Show looks up the title under it and
        // adds Part1 and Part2 for the description, so a rename has to be matched in the
        // localisation.
        s.Hook("ShowMaxTime", [](P& p) { p.Show(p.Icon1, "MaxTime", Goals().MaxTime); });
        s.Hook("ShowMaxDeaths", [](P& p) { p.Show(p.Icon2, "MaxDeaths", Goals().MaxDeaths); });
        s.Hook("ShowMinDestroyed", [](P& p) { p.Show(p.Icon3, "MinDestroyed", Goals().MinDestroyed); });
        // Hiding is left to the animator; the object is not switched off here, although Show
        // switches it on.
        s.Hook("Hide", [](P& p) { p.animator->SetBool("Hide", true); });
    }

private:
    // Asked anew at each showing, so the popup gives the goals of the challenge current at that
    // moment.
    static GameManager::Chalange Goals() { return GameManager::Instance->GetCurChalange(); }

    void Show(Asset<Picture> icon, const std::string& key, int64_t goal) {
        const auto words = [](std::string_view group, std::string_view id) {
            return LocalizeText::GetText("AchievementPopup", group, id);
        };
        Icon->picture = icon;
        Title->text = words("Title", key);
        // The goal stands between two translated halves, so a language can put words on either
        // side of it: "MaxTime" with a goal of 60 gives the text of MaxTimePart1, then 60, then
        // the text of MaxTimePart2.
        Description->text = format("{} {} {}", words("Description", key + "Part1"), goal,
                                   words("Description", key + "Part2"));
        // Switched on last, so the popup does not appear with the words of the key shown before.
        Self().SetActive(true);
    }
};

// Sends its animator away a while after the player has chosen to go on.
class AchievementNExtLevelHide final : public Component {
public:
    Ref<Animator> animator;
    float delay = 0;

    static void Describe(Schema<AchievementNExtLevelHide>& s) {
        s.Field("animator", &AchievementNExtLevelHide::animator).Required();
        s.Field("delay", &AchievementNExtLevelHide::delay);
    }

private:
    void OnEnable() override {
        // The wait runs as a routine on this component, so the listener returns at once. With
        // delay left at 0 there is no added pause.
        Listen(InterfaceCanvas::NextLevelEvent, [this] { Start(SetHide()); });
    }

    Routine SetHide() {
        co_await Seconds(delay);
        animator->SetBool("Hide", true);
    }
};

const Registered<AchievementProgress, AchievementPopup, AchievementNExtLevelHide> types;

}  // namespace
}  // namespace game
