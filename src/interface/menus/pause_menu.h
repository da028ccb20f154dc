#pragma once

// The pause menu only announces itself. In a level the hub stops time and brings it back; elsewhere
// StopPlayTimeOnMenuPanelEvent does.

#include "core/game.h"

namespace game {

// On the panel. Showing its object starts the opening animation, which calls the rest.
class MenuPanelScript final : public Component {
public:
    // A widget that leans with the device.
    struct gyroObject {
        Ref<Widget> RT;
        float Koef = 0;            // its travel at full tilt
        bool InverseAxis = false;  // up and down instead of sideways

        static void Describe(Schema<gyroObject>& s);
    };

    static inline Event<> MenuPanelOpenEvent;
    // Closing has begun.
    static inline Event<> MenuPanelCloseEvent;
    // The closing animation has ended.
    static inline Event<> MenuPanelClosedEvent;

    Ref<Animator> MenuPanelAnimator, GlitchAnimator;
    std::vector<gyroObject> gyroObjects;
    Ref<Object> DifficultButton;
    Ref<Widget> GlitchContainer;
    float GlitchHeight = 0;  // above the middle of the panel

    static void Describe(Schema<MenuPanelScript>& s);

    void MenuPanelOpen();
    void MenuPanelClose();
    void MenuPanelClosed();
    void CloseMenuPanel() { MenuPanelAnimator->SetBool("CloseMenu", true); }
    void StartGyro() { Restart(IEgyro, gyro()); }
    void StopGyro() { Stop(IEgyro); }

private:
    void OnEnable() override;
    Routine gyro();

    RoutineHandle IEgyro;
};

// Presses a button when the game loses focus, which is how a level pauses itself.
class InvokeFocusLostButton final : public Component {
public:
    bool canInvoke = true;
    Ref<Button> button;

    static void Describe(Schema<InvokeFocusLostButton>& s);

private:
    void OnFocus(bool focused) override;
};

}  // namespace game
