/*
 * Describes the fields and hooks of the remote control and television components to their schemas,
 * and moves the focus highlight between the entries of an interface. Most of the classes carry
 * settings and references that Describe lists under the members' own names. The working part is
 * the pair Acticate and Deacticate, which drive the selectors of an entry and of the one before it
 * through a single animation flag, and which both accept a missing entry or selector.
 */
#include "avatar/remote_control.h"

namespace game {
namespace {

class AppleTVEventsSetDisable final : public Component {
public:
    Ref<AppleTVEvents> appleTVEvents;

    static void Describe(Schema<AppleTVEventsSetDisable>& s) {
        // The two hooks below use this reference without a check, so it has to stay required.
        s.Field("appleTVEvents", &AppleTVEventsSetDisable::appleTVEvents).Required();
        s.Hook("DisableAppleTVEvents",
               [](AppleTVEventsSetDisable& self) { self.appleTVEvents->SetEnabled(false); });
        s.Hook("EnableAppleTVEvents",
               [](AppleTVEventsSetDisable& self) { self.appleTVEvents->SetEnabled(true); });
    }
};

// The swipes of one screen.
class AppleTVSticEvent final : public RemoteTarget {
public:
    enum class Swipes { LefrtSwipe, RightSwipe, TopSwipe, DownSwipe };
    // The names follow the enumerators in order and in spelling, so a change to the enumeration
    // has to be made here as well.
    friend constexpr auto NamesOf(Swipes) { return "LefrtSwipe RightSwipe TopSwipe DownSwipe"; }

    struct Event {
        Swipes EventButton{};
        RemoteTVAction EventAction{}, ReleaseEventAction{};

        static void Describe(Schema<Event>& s) {
            s.Field("EventButton", &Event::EventButton);
            s.Field("EventAction", &Event::EventAction);
            s.Field("ReleaseEventAction", &Event::ReleaseEventAction);
        }
    };

    float DeadLimit = 0;
    bool allowExitToHome = false;
    std::vector<Event> Events;

    static void Describe(Schema<AppleTVSticEvent>& s) {
        // Brings in the four fields that RemoteTarget describes, so only the additions are listed
        // here.
        s.Inherit<RemoteTarget>();
        s.Field("DeadLimit", &AppleTVSticEvent::DeadLimit);
        s.Field("allowExitToHome", &AppleTVSticEvent::allowExitToHome);
        s.Field("Events", &AppleTVSticEvent::Events);
    }
};

// How a screen would differ on a television.

class ActiveIfGamePadConnected final : public Component {
public:
    Ref<Object> GamePadContainer;

    static void Describe(Schema<ActiveIfGamePadConnected>& s) {
        s.Field("GamePadContainer", &ActiveIfGamePadConnected::GamePadContainer);
    }
};

class SetColorOnAppleTV final : public Component {
public:
    Ref<Text> text;
    Color color;

    static void Describe(Schema<SetColorOnAppleTV>& s) {
        s.Field("text", &SetColorOnAppleTV::text);
        s.Field("color", &SetColorOnAppleTV::color);
    }
};

class SetTransformForAppleTV final : public Component {
public:
    Ref<Widget> rectTransform;
    Vec2 anchoredPosition{0}, anchorMax{0}, anchorMin{0};

    static void Describe(Schema<SetTransformForAppleTV>& s) {
        s.Field("rectTransform", &SetTransformForAppleTV::rectTransform);
        s.Field("anchoredPosition", &SetTransformForAppleTV::anchoredPosition);
        s.Field("anchorMax", &SetTransformForAppleTV::anchorMax);
        s.Field("anchorMin", &SetTransformForAppleTV::anchorMin);
    }
};

class RectTransformMoweStick final : public Component {
public:
    Ref<Widget> rectTransform;

    static void Describe(Schema<RectTransformMoweStick>& s) {
        s.Field("rectTransform", &RectTransformMoweStick::rectTransform);
    }
};

class SelfDisableOnAppleTV final : public Component {};
class SkipSceneForAppleTV final : public Component {};

const Registered<AppleTVEvents, AppleTVEventsSetDisable, AppleTVInerfaceEvent, AppleTVSticEvent,
                 ActiveIfGamePadConnected, SetColorOnAppleTV, SetTransformForAppleTV, RectTransformMoweStick,
                 SelfDisableOnAppleTV, SkipSceneForAppleTV>
    types;

}  // namespace

// These fields are shared by the components that inherit this schema. A field added here appears
// in each of them, while InterfaceObject describes its own button and trigger separately.
void RemoteTarget::Describe(Schema<RemoteTarget>& s) {
    s.Field("button", &RemoteTarget::button);
    s.Field("trigger", &RemoteTarget::trigger);
    s.Field("image", &RemoteTarget::image);
    s.Field("text", &RemoteTarget::text);
}

void AppleTVEvents::Event::Describe(Schema<Event>& s) {
    s.Field("EventButton", &Event::EventButton);
    s.Field("EventAction", &Event::EventAction);
    s.Field("SelfDisable", &Event::SelfDisable);
}

void AppleTVEvents::Describe(Schema<AppleTVEvents>& s) {
    s.Inherit<RemoteTarget>();
    s.Field("Events", &AppleTVEvents::Events);
}

void AppleTVInerfaceEvent::SwipeEvent::Describe(Schema<SwipeEvent>& s) {
    s.Field("Direction", &SwipeEvent::Direction);
    s.Field("SelectObject", &SwipeEvent::SelectObject);
    s.Field("SelectPrev", &SwipeEvent::SelectPrev);
}

void AppleTVInerfaceEvent::InterfaceObject::Describe(Schema<InterfaceObject>& s) {
    s.Field("button", &InterfaceObject::button);
    s.Field("trigger", &InterfaceObject::trigger);
    s.Field("EventButton", &InterfaceObject::EventButton);
    s.Field("EventAction", &InterfaceObject::EventAction);
    s.Field("Selector", &InterfaceObject::Selector);
    s.Field("SwipeEvents", &InterfaceObject::SwipeEvents);
    s.Field("Pos", &InterfaceObject::Pos);
    s.Field("Radius", &InterfaceObject::Radius);
}

namespace {

// The flag runs opposite to focus: true lets the highlight end, false keeps it shown.
constexpr const char* kSelectorEnded = "End";

// A null entry, such as the previous one at the first selection, or an entry without a selector is
// passed over. The selector is enabled even when focus is being lost, so that it can take the
// flag.
void ShowFocus(AppleTVInerfaceEvent::InterfaceObject* entry, bool focused) {
    if (!entry || !entry->Selector) return;
    entry->Selector->SetEnabled(true);
    entry->Selector->SetBool(kSelectorEnded, !focused);
}

}  // namespace

AppleTVInerfaceEvent::InterfaceObject& AppleTVInerfaceEvent::InterfaceObject::Acticate(
    InterfaceObject* prev) {
    Prev = prev;
    // The old entry is switched off before the new one is switched on. If both are the same entry,
    // its flag goes to true and then to false, so it ends up focused; the other order would leave
    // it unfocused.
    ShowFocus(prev, false);
    ShowFocus(this, true);
    return *this;
}

// Ends the highlight on both entries, whichever of them had it. Unlike ShowFocus it does not
// enable a selector, so one that was disabled stays that way, and Prev keeps its value. The entry
// itself is returned, as in Acticate, so that calls can be chained.
AppleTVInerfaceEvent::InterfaceObject& AppleTVInerfaceEvent::InterfaceObject::Deacticate(
    InterfaceObject* prev) {
    for (InterfaceObject* entry : {prev, this}) {
        if (entry && entry->Selector) entry->Selector->SetBool(kSelectorEnded, true);
    }
    return *this;
}

void AppleTVInerfaceEvent::Describe(Schema<AppleTVInerfaceEvent>& s) {
    s.Field("InterfaceObjects", &AppleTVInerfaceEvent::InterfaceObjects);
}

}  // namespace game
