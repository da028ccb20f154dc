// What surrounds the in-centre button: its reload, its tip, the symbols of each hit and the signs of berserk.

#include "avatar/super_in_center.h"
#include "avatar/vureru.h"
#include "bossfight/ring/ring_avatar.h"
#include "core/progress/load_save.h"
#include "interface/level/abilities.h"
#include "interface/level/anim_num.h"
#include "interface/level/in_center_redy.h"

namespace game {
namespace {

// Uses up the request to fade, so that the next command can make another.
class InCenterButtonFade final : public StateBehaviour {
    void OnEnter(Animator& animator) override { animator.SetBool("InCenterFade", false); }
};

// Plays the reload at the speed of the best upgrade owned.
class SetSpeedUpgradedInCenter final : public StateBehaviour {
public:
    float Speed0 = 0.2f, Speed1 = 0.5f, Speed2 = 1, Speed3 = 1.4f, Speed4 = 1.7f;

    static void Describe(Schema<SetSpeedUpgradedInCenter>& s) {
        s.Field("Speed0", &SetSpeedUpgradedInCenter::Speed0);
        s.Field("Speed1", &SetSpeedUpgradedInCenter::Speed1);
        s.Field("Speed2", &SetSpeedUpgradedInCenter::Speed2);
        s.Field("Speed3", &SetSpeedUpgradedInCenter::Speed3);
        s.Field("Speed4", &SetSpeedUpgradedInCenter::Speed4);
    }

private:
    void OnEnter(Animator& animator) override {
        const std::array upgraded{Speed1, Speed2, Speed3, Speed4};
        animator.speed = Speed0;
        for (int i = 0; i < kUpgradesPerGroup; ++i) {
            if (UpgradeManager::GetUpgradeFlag(UpgradeAfter(Upgrades::HitCore_Regeneration1, i)))
                animator.speed = upgraded[i];
        }
    }
};

// Reminds a beginner of the button when it has gone unused for a while.
class InCenterButton final : public Component {
public:
    Ref<Object> TextTip;

    static void Describe(Schema<InCenterButton>& s) {
        s.Field("TextTip", &InCenterButton::TextTip).Required();
        s.Hook("Pressed", &InCenterButton::Pressed);
        s.Hook("OnEnabled", &InCenterButton::Pressed);
    }

    void Pressed() {
        TextTip->SetActive(false);
        if (BFlash) Restart(IEnumeratorTextTipShow, ShowTip());
    }

private:
    static constexpr int kLastBeginnerLevel = 16;
    static constexpr float kIdleSeconds = 10;

    void OnFirstFrame() override {
        BFlash = LoadSave::LoadInt(Keys::kUnlokcedLevel) <= kLastBeginnerLevel;
        Pressed();
    }

    Routine ShowTip() {
        co_await Seconds(kIdleSeconds);
        TextTip->SetActive(true);
    }

    bool BFlash = false;
    RoutineHandle IEnumeratorTextTipShow;
};

// Shows the super strike, which hides itself.
class SuperInCenterContainer final : public Component {
public:
    Ref<game::SuperInCenter> SuperInCenter;

    static void Describe(Schema<SuperInCenterContainer>& s) {
        s.Field("SuperInCenter", &SuperInCenterContainer::SuperInCenter).Required();
    }

private:
    void OnCreate() override { Start(WarmUp()); }

    void OnEnable() override {
        const auto show = [this] { SuperInCenter->Self().SetActive(true); };
        Listen(Vureru::ShowSuperInCenterEvent, show);
        Listen(BF_Glitch::ShowSuperInCenterEvent, show);
    }

    // Runs the strike's enable and disable steps once at scene start, and so its report of nothing broken.
    Routine WarmUp() {
        SuperInCenter->Self().SetActive(true);
        co_await FrameEnd();
        SuperInCenter->Self().SetActive(false);
    }
};

// Carries one animation flag across the hiding that a super load may bring. All instances share the value,
// from scene to scene too, and a loss takes it back to what it was when the scene began.
class SetPrevAnimBoolOnEnable final : public Component {
public:
    Ref<Animator> animator;
    std::vector<Ref<Animator>> AdditionalAnims;
    std::string BoolName;

    static void Describe(Schema<SetPrevAnimBoolOnEnable>& s) {
        s.Field("animator", &SetPrevAnimBoolOnEnable::animator).Required();
        s.Field("AdditionalAnims", &SetPrevAnimBoolOnEnable::AdditionalAnims);
        s.Field("BoolName", &SetPrevAnimBoolOnEnable::BoolName).Required();
    }

private:
    struct Memory {
        bool Bool = false;
        bool StartBool = false;
    };
    static Memory& Remembered() { return Shared<Memory>(); }

    void OnFirstFrame() override { Remembered().StartBool = Remembered().Bool; }

    void OnEnable() override {
        Listen(InterfaceCanvas::StartLoadSuperInCenterEvent,
               [this] { Remembered().Bool = animator->GetBool(BoolName); });
        Listen(GameManager::LoseEvent, [] { Remembered().Bool = Remembered().StartBool; });
        animator->SetBool(BoolName, Remembered().Bool);
        for (Animator* other : AdditionalAnims) other->SetBool(BoolName, Remembered().Bool);
    }
};

// Flashes a symbol for each kind of hit. During berserk it shows the time left instead.
class SimbolSPanel final : public Component {
public:
    Ref<Object> NormalContainer, ElectricContainer, FireContainer, CloneContainer, SmallContainer;
    Ref<Animator> NeuroContainer;
    Ref<Image> NeuroCircle;

    static void Describe(Schema<SimbolSPanel>& s) {
        s.Field("NormalContainer", &SimbolSPanel::NormalContainer).Required();
        s.Field("ElectricContainer", &SimbolSPanel::ElectricContainer).Required();
        s.Field("FireContainer", &SimbolSPanel::FireContainer).Required();
        s.Field("CloneContainer", &SimbolSPanel::CloneContainer).Required();
        s.Field("SmallContainer", &SimbolSPanel::SmallContainer).Required();
        s.Field("NeuroContainer", &SimbolSPanel::NeuroContainer).Required();
        s.Field("NeuroCircle", &SimbolSPanel::NeuroCircle).Required();
    }

private:
    // The strike itself has the screen for this long.
    static constexpr float kIndicatorDelay = 2;

    void OnEnable() override {
        Listen(Vureru::NormalInCenterHitEvent, [this] { Flash(*NormalContainer); });
        Listen(Vureru::ElectricHitEvent, [this] { Flash(*ElectricContainer); });
        Listen(Vureru::FireHitEvent, [this] { Flash(*FireContainer); });
        Listen(Vureru::CreateCloneEvent, [this] { Flash(*CloneContainer); });
        Listen(Vureru::InformationHitEvent, [this] { Flash(*SmallContainer); });
        Listen(Vureru::StartBerserkEvent, &SimbolSPanel::StartBerserk);
        Listen(Vureru::EndBerserkEvent, &SimbolSPanel::EndBerserk);
        Listen(Vureru::GlitchDiedEvent, &SimbolSPanel::EndBerserk);
        Listen(Vureru::BersercProgressEvent, [this](float left) { NeuroCircle->SetFill(left); });
    }

    void Flash(Object& symbol) const {
        if (!Berserk) symbol.SetActive(true);
    }

    void StartBerserk() {
        Berserk = true;
        Restart(IEDelayActivaateStartBerserk, ShowIndicator());
    }

    void EndBerserk() {
        Stop(IEDelayActivaateStartBerserk);
        Berserk = false;
        NeuroContainer->SetBool("On", false);
    }

    Routine ShowIndicator() {
        co_await Seconds(kIndicatorDelay);
        NeuroContainer->Self().SetActive(true);
        NeuroContainer->SetBool("On", true);
    }

    bool Berserk = false;
    RoutineHandle IEDelayActivaateStartBerserk;
};

// Frames the screen for as long as berserk lasts.
class BersrkPanelCantainer final : public Component {
public:
    Ref<Animator> ZoomPanel, Corner_Shadows;

    static void Describe(Schema<BersrkPanelCantainer>& s) {
        s.Field("ZoomPanel", &BersrkPanelCantainer::ZoomPanel).Required();
        s.Field("Corner_Shadows", &BersrkPanelCantainer::Corner_Shadows).Required();
    }

private:
    void OnEnable() override {
        Listen(Vureru::StartBerserkEvent, [this] {
            ShowPanel(*ZoomPanel);
            ShowPanel(*Corner_Shadows);
        });
        const auto hide = [this] {
            HidePanel(*ZoomPanel);
            HidePanel(*Corner_Shadows);
        };
        Listen(Vureru::EndBerserkEvent, hide);
        Listen(GameManager::WinEvent, hide);
        Listen(GameManager::LoseEvent, hide);
    }
};

const Registered<InCenterRedy, InCenterButtonFade, SetSpeedUpgradedInCenter, InCenterButton,
                 SuperInCenterContainer, SetPrevAnimBoolOnEnable, SimbolSPanel, BersrkPanelCantainer>
    types;

}  // namespace

void InCenterRedy::Describe(Schema<InCenterRedy>& s) {
    s.Field("InCenterButtonImage", &InCenterRedy::InCenterButtonImage).Required();
    s.Hook("InCenterRedy_", &InCenterRedy::InCenterRedy_);
    s.Hook("InCenterStart_", InCenterStartEvent);
}

void InCenterRedy::InCenterRedy_() {
    InCenterButtonImage->SetTouchTarget(true);
    InCenterRedyEvent.Raise();
}

}  // namespace game
