// Decorations that change by themselves over time.

#include "core/easing.h"
#include "interface/map/map_level_button.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Cycles a flare through styles.
class FlareAnimate final : public Component {
public:
    Ref<Flare> LF;
    std::vector<Asset<FlareStyle>> Flares;
    float deltaTime = 0.1f;
    // The style to show next, and so also the one to start with. The cycle moves it on.
    int num = 0;

    static void Describe(Schema<FlareAnimate>& s) {
        s.Field("LF", &FlareAnimate::LF).Required();
        s.Field("Flares", &FlareAnimate::Flares);
        s.Field("deltaTime", &FlareAnimate::deltaTime);
        s.Field("num", &FlareAnimate::num);
    }

private:
    void OnFirstFrame() override { Start(Cycle()); }

    Routine Cycle() {
        // The test is repeated after each wait, so a lost flare or a start outside the list ends
        // the cycle. It also keeps an empty list from reaching the division by its size. With
        // three styles and num at 1 the order is 1, 2, 0, 1.
        while (LF && InRange(Flares, num)) {
            LF->style = Flares[num];
            num = (num + 1) % static_cast<int>(Flares.size());
            co_await Seconds(deltaTime);
        }
    }
};

// Puts a flare out as the map starts a level.
class FlareFade final : public Component {
public:
    Ref<Flare> lensFlare;

    static void Describe(Schema<FlareFade>& s) {
        s.Field("lensFlare", &FlareFade::lensFlare).Required();
        s.Shorthand("lensFlare");
    }

private:
    static constexpr float kSpeed = 10;
    static constexpr float kOut = 0.01f;

    void OnEnable() override {
        Listen(MapLevelButton::LoadLVLEvent, [this] { Start(Fade()); });
    }

    Routine Fade() {
        while (lensFlare && lensFlare->brightness > kOut) {
            // The fade is linear, not an ease: a brightness of 1 is gone in about 0.1 s and one of
            // 2 in about 0.2 s. The floor of zero stops a long frame from making it negative.
            lensFlare->brightness = std::max(lensFlare->brightness - kSpeed * Time::Delta(), 0.0f);
            co_await FrameEnd();
        }
    }
};

// Now and then wakes one of its animators, which must put itself back to sleep.
class Random_Glow final : public Component {
public:
    std::vector<Ref<Animator>> Animators_;
    float MinDelay = 0.1f, MaxDelay = 1;

    static void Describe(Schema<Random_Glow>& s) {
        s.Field("Animators_", &Random_Glow::Animators_);
        s.Field("MinDelay", &Random_Glow::MinDelay);
        s.Field("MaxDelay", &Random_Glow::MaxDelay);
        s.Shorthand("Animators_");
    }

private:
    void OnFirstFrame() override { Start(Twinkle()); }

    Routine Twinkle() {
        for (;;) {
            // An empty list or a destroyed animator makes this turn pass without a glow. The delay
            // does not wait for the glow to finish, so several may be awake together.
            EnableIfPresent(RandomItem(Animators_));
            co_await Seconds(Random::Range(MinDelay, MaxDelay));
        }
    }
};

// Fades its children in and out, one at a time and at random.
class RandomActivateChilds final : public Component {
public:
    float Speed = 1;
    float Delay = 1;      // the longest gap
    float Delay2 = 0.1f;  // the longest stay

    static void Describe(Schema<RandomActivateChilds>& s) {
        s.Field("Speed", &RandomActivateChilds::Speed);
        s.Field("Delay", &RandomActivateChilds::Delay);
        s.Field("Delay2", &RandomActivateChilds::Delay2);
    }

private:
    // A fade is over when alpha alone is within 0.05 of its goal. What is left after fading out
    // vanishes as PutOut switches the object off.
    static constexpr Ends kFadeEnds = Ends::Within(0.05f).OnAlpha();

    // The colour has to be kept apart from the renderer, since the fades keep changing the one the
    // renderer holds.
    struct Lamp {
        Ref<Renderer> look;
        Color color;  // as it was found
    };

    void OnFirstFrame() override {
        for (const Object* child : Self().Children()) {
            if (Renderer* look = child->Get<Renderer>()) lamps.push_back({look, look->color});
        }
        // TakeTurns draws from the list at once, so it must not start on an empty one. Children
        // without a renderer are not in it.
        if (!lamps.empty()) Start(TakeTurns());
    }

    // Each next lamp is chosen as the last one goes out, before the rest between them.
    Routine TakeTurns() {
        Lamp lamp = Random::Pick(lamps);
        co_await PutOut(lamps.front());
        for (;;) {
            co_await Light(lamp);
            co_await Seconds(Random::Range(0.0f, Delay2));
            co_await PutOut(lamp);
            lamp = Random::Pick(lamps);
            co_await Seconds(Random::Range(0.0f, Delay));
        }
    }

    // The lamp is taken by value, so the routine holds its own copy for as long as the fade lasts.
    Routine Light(Lamp lamp) const {
        if (!lamp.look) co_return;
        // Made transparent before it is switched on, or it could appear for a moment at the
        // strength it last had.
        lamp.look->color = lamp.color.WithAlpha(0);
        lamp.look->Self().SetActive(true);
        co_await TintTo(lamp.look, lamp.color, Speed, kFadeEnds);
    }

    Routine PutOut(Lamp lamp) const {
        co_await TintTo(lamp.look, lamp.color.WithAlpha(0), Speed, kFadeEnds);
        // The renderer may have been destroyed while it faded.
        if (lamp.look) lamp.look->Self().SetActive(false);
    }

    std::vector<Lamp> lamps;
};

// Its children are regular modules for a second, then out of reach for a second.
class HideWithOutline final : public Component {
    static constexpr int kHiddenModuleLayer = 22;
    static constexpr float kPhaseSeconds = 1;

    void OnFirstFrame() override { Start(Phase()); }

    Routine Phase() {
        for (bool solid = true;; solid = !solid) {
            // The children are listed anew at each change, so one added later joins in at the
            // next. They stay active throughout; the layer is all that changes.
            for (Object* child : Self().Children())
                child->SetLayer(solid ? Layers::kRegular : kHiddenModuleLayer);
            co_await Seconds(kPhaseSeconds);
        }
    }
};

// Types a text out.
class TextTyping final : public Component {
public:
    Ref<WorldText> textMesh;
    std::string TextToType;
    float TypeDelay = 0.1f;
    int Countsymb = 1;  // characters a step

    static void Describe(Schema<TextTyping>& s) {
        s.Field("textMesh", &TextTyping::textMesh).Required();
        s.Field("TextToType", &TextTyping::TextToType);
        s.Field("TypeDelay", &TextTyping::TypeDelay);
        s.Field("Countsymb", &TextTyping::Countsymb);
    }

private:
    void OnFirstFrame() override {
        // With nothing to type, the text already on display is left alone. Type would begin by
        // blanking it.
        if (!TextToType.empty()) Start(Type());
    }

    Routine Type() {
        // A step of at least 1 keeps the loop moving when Countsymb is zero or negative. "Hello"
        // at two characters a step shows nothing, "He", "Hell" and then all of it, as 6 is past
        // the end; that takes three delays, or 0.3 s by default.
        for (size_t shown = 0; textMesh; shown += std::max(Countsymb, 1)) {
            textMesh->text = FirstCharacters(TextToType, shown);
            // Tested after the text is set, so that the last step is shown in full before the
            // routine ends.
            if (shown >= CharacterCount(TextToType)) co_return;
            co_await Seconds(TypeDelay);
        }
    }
};

const Registered<FlareAnimate, FlareFade, Random_Glow, RandomActivateChilds, HideWithOutline, TextTyping>
    types;

}  // namespace
}  // namespace game
