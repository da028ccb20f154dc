/*
 * Turns the size of the camera into the look of the zoom interface. One component compares that
 * size with the size at rest on each frame and shows or hides the panels when the answer changes.
 * The hooks at the end tell the rest of the interface and switch the listed objects off and on,
 * and a win or a loss calls the closing one directly. The marks on the scale are moved separately,
 * from the zoom that MainCamera reports.
 */
#include "interface/level/zoom_panel.h"

#include "core/game_manager.h"
#include "interface/level/anim_num.h"
#include "presentation/camera/main_camera.h"

namespace game {
namespace {

// Frames and shades the view while the camera is zoomed in. A win leaves the shade up for the result.
class ZoomInterface final : public Component {
public:
    Ref<Animator> ZoomPanel, ShadowPanel;
    Ref<ZoomPanelEvents> zoomPanelEvents;

    static void Describe(Schema<ZoomInterface>& s) {
        s.Field("ZoomPanel", &ZoomInterface::ZoomPanel).Required();
        s.Field("ShadowPanel", &ZoomInterface::ShadowPanel).Required();
        s.Field("zoomPanelEvents", &ZoomInterface::zoomPanelEvents).Required();
    }

private:
    // A share of the resting size: a camera that rests at 5 counts as zoomed below 4.5. The margin
    // keeps small changes of size from raising the panels.
    static constexpr float kZoomedBelow = 0.9f;

    void OnEnable() override {
        Listen(GameManager::LoseEvent, &ZoomInterface::DropFrame);
        Listen(GameManager::WinEvent, [this] {
            // From here on OnFrame returns at once, so a camera that moves back out cannot hide
            // the shade again.
            bAllDisabled = true;
            DropFrame();
            ShowPanel(*ShadowPanel);
        });
    }

    void OnFirstFrame() override {
        camera = Camera::Main();
        Measure();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &ZoomInterface::Measure);
    }

    // Another shape of window rests the camera at another size, which it has taken by the time this hears of
    // it.
    void Measure() {
        if (!camera) return;
        const MainCamera* field = camera->Self().Get<MainCamera>();
        const float rest = field ? field->GetStartOrthographicSize() : 0;
        // Without a MainCamera, or with one that gives no positive size, the camera's present size
        // is taken as its size at rest.
        orthographicSize = rest > 0 ? rest : camera->size;
    }

    void OnFrame() override {
        if (bAllDisabled || !camera) return;
        const bool zoomed = camera->size < kZoomedBelow * orthographicSize;
        // The exchange stores the new state and hands back the old one, so the panels are told
        // only when the state changes, not on each frame.
        if (zoomed == std::exchange(bZoom, zoomed)) return;
        for (Animator* panel : {ZoomPanel, ShadowPanel}) zoomed ? ShowPanel(*panel) : HidePanel(*panel);
    }

    // Ends the zoom at once instead of playing the panel's way out, so EndZoom_ is called here. It
    // is called even if no zoom was under way, so listeners to EndZoom must bear one without a
    // StartZoom before it.
    void DropFrame() {
        ZoomPanel->Self().SetActive(false);
        zoomPanelEvents->EndZoom_();
    }

    Ref<Camera> camera;
    float orthographicSize = 0;
    bool bZoom = false;
    bool bAllDisabled = false;
};

// Slides two marks along the zoom panel's scale as the camera closes in.
class ZoomPanelSegment final : public Component {
public:
    struct El {
        Ref<Object> gameObject;
        Vec3 StartPos = kZero;
        Vec3 EndPos = kZero;

        static void Describe(Schema<El>& s) {
            s.Field("gameObject", &El::gameObject).Required();
            s.Field("StartPos", &El::StartPos);
            s.Field("EndPos", &El::EndPos);
        }

        // A zoom of 1 gives StartPos and 0 gives EndPos. With x running from 0 to 100, a zoom of
        // 0.25 puts the mark at 75.
        void Place(float zoom) const {
            if (gameObject) gameObject->SetLocalPosition(StartPos * zoom + EndPos * (1 - zoom));
        }
    };

    El Dash, Point;

    static void Describe(Schema<ZoomPanelSegment>& s) {
        s.Field("Dash", &ZoomPanelSegment::Dash);
        s.Field("Point", &ZoomPanelSegment::Point);
    }

private:
    void OnFirstFrame() override {
        if (const Camera* camera = Camera::Main()) MC = camera->Self().Get<MainCamera>();
    }

    void OnFrame() override {
        if (!MC) return;
        Dash.Place(MC->GetZoom());
        Point.Place(MC->GetZoom());
    }

    Ref<MainCamera> MC;
};

const Registered<ZoomPanelEvents, ZoomInterface, ZoomPanelSegment> types;

}  // namespace

void ZoomPanelEvents::Describe(Schema<ZoomPanelEvents>& s) {
    s.Field("DisableObjects", &ZoomPanelEvents::DisableObjects);
    s.Hook("StartZoom_", &ZoomPanelEvents::StartZoom_);
    s.Hook("EndZoom_", &ZoomPanelEvents::EndZoom_);
}

void ZoomPanelEvents::StartZoom_() {
    StartZoom.Raise();
    for (Object* object : DisableObjects) object->SetActive(false);
}

// Listeners hear of the end before the objects come back. Each listed object is switched on,
// whatever its state was before the zoom.
void ZoomPanelEvents::EndZoom_() {
    EndZoom.Raise();
    for (Object* object : DisableObjects) object->SetActive(true);
}

}  // namespace game
