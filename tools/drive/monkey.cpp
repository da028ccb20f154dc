/*
 * Throws random input at one scene until the game clock reaches a limit, then has the bot play
 * that scene and fails if it cannot get out. Between deeds the loop checks that the scene under
 * test is still the active one, and opens it again if not. The choices all draw on one stream
 * seeded from the options, so adding or reordering draws changes what a seed plays.
 */
#include <ostream>

#include "drive/bot/bot.h"
#include "drive/play.h"
#include "engine/scene/scene_loader.h"
#include "hand/failure.h"

namespace drive {
namespace {

// Not the back-quote: the test panel is allowed to break the game.
constexpr std::array kKeys = {Key::Escape, Key::Space, Key::E, Key::A, Key::Left, Key::Right};
constexpr float kLongestPause = 0.6f;

class Monkey {
public:
    explicit Monkey(Session& session)
        : session_(session), hand_(session.GetHand()), random_(session.GetOptions().seed) {}

    void DoSomething() {
        using Deed = void (Monkey::*)();
        // Repetition sets the odds: two in ten for a deed listed twice, one in ten for PressKey
        // and LookAway.
        static constexpr std::array<Deed, 10> kDeeds = {
            &Monkey::Touch,         &Monkey::Touch,    &Monkey::Drag, &Monkey::Drag, &Monkey::TapSomeWidget,
            &Monkey::TapSomeWidget, &Monkey::PressKey, &Monkey::Idle, &Monkey::Idle, &Monkey::LookAway};
        (this->*Pick(kDeeds))();
    }

private:
    template <class List>
    auto Pick(const List& list) -> typename List::value_type {
        // Range has to leave out its upper bound, as ten deeds need 0 to 9. The list must not be
        // empty.
        return list[random_.Range(0, static_cast<int>(list.size()))];
    }
    // Braces fix the order of the draws, x before y; the arguments of a plain call have no set
    // order.
    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Screen::Size(); }
    Finger SomeFinger() { return random_.Range(0, 4) == 0 ? Finger::Second : Finger::First; }

    // A finger put down here stays down through later deeds, which gives Drag something to move.
    void Touch() {
        const Finger finger = SomeFinger();
        hand_.IsDown(finger) ? hand_.Up(finger) : hand_.Down(Anywhere(), finger);
    }
    void Drag() {
        const Finger finger = SomeFinger();
        if (hand_.IsDown(finger)) hand_.Move(Anywhere(), 0, finger);
    }
    void TapSomeWidget() {
        const auto handlers = Object::FindComponents<PointerHandler>();
        if (handlers.empty()) return;
        const auto centre = ScreenCentre(Pick(handlers)->Self());
        if (hand_.IsDown(Finger::Second)) hand_.Up(Finger::Second);
        if (centre) hand_.Tap(*centre);
    }
    void PressKey() { hand_.Press(Pick(kKeys)); }
    void Idle() { session_.Wait(random_.Range(0.0f, kLongestPause)); }
    void LookAway() {
        session_.GetEngine().SetFocus(false);
        Idle();
        session_.GetEngine().SetFocus(true);
    }

    Session& session_;
    Hand& hand_;
    RandomStream random_;
};

}  // namespace

void PlayLikeAMonkey(Session& session, float seconds, std::ostream& out) {
    session.Start();
    const SceneLoader::Scene scene = Shared<SceneLoader>().Active();
    Monkey monkey(session);
    int returns = 0;
    while (Time::UnscaledNow() < seconds) {
        monkey.DoSomething();
        // Passes time even when the deed did nothing, such as a drag with no finger down.
        session.Frames();
        if (Scenes::ActiveName() == scene.name && !session.HasQuit()) continue;
        // It has found a way out, which is no fault; but this is the scene under test.
        Device::Get().quitRequested = false;
        Shared<SceneLoader>().Open(scene);
        ++returns;
    }
    // Touch may have left fingers down, and the bot starts without them.
    session.GetHand().LiftAll();

    const Outcome outcome = PlayScene(session);
    out << format("{}\tleft {} times\t{}", scene.name, returns, outcome.next ? "done" : "stuck") << std::endl;
    if (!outcome.next) throw Failure("after the monkey, the bot is stuck in {}", outcome.name);
}

}  // namespace drive
