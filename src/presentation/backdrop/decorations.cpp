// Things that pop up in a backdrop. Each has to hide itself again.

#include "form/core.h"
#include "form/modules/rotator_puzzle.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Now and then shows one of its objects, at a random place and size.
class LaughtsBackground final : public Component {
public:
    float MinDelay = 0, MaxDelay = 0;
    float MaxY = 0;  // half the height of an area that has the screen's shape
    float MinScale = 0, MaxScale = 0;
    std::vector<Ref<Object>> Laughs;

    static void Describe(Schema<LaughtsBackground>& s) {
        s.Field("MinDelay", &LaughtsBackground::MinDelay);
        s.Field("MaxDelay", &LaughtsBackground::MaxDelay);
        s.Field("MaxY", &LaughtsBackground::MaxY);
        s.Field("MinScale", &LaughtsBackground::MinScale);
        s.Field("MaxScale", &LaughtsBackground::MaxScale);
        s.Field("Laughs", &LaughtsBackground::Laughs);
    }

private:
    void OnFirstFrame() override { Start(PopUp()); }

    Routine PopUp() {
        for (;;) {
            co_await Seconds(Random::Range(MinDelay, MaxDelay));
            Object* laugh = RandomItem(Laughs);
            if (!laugh || laugh->IsOwnActive()) continue;
            const float maxX = MaxY * Screen::Aspect();
            laugh->SetLocalPosition(Vec3{Random::Range(-maxX, maxX), Random::Range(-MaxY, MaxY), 0});
            laugh->SetLocalScale(Vec3(Random::Range(MinScale, MaxScale)));
            laugh->SetActive(true);
        }
    }
};

// The laughing stops once the puzzle is solved.
class LaughtsContainer final : public Component {
public:
    Ref<Object> Laughts;

    static void Describe(Schema<LaughtsContainer>& s) {
        s.Field("Laughts", &LaughtsContainer::Laughts).Required();
        s.Shorthand("Laughts");
    }

private:
    void OnEnable() override {
        Listen(CheckAnimatorsAfterTriggerSwitch::FormSwitched, [this] { HideIfPresent(Laughts); });
    }
};

// Shows colour fringes at a core hit.
class BackgroundAbberationContainer final : public Component {
public:
    Ref<Object> Abberation, Abberation2, Abberation3;

    static void Describe(Schema<BackgroundAbberationContainer>& s) {
        s.Field("Abberation", &BackgroundAbberationContainer::Abberation).Required();
        s.Field("Abberation2", &BackgroundAbberationContainer::Abberation2);
        s.Field("Abberation3", &BackgroundAbberationContainer::Abberation3);
    }

private:
    void OnEnable() override {
        Listen(Core::CoreHitedEvent, [this] { ShowAll({Abberation, Abberation2, Abberation3}); });
    }
};

const Registered<LaughtsBackground, LaughtsContainer, BackgroundAbberationContainer> types;

}  // namespace
}  // namespace game
