#pragma once

// The hidden test panel, opened by the back-quote key or a shake. Its commands reach a level through these
// events.

#include "core/game.h"

namespace game {

class QuillbernInterface final : public Component {
public:
    static inline Event<> WinEvent;
    static inline Event<> LoseEvent;
    static inline Event<> MusicSwitchedEvent;
    static inline Event<> InterfaceSwitchedEvent;

    static inline Ref<QuillbernInterface> instance;

    Ref<Animator> animator;  // shows the panel while "ON"
    Ref<Text> SwitchSoundsButtonText, SwitchMusicButtonText, SwitchInterfaceButtonText;

    static void Describe(Schema<QuillbernInterface>& s);

    void SwitchSounds();
    void SwitchMusic();
    void SwitchInterface();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void TogglePanel();
    bool WasShaken();
    void ShowLabels();

    Stopwatch sinceShake;
    RoutineHandle IESetMixerVol;
};

}  // namespace game
