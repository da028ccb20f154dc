/*
 * Reduces what the canvases draw to rectangles on the screen and reports those that collide.
 * LayoutFaults puts the canvases in drawing order and passes them to one Survey, which walks each
 * tree, carries opacity and masks downwards and records an Ink for every graphic that counts. The
 * inks that no curtain covers are then held against the form's modules, the screen's edge and each
 * other. The order matters throughout: it decides what a curtain hides and which of two inks is
 * named as lying over the other.
 */
#include "drive/layout.h"

#include <set>

#include "engine/base/roster.h"
#include "engine/engine.h"
#include "form/center_form.h"
#include "story/tutorials/notice.h"

namespace drive {

using namespace engine;

namespace {

// In logical pixels: rectangles that meet by no more than this still keep apart.
constexpr float kSlack = 2;
// Ink fainter than this is not seen, and a screen-wide picture at least this opaque hides what is under it.
constexpr float kFaintest = 0.05f;
constexpr float kCurtain = 0.5f;
// A gesture acted out for the player is a finger, with the strokes drawn beside it.
constexpr std::string_view kFinger = "icons/finger";
// Rings close on a control that a lesson points at, or spread from the pad and fade.
constexpr std::string_view kRing = "ui/ring_thin";
// A letter's height about its baseline, in ems.
constexpr float kAscent = 0.83f, kDescent = 0.17f;

// The object is what draws, and gives a fault its name; the element is the larger unit it belongs
// to, and decides what it is compared with.
struct Ink {
    const Object* object;
    const Object* element;
    Rect area;  // on the screen
};

Rect Inflated(Rect rect, Vec2 by) { return {rect.min - by, rect.max + by}; }

// With a slack of 2, a rectangle ending at 100 keeps apart from one starting at 98 but overlaps
// one starting at 97.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

// Rectangles that do not meet give a result whose min lies past its max. IsEmpty recognises it,
// and further intersections cannot make it whole again.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

Rect ScreenRect(const Canvas& canvas, const Object& object, const Rect& local) {
    Rect screen{Vec2(INFINITY), Vec2(-INFINITY)};
    // All four corners are needed because the object may be rotated: two opposite corners of a
    // square turned by 45 degrees lie on one upright or level line. Starting from an inside-out
    // rectangle lets the first corner set both ends.
    for (const Vec2& corner :
         {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = canvas.WorldToScreen(object.ToWorld(Flat(corner)));
        screen = {glm::min(screen.min, point), glm::max(screen.max, point)};
    }
    return screen;
}

// A text's letters, not its box, in the widget's own space.
std::optional<Rect> InkOf(const Graphic& graphic) {
    const auto* text = dynamic_cast<const Text*>(&graphic);
    const Rect box = graphic.GetWidget().Area();
    if (!text) return box;
    // Stays empty for a text without glyphs, and Add then drops it.
    std::optional<Rect> letters;
    for (const PlacedGlyph& placed : text->Arranged().Glyphs()) {
        // The pen stands on the baseline. At size 20 a letter reaches from 3.4 below it to 16.6
        // above.
        const Vec2 pen = box.min + placed.pen;
        const Rect glyph{pen - Vec2(0, kDescent * placed.size),
                         pen + Vec2(placed.glyph.advance * placed.size, kAscent * placed.size)};
        letters =
            letters ? Rect{glm::min(letters->min, glyph.min), glm::max(letters->max, glyph.max)} : glyph;
    }
    return letters;
}

// Depth is how many levels of children to search: 0 looks at the object alone.
bool IsFinger(const Object& object, int depth) {
    const auto* image = object.Get<Image>();
    if (image && image->picture.Name() == kFinger) return true;
    for (int i = 0; depth > 0 && i < object.ChildCount(); ++i) {
        if (IsFinger(*object.Child(i), depth - 1)) return true;
    }
    return false;
}

// A finger, a ring, or a picture beside a finger.
bool IsPointer(const Graphic& graphic) {
    // Searching the parent to a depth of 1 covers the parent and all the siblings. Only an image
    // can be a pointer, so words beside a finger still count.
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Object& object = graphic.Self();
    return image && (image->picture.Name() == kRing || IsFinger(object, 0) ||
                     (object.Parent() && IsFinger(*object.Parent(), 1)));
}

// Collects inks from the bottom of the screen to the top, so canvases must be taken in that order.
// The curtain is kept as an index: inks before it lie underneath and are left out of Shown.
class Survey {
public:
    void Take(const Canvas& canvas) { Walk(canvas, canvas.Self(), nullptr, 1, kUnclipped); }

    std::vector<Ink> Shown() const { return {inks_.begin() + std::ptrdiff_t(curtain_), inks_.end()}; }
    bool Curtained() const { return curtain_ > 0; }

private:
    static constexpr Rect kUnclipped{Vec2(-INFINITY), Vec2(INFINITY)};

    // The canvas's own pictures, and each of its children, are elements.
    void Walk(const Canvas& canvas, const Object& object, const Object* element, float alpha, Rect clip) {
        // Null only at the canvas itself, whose own graphics then form an element under its name.
        // From its children down, the element is passed on unchanged.
        const Object* own = element ? element : &object;
        if (const Widget* widget = object.Get<Widget>()) {
            // A notice fades in and out by itself, and is in the way all the while it is up.
            alpha = object.Get<game::Notice>() ? 1 : alpha * Clamp01(widget->opacity);
            // Opacity multiplies on the way down, so nothing below an invisible widget can be seen
            // and the whole branch is skipped.
            if (alpha <= 0) return;
            // The mask clips the widget's own graphics as well as its children, and nested masks
            // narrow the same rectangle further.
            if (widget->mask) clip = Intersection(clip, ScreenRect(canvas, object, widget->Area()));
            for (const auto& component : object.Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic && graphic->IsRunning())
                    Add(canvas, *graphic, own, alpha * graphic->color.a, clip);
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            const Object& child = *object.Child(i);
            // A canvas inside another is left out here because LayoutFaults takes it from the
            // roster in its own place in the order.
            if (child.IsActive() && !child.Get<Canvas>())
                Walk(canvas, child, element ? element : &child, alpha, clip);
        }
    }

    void Add(const Canvas& canvas, const Graphic& graphic, const Object* element, float alpha, Rect clip) {
        const std::optional<Rect> local = InkOf(graphic);
        // Alpha is the product of every opacity above and the colour's own: 0.5 * 0.5 * 0.1 is
        // 0.025, too faint to count.
        if (graphic.additive || alpha < kFaintest || !local || IsPointer(graphic)) return;
        const Object& object = graphic.Self();
        const Vec3 scale = object.WorldScale();
        // A rotated widget squashed to a line draws nothing, yet the rectangle around that line
        // would not be empty.
        if (scale.x == 0 || scale.y == 0) return;
        const Rect whole = ScreenRect(canvas, object, *local);
        const Rect area = Intersection(whole, clip);
        if (IsEmpty(area)) return;
        // A picture that falls short of the full span by no more than the slack still spans the
        // screen.
        const Vec2 screen = Screen::Size() - kSlack;
        const bool wide = area.Size().x >= screen.x, tall = area.Size().y >= screen.y;
        if (wide && tall) {
            // Everything recorded so far lies under this picture. After 7 inks the index becomes
            // 7, and Shown begins with the eighth; a later curtain moves it on.
            if (alpha >= kCurtain) curtain_ = inks_.size();
            return;
        }
        // Only a picture can be a band. A text as wide as the screen is still checked.
        if (!dynamic_cast<const Text*>(&graphic) && (wide || tall)) return;
        inks_.push_back({&object, element, area});
    }

    std::vector<Ink> inks_;
    size_t curtain_ = 0;
};

// Each module of each form, as it stands.
std::vector<Rect> Modules() {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<Rect> modules;
    for (game::CenterForm* form : Object::FindComponents<game::CenterForm>()) {
        for (const Collider* collider : form->Self().GetAllInChildren<Collider>()) {
            // Triggers and colliders that are off have no solid shape for the interface to cover.
            if (!collider->IsRunning() || collider->IsTrigger()) continue;
            const Bounds bounds = collider->WorldBounds();
            const Vec2 a(camera->WorldToScreen(bounds.min)), b(camera->WorldToScreen(bounds.max));
            // The projection need not keep the corners in order, so least and greatest are sorted
            // out again on the screen.
            modules.push_back({glm::min(a, b), glm::max(a, b)});
        }
    }
    return modules;
}

// Ink may pass the edge by the slack: a left side at -1.5 is whole, one at -3 is cut. The area is
// already clipped, so what a mask hides does not count.
bool IsCut(const Rect& area) {
    const Rect screen = Inflated({Vec2(0), Screen::Size()}, Vec2(kSlack));
    return area.min.x < screen.min.x || area.min.y < screen.min.y || area.max.x > screen.max.x ||
           area.max.y > screen.max.y;
}

}  // namespace

// The widget must stand under a canvas, as the result of the search is used without a test.
Rect ScreenArea(const Widget& widget) {
    return ScreenRect(*widget.Self().GetInParents<Canvas>(), widget.Self(), widget.Area());
}

std::vector<std::string> LayoutFaults() {
    std::vector<const Canvas*> canvases;
    Shared<Roster<Canvas>>().ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    // Survey relies on this order, lowest canvas first.
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return a->IsBelow(*b); });
    Survey survey;
    for (const Canvas* canvas : canvases) survey.Take(*canvas);

    const std::vector<Ink> inks = survey.Shown();
    const std::vector<Rect> modules = survey.Curtained() ? std::vector<Rect>{} : Modules();
    std::vector<std::string> faults;
    // Keeps one fault for each pair, however many of their inks meet. A null second marks the form
    // and a null first the edge, so an element can have one fault of each kind besides those with
    // other elements.
    std::set<std::pair<const Object*, const Object*>> told;
    const auto tell = [&](const Object* a, const Object* b, std::string fault) {
        if (told.insert({a, b}).second) faults.push_back(std::move(fault));
    };
    for (size_t i = 0; i < inks.size(); ++i) {
        const Ink& ink = inks[i];
        for (const Rect& module : modules) {
            if (Overlap(ink.area, module))
                tell(ink.element, nullptr, format("{} over the form", ink.object->Path()));
        }
        if (IsCut(ink.area)) tell(nullptr, ink.element, format("{} cut by the edge", ink.object->Path()));
        // Comparing only with earlier inks meets each pair once, and makes the current ink the
        // upper one.
        for (size_t j = 0; j < i; ++j) {
            const Ink& other = inks[j];
            if (other.element == ink.element || !Overlap(ink.area, other.area)) continue;
            // Ordering the pointers gives two elements the same key whichever of them is on top.
            tell(std::min(ink.element, other.element), std::max(ink.element, other.element),
                 format("{} over {}", ink.object->Path(), other.object->Path()));
        }
    }
    return faults;
}

}  // namespace drive
