// Offers of a reward for watching a video. The game shows no videos, so an offer only mirrors the daily
// allowance, which nothing spends.

#include "services/some_class.h"

namespace game {
namespace {

class RewardOffer : public Component {
public:
    static void Describe(Schema<RewardOffer>& s) {
        // The hook does nothing, so pressing an offer neither spends the allowance nor grants
        // anything through it.
        s.Hook("ShowRewardedAd", [] {});
    }
};

class ResurrectForWatchingVideos final : public RewardOffer {
public:
    static void Describe(Schema<ResurrectForWatchingVideos>& s) { s.Inherit<RewardOffer>(); }
};

class DayliBonusForWatchingVideos final : public RewardOffer {
public:
    static void Describe(Schema<DayliBonusForWatchingVideos>& s) { s.Inherit<RewardOffer>(); }
};

// Shows how much of the allowance is left, and is off while there is none.
class CountedOffer : public RewardOffer {
public:
    Ref<Text> CountText;
    // Not described here, as the subclasses know it under different names: "button" in one,
    // "DoubleExpButton" in the other. A new subclass must describe it too, because Show uses it
    // unchecked.
    Ref<Button> button;
    Ref<Animator> Container, Hint;

    static void Describe(Schema<CountedOffer>& s) {
        s.Inherit<RewardOffer>();
        s.Field("CountText", &CountedOffer::CountText).Required();
        s.Field("Container", &CountedOffer::Container).Required();
        s.Field("Hint", &CountedOffer::Hint).Required();
    }

protected:
    void OnEnable() override {
        // A refill while the offer is enabled turns it on at once and also sets the hint's "Show",
        // which the opening state below leaves alone.
        Listen(SomeClass::RewardedCounterRestarted, [this] {
            Show(true);
            Hint->SetBool("Show", true);
        });
        // Without a SomeClass there is no count to ask, and the offer counts as available.
        Show(!SomeClass::Instance || SomeClass::Instance->RewardedVideoLeft() > 0);
    }

private:
    void Show(bool available) {
        if (SomeClass::Instance) CountText->text = std::to_string(SomeClass::Instance->RewardedVideoLeft());
        button->interactable = available;
        Container->SetBool("Enable", available);
        Hint->SetBool("Active", available);
    }
};

class ResurrectForWatchingVideos2 final : public CountedOffer {
public:
    static void Describe(Schema<ResurrectForWatchingVideos2>& s) {
        s.Inherit<CountedOffer>();
        s.Field("button", &CountedOffer::button).Required();
    }
};

class DoubleExpForWatchingVideos final : public CountedOffer {
public:
    static void Describe(Schema<DoubleExpForWatchingVideos>& s) {
        s.Inherit<CountedOffer>();
        s.Field("DoubleExpButton", &CountedOffer::button).Required();
    }

private:
    void OnEnable() override {
        // The base has to be called, since it sets up the listener and the opening state; leaving
        // it out would lose both.
        CountedOffer::OnEnable();
        if (SomeClass::Instance) SomeClass::Instance->publicRestartTimer();
    }
};

// Counts down to the next refill of the allowance.
class DeactiveRevardedVideoTimer final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<DeactiveRevardedVideoTimer>& s) {
        s.Field("text", &DeactiveRevardedVideoTimer::text).Required();
    }

private:
    // Restarted on each enabling and stopped on disabling, so a hidden timer does not tick.
    void OnEnable() override { Restart(IE, ShowTimeLeft()); }
    void OnDisable() override { Stop(IE); }

    Routine ShowTimeLeft() {
        while (SomeClass::Instance) {
            // Asking also does the refill: once noon is past, this call resets the allowance and
            // raises RewardedCounterRestarted, so enabled offers update from this loop. A span of
            // 11109 seconds shows as "3:5:9", without leading zeros.
            const std::chrono::hh_mm_ss left(SomeClass::Instance->GetTimeLeftToRestart());
            text->text =
                format("{}:{}:{}", left.hours().count(), left.minutes().count(), left.seconds().count());
            co_await Seconds(1);
        }
    }

    RoutineHandle IE;
};

const Registered<ResurrectForWatchingVideos, DayliBonusForWatchingVideos, ResurrectForWatchingVideos2,
                 DoubleExpForWatchingVideos, DeactiveRevardedVideoTimer>
    types;

}  // namespace
}  // namespace game
