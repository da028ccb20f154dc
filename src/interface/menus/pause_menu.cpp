/*
 * The pause panel turns its animation's calls into events, and the other components act on them
 * without knowing the panel. Opening starts the lean and raises the open event, the start of
 * closing raises a second event, and the end of closing stops the lean, raises the last event and
 * hides the panel. One listener eases the time scale to 0 and back, another hides an object
 * meanwhile. The back key and the loss of focus come in from the other side, by clicking ordinary
 * buttons.
 */
#include "interface/menus/pause_menu.h"

#include "core/debug_string.h"
#include "core/device_tilt.h"
#include "core/easing.h"
#include "core/game_manager.h"

namespace game {
namespace {

constexpr Pace kLeanPace = Pace::Real(10);

// Stands in for the level hub in scenes that have none.
class StopPlayTimeOnMenuPanelEvent final : public Component {
    // Both easings change the time scale itself. A pace that followed that scale would stall as it
    // neared 0 and could not climb out again.
    static constexpr Pace kStopPace = Pace::Real(10);
    static constexpr Pace kResumePace = Pace::Real(5);
    static constexpr float kClearSeconds = 0.5f;

    void OnEnable() override {
        Listen(MenuPanelScript::MenuPanelOpenEvent, [this] {
            // Opening and closing share one handle, so a menu reopened during the release drops
            // that release, and the two routines do not pull the scale in opposite directions.
            Restart(_SetTimeScele, HoldTime());
            Mixer::BlendSnapshots(0, 1, 0);
        });
        Listen(MenuPanelScript::MenuPanelCloseEvent, [this] {
            Restart(_SetTimeScele, ReleaseTime());
            Mixer::BlendSnapshots(1, 0, kClearSeconds);
        });
    }

    // A scene that ends behind the menu must not hand its standstill on to the next.
    void OnDisable() override {
        // The flag is still set halfway through a release, so a scene left at that moment also
        // gets its scale put back to 1.
        if (holdsTime) Time::SetScale(1);
    }

    // Keeps hold, as a fight ends its slow motion whenever a finger lifts.
    Routine HoldTime() {
        // Raised before the first wait, so that a scene which ends while time is still slowing
        // down is covered as well.
        holdsTime = true;
        co_await Ease(&Time::Scale, &Time::SetScale, 0, kStopPace);
        // This loop has no end of its own. It writes 0 once the easing is done and again after
        // each frame end, until the close event replaces the routine.
        for (;; co_await FrameEnd()) Time::SetScale(0);
    }

    Routine ReleaseTime() {
        co_await Ease(&Time::Scale, &Time::SetScale, 1, kResumePace);
        holdsTime = false;
    }

    RoutineHandle _SetTimeScele;
    bool holdsTime = false;
};

class DisableOnOpenMenuPanel final : public Component {
public:
    Ref<Object> gameObject;

    static void Describe(Schema<DisableOnOpenMenuPanel>& s) {
        s.Field("gameObject", &DisableOnOpenMenuPanel::gameObject).Required();
        s.Shorthand("gameObject");
    }

private:
    void OnEnable() override {
        Listen(MenuPanelScript::MenuPanelOpenEvent, [this] { gameObject->SetActive(false); });
        // The object returns as closing begins, not when the animation is over, and it is shown
        // even if it was already hidden before the menu opened.
        Listen(MenuPanelScript::MenuPanelCloseEvent, [this] { gameObject->SetActive(true); });
    }
};

// Clicks a button at the back key, even a hidden or covered one.
class InvokeEscapeButton final : public Component {
public:
    Ref<Button> button;

    static void Describe(Schema<InvokeEscapeButton>& s) {
        s.Field("button", &InvokeEscapeButton::button).Required();
        s.Shorthand("button");
    }

private:
    void OnFrame() override {
        if (!Input::Pressed(Key::Escape)) return;
        button->Click();
        DebugString::AddText("Invoke " + Self().Name());
    }
};

// Takes the back key away from another button for as long as this object is shown.
class OnEnableInvokeEscapeButtonDisable final : public Component {
public:
    Ref<InvokeEscapeButton> escapeButton;

    static void Describe(Schema<OnEnableInvokeEscapeButtonDisable>& s) {
        s.Field("escapeButton", &OnEnableInvokeEscapeButtonDisable::escapeButton).Required();
        s.Shorthand("escapeButton");
    }

private:
    void OnEnable() override { Allow(false); }
    void OnDisable() override { Allow(true); }

    void Allow(bool allowed) {
        if (!escapeButton) return;
        // Only the component that watches the key is switched off, not the button that it clicks.
        escapeButton->SetEnabled(allowed);
        DebugString::AddText(
            format("{} button  {}", allowed ? "Enable" : "Disable", escapeButton->Self().Name()));
    }
};

const Registered<MenuPanelScript, StopPlayTimeOnMenuPanelEvent, DisableOnOpenMenuPanel, InvokeEscapeButton,
                 InvokeFocusLostButton, OnEnableInvokeEscapeButtonDisable>
    types;

}  // namespace

void MenuPanelScript::gyroObject::Describe(Schema<gyroObject>& s) {
    s.Field("RT", &gyroObject::RT).Required();
    s.Field("Koef", &gyroObject::Koef);
    s.Field("InverseAxis", &gyroObject::InverseAxis);
}

void MenuPanelScript::Describe(Schema<MenuPanelScript>& s) {
    using M = MenuPanelScript;
    s.Field("MenuPanelAnimator", &M::MenuPanelAnimator).Required();
    s.Field("gyroObjects", &M::gyroObjects);
    s.Field("GlitchAnimator", &M::GlitchAnimator).Required();
    s.Field("DifficultButton", &M::DifficultButton);
    s.Field("GlitchContainer", &M::GlitchContainer).Required();
    s.Field("GlitchHeight", &M::GlitchHeight);
    s.Hook("MenuPanelOpen", &M::MenuPanelOpen);
    s.Hook("MenuPanelClose", &M::MenuPanelClose);
    s.Hook("MenuPanelClosed", &M::MenuPanelClosed);
    s.Hook("CloseMenuPanel", &M::CloseMenuPanel);
    s.Hook("StartGyro", &M::StartGyro);
    s.Hook("StopGyro", &M::StopGyro);
}

void MenuPanelScript::OnEnable() {
    if (DifficultButton) DifficultButton->SetActive(true);
    GlitchContainer->SetAt({0, GlitchHeight});
    // A win or a loss only sets the animator's flag here. The close events and the hiding follow
    // when the closing animation makes its calls.
    Listen(GameManager::WinEvent, &MenuPanelScript::CloseMenuPanel);
    Listen(GameManager::LoseEvent, &MenuPanelScript::CloseMenuPanel);
}

void MenuPanelScript::MenuPanelOpen() {
    StartGyro();
    MenuPanelOpenEvent.Raise();
    GlitchAnimator->SetEnabled(true);
}

void MenuPanelScript::MenuPanelClose() {
    MenuPanelCloseEvent.Raise();
    // The lean is left running, since the panel can still be seen while it closes. MenuPanelClosed
    // stops it.
    GlitchAnimator->SetEnabled(false);
}

void MenuPanelScript::MenuPanelClosed() {
    StopGyro();
    // Raised before the object is switched off, so listeners run while the panel is still active.
    MenuPanelClosedEvent.Raise();
    Self().SetActive(false);
}

Routine MenuPanelScript::gyro() {
    for (;; co_await FrameEnd()) {
        const float aptitude = SidewaysTilt();
        for (const auto& [widget, travel, vertical] : gyroObjects) {
            Vec2 at = widget->At();
            // Moves one coordinate and keeps the other. With a tilt of 0.5 and a Koef of 40 the
            // target is 20, on y if InverseAxis is set and on x if not. A negative Koef leans the
            // widget the other way.
            Approach(vertical ? at.y : at.x, aptitude * travel, kLeanPace);
            widget->SetAt(at);
        }
    }
}

void InvokeFocusLostButton::Describe(Schema<InvokeFocusLostButton>& s) {
    s.Field("canInvoke", &InvokeFocusLostButton::canInvoke);
    s.Field("button", &InvokeFocusLostButton::button).Required();
    s.Shorthand("button");
}

void InvokeFocusLostButton::OnFocus(bool focused) {
    // Regaining focus clicks nothing. FinalPanel clears canInvoke while it is enabled, so losing
    // focus there clicks nothing either.
    if (!focused && canInvoke) button->Click();
}

}  // namespace game
