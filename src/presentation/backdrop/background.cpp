/*
 * Turns hits, touches and the level's outcome into movement of the backdrop. OnEnable binds the
 * events, and OnFirstFrame sets the resting size, darkens the bottom glow and starts the beat, a
 * routine that follows the music frame by frame. A hit sends out a ring; a BackgroundCircle grows
 * by itself and raises one shared event as it passes the border, which wakes TopDownGlow. The glow
 * fades and the scaling keep handles, so a new one replaces the one under way, while the delayed
 * steps of a win run to their end unheld.
 */
#include "avatar/input_manager.h"
#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "interface/interface_canvas.h"
#include "interface/level/in_center_redy.h"
#include "interface/level/next_level_panel.h"
#include "presentation/backdrop/pulse_sprite.h"
#include "presentation/effects/ripple.h"
#include "presentation/if_present.h"
#include "presentation/sound/level_music.h"

namespace game {
namespace {

// A ring that spreads from the middle, ever more slowly, and is gone once it has left the screen.
class BackgroundCircle final : public Component {
public:
    // Static, so a listener hears whichever ring crosses the border and needs no link to it.
    static inline Event<> CircleTouchBoardsEvent;

private:
    static constexpr Vec3 kFirstGrowth{5, 5, 0};
    static constexpr float kGrowthSeconds = 8;
    // Has to stay below kLastScale, or a ring would be destroyed before it could report the
    // border.
    static constexpr float kBorderScale = 5.7f;
    static constexpr float kLastScale = 7.5f;

    void OnFrame() override {
        Vec3 scale = Self().LocalScale();
        if (scale.x >= kLastScale || scale.y >= kLastScale) return Self().Destroy();
        // The even power keeps growth from turning negative, and its sum over 8 seconds is 5 * 8 /
        // 5 = 8. A ring that starts at scale 0 passes 5.7 after about 1.8 seconds and 7.5 after
        // about 3.4. A much larger kLastScale might never be reached in that time. Z does not
        // grow.
        scale += kFirstGrowth * std::pow((kGrowthSeconds - age) / kGrowthSeconds, 4.0f) * Time::Delta();
        Self().SetLocalScale(scale);
        age += Time::Delta();
        // The exchange runs only beyond the border and returns false just once, so each ring
        // raises the event a single time.
        if (scale.x > kBorderScale && !std::exchange(TouchedBoardsEvent, true))
            CircleTouchBoardsEvent.Raise();
    }

    float age = 0;
    bool TouchedBoardsEvent = false;
};

// The picture behind the field. It beats with the music, sends out a ring at each hit, leans in under a
// finger and gives way to the result at a win. It decides nothing.
class Background final : public Component {
public:
    Ref<Object> Circle;
    Ref<Animator> FinalMenuBackAnim;
    Ref<Object> Tracks;
    Ref<Renderer> Glow;
    Ref<Renderer> DownGlow;
    Ref<Animator> animator;
    Ref<Animator> TopDownGlow;
    std::vector<Ref<Object>> DisableObjectsForPhone;
    bool IgnoreWin = false;
    Ref<AudioSource> PulseAudioSource;
    Curve PulseTime;  // over seconds of music
    std::vector<PulseSprite> PulseSprites;
    Vec3 Zoom{1.1f, 1.1f, 1};
    Vec3 StartZoom{1.05f, 1.05f, 1};
    float ZoomSpeed = 1;

    static void Describe(Schema<Background>& s) {
        s.Field("Circle", &Background::Circle);
        s.Field("FinalMenuBackAnim", &Background::FinalMenuBackAnim);
        s.Field("Tracks", &Background::Tracks);
        s.Field("Glow", &Background::Glow);
        s.Field("DownGlow", &Background::DownGlow);
        s.Field("animator", &Background::animator);
        s.Field("TopDownGlow", &Background::TopDownGlow);
        s.Field("DisableObjectsForPhone", &Background::DisableObjectsForPhone);
        s.Field("IgnoreWin", &Background::IgnoreWin);
        s.Field("PulseAudioSource", &Background::PulseAudioSource);
        s.Field("PulseTime", &Background::PulseTime);
        s.Field("PulseSprites", &Background::PulseSprites);
        s.Field("Zoom", &Background::Zoom);
        s.Field("StartZoom", &Background::StartZoom);
        s.Field("ZoomSpeed", &Background::ZoomSpeed);
        s.Hook("SetCircleGrow", &Background::SetCircleGrow);
        s.Hook("SetCoreCircleGrow", &Background::SetCoreCircleGrow);
    }

    void SetCircleGrow() { SendRing(); }

    void SetCoreCircleGrow() {
        // Null when no Circle is set. A ring without a renderer still spreads, only not in gold.
        const Object* ring = SendRing();
        if (Renderer* look = ring ? ring->Get<Renderer>() : nullptr) look->color = kGold;
    }

private:
    static constexpr Color kGold{1, 0.77f, 0.2f, 1};
    static constexpr float kPhoneAspect = 0.7f;
    static constexpr float kScaleTolerance = 0.001f;

    // The bottom glow stops short of its ends either way.
    static constexpr float kReadyAlpha = 0.5f;
    static constexpr float kReadySpeed = 5;
    static constexpr float kUnreadySpeed = 10;
    static constexpr Ends kGlowDownEnds = Ends::Within(0.01f);

    static constexpr float kSecondRingDelay = 0.2f;
    static constexpr float kTracksStaySeconds = 2;
    // The main glow dims at a win; it does not go out.
    static constexpr float kGlowFadeSpeed = 3;
    static constexpr float kGlowLeftAtWin = 0.1f;

    void OnEnable() override {
        Listen(Vureru::HitRegularEvent, &Background::SetCircleGrow);
        Listen(Vureru::HitStrengthenedEvent, &Background::SetCircleGrow);
        Listen(Vureru::ElectricHitEvent, &Background::SetCircleGrow);
        Listen(Vureru::FireHitEvent, &Background::SetCircleGrow);
        Listen(Vureru::SuperHitEvent, &Background::SetCircleGrow);
        Listen(BackgroundCircle::CircleTouchBoardsEvent, [this] { Wake(TopDownGlow); });

        // Rise and fall share the GlowDown handle, so whichever comes last takes over from the
        // alpha reached so far. The fall is twice as fast as the rise, 10 against 5.
        const auto hideDownGlow = [this] {
            Restart(GlowDown, FadeTo(DownGlow, 0, kUnreadySpeed, kGlowDownEnds));
        };
        Listen(InCenterRedy::InCenterRedyEvent,
               [this] { Restart(GlowDown, FadeTo(DownGlow, kReadyAlpha, kReadySpeed, kGlowDownEnds)); });
        Listen(InterfaceCanvas::InCenterEvent, hideDownGlow);
        Listen(GameManager::LoseEvent, hideDownGlow);

        // A touch leans in from 1.05 to 1.1 by default, and letting go returns to StartZoom, the
        // size set on the first frame.
        Listen(InputManager::InputBeganEvent, [this] { ScaleTo(Zoom); });
        Listen(InputManager::InputEndedEvent, [this] { ScaleTo(StartZoom); });

        Listen(GameManager::WinEvent, &Background::OnWin);
        Listen(InterfaceCanvas::NextLevelEvent, &Background::OnNextLevel);
        Listen(NextLevelPanelEvents::StartHideEvent, [this] {
            if (animator) animator->SetBool("Hide", true);
        });
    }

    void OnFirstFrame() override {
        FitToScreen();
        Self().SetLocalScale(StartZoom);
        if (DownGlow) DownGlow->color.a = 0;
        Start(Pulse());
        // Bound here and not in OnEnable, so that it outlasts a disable and a change of shape in
        // the meantime is not missed.
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &Background::FitToScreen);
    }

    // A 9:16 upright screen has an aspect of 0.5625 and hides these objects; 3:4 gives 0.75 and
    // shows them. Exactly 0.7 shows them too.
    void FitToScreen() { ShowAll(DisableObjectsForPhone, Screen::Aspect() >= kPhoneAspect); }

    // Counts the music's own time, so the beat holds through a dip in pitch.
    Routine Pulse() {
        if (!PulseAudioSource) PulseAudioSource = FindOnLevelMusic<AudioSource>();
        // Must come before the first Show, which paints with the kept colour and would otherwise
        // use a default one.
        for (PulseSprite& sprite : PulseSprites) sprite.Keep();
        // With no audio source the loop ends at once and the sprites keep their look.
        for (float musicTime = 0; PulseAudioSource;) {
            // Unscaled time keeps slow motion out of the count. At a pitch of 0.5, two real
            // seconds add one second of music.
            musicTime += Time::UnscaledDelta() * PulseAudioSource->pitch;
            const float beat = PulseTime.Evaluate(musicTime);
            for (const PulseSprite& sprite : PulseSprites) sprite.Show(beat);
            co_await FrameEnd();
        }
    }

    Object* SendRing() { return Circle ? &EmitRipple(*Circle) : nullptr; }

    // Starts from the scale the object has now, so letting go halfway through a lean turns it
    // round without a jump.
    void ScaleTo(Vec3 scale) {
        Restart(IESetScale, Ease(Ref(Self()), &Object::LocalScale, &Object::SetLocalScale, scale, ZoomSpeed,
                                 Ends::Snap(kScaleTolerance)));
    }

    void OnWin() {
        // Skips the whole reaction to a win, rings and fading included; OnNextLevel does not ask
        // this flag.
        if (IgnoreWin) return;
        Wake(FinalMenuBackAnim);
        Start(SendGoldRing(0));
        Start(SendGoldRing(kSecondRingDelay));
        Start(HideTracks());
        // Heads for 0 but ends within 0.1 of it, which is what leaves the glow dim instead of
        // dark.
        Restart(IEHideMainGlow, FadeTo(Glow, 0, kGlowFadeSpeed, Ends::Within(kGlowLeftAtWin)));
    }

    Routine SendGoldRing(float delay) {
        co_await Seconds(delay);
        SetCoreCircleGrow();
    }

    Routine HideTracks() {
        co_await Seconds(kTracksStaySeconds);
        HideIfPresent(Tracks);
    }

    // Brings back the tracks that HideTracks put away and tells both state machines to move on.
    // Either may be absent.
    void OnNextLevel() {
        ShowIfPresent(Tracks);
        EnableIfPresent(animator);
        for (Animator* machine : {FinalMenuBackAnim, animator}) {
            if (machine) machine->SetBool("NextLevel", true);
        }
    }

    static void Wake(Animator* machine) {
        if (machine) machine->Self().SetActive(true);
    }

    RoutineHandle GlowDown, IEHideMainGlow, IESetScale;
};

const Registered<Background, BackgroundCircle> types;

}  // namespace
}  // namespace game
