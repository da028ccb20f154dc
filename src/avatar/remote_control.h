#pragma once

// Tables of what a remote control would do on a screen. Scenes may carry them and switch them on and off,
// but no device feeds them.

#include "core/game.h"

namespace game {

enum class RemoteTVButtons { Play, Touch, Menu };
constexpr auto NamesOf(RemoteTVButtons) { return "Play Touch Menu"; }

enum class RemoteTVAction { Down, Up, Press, Non };
constexpr auto NamesOf(RemoteTVAction) { return "Down Up Press Non"; }

// The widget that a remote would stand in for.
class RemoteTarget : public Component {
public:
    Ref<Button> button;
    Ref<PointerEvents> trigger;
    Ref<Image> image;
    Ref<Text> text;

    static void Describe(Schema<RemoteTarget>& s);
};

// The buttons of one screen.
class AppleTVEvents final : public RemoteTarget {
public:
    struct Event {
        RemoteTVButtons EventButton{};
        RemoteTVAction EventAction{};
        bool SelfDisable = false;

        static void Describe(Schema<Event>& s);
    };

    std::vector<Event> Events;

    static void Describe(Schema<AppleTVEvents>& s);
};

// The focus order of one menu.
class AppleTVInerfaceEvent final : public Component {
public:
    enum class Directions { Left, Right, Down, Up };
    friend constexpr auto NamesOf(Directions) { return "Left Right Down Up"; }

    struct SwipeEvent {
        Directions Direction{};
        int SelectObject = 0;
        bool SelectPrev = false;

        static void Describe(Schema<SwipeEvent>& s);
    };

    struct InterfaceObject {
        Ref<Button> button;
        Ref<PointerEvents> trigger;
        RemoteTVButtons EventButton{};
        RemoteTVAction EventAction{};
        Ref<Animator> Selector;
        std::vector<SwipeEvent> SwipeEvents;
        Vec2 Pos{0};
        float Radius = 0;

        static void Describe(Schema<InterfaceObject>& s);

        // Moves the focus here from prev, which is remembered; either may lack a selector.
        InterfaceObject& Acticate(InterfaceObject* prev);
        // Shows neither as focused.
        InterfaceObject& Deacticate(InterfaceObject* prev);
        InterfaceObject* GetPrev() const { return Prev; }

    private:
        // Another entry of the same list, which keeps its size once loaded; not copied with the list.
        InterfaceObject* Prev = nullptr;
    };

    std::vector<InterfaceObject> InterfaceObjects;

    static void Describe(Schema<AppleTVInerfaceEvent>& s);
};

}  // namespace game
