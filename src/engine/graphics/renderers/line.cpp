/*
 * Turns points into ribbons: each subclass hands its points in order to a pen through AddPoint,
 * and Ink then strokes them. Line walks a given list, while Trail gathers marks late in the frame
 * and draws from the object back to the oldest of them. Ages never rise along the list of marks,
 * and both the trimming and the drawing rely on that order.
 */
#include "engine/graphics/renderers/line.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/pictures/pen.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"

namespace engine {
namespace {

const Registered<Line, Trail> types;

constexpr float kMarkSpacing = 0.04f;
constexpr std::size_t kMostMarks = 256;

}  // namespace

void Ribbon::Describe(Schema<Ribbon>& s) {
    s.Inherit<Renderer>();
    s.Field("width", &Ribbon::width);
    s.Field("taper", &Ribbon::taper);
    s.Field("startTint", &Ribbon::startTint);
    s.Field("endTint", &Ribbon::endTint);
    s.Field("core", &Ribbon::core);
    s.Field("glow", &Ribbon::glow);
}

void Ribbon::AddPoint(Pen& pen, const Camera& camera, Vec2 onScreen, float along) const {
    // Width and colour change in step: width 0.04 with taper 0 leaves 0.02 units halfway along.
    pen.Add({onScreen, width * glm::mix(1.0f, taper, along) * camera.PixelsPerUnit(),
             Tinted(Lerp(color * startTint, color * endTint, along))});
}

void Ribbon::Ink(Pen& pen, DrawList& list, const Camera& camera) const {
    if (width <= 0 || Tinted(color).a <= 0) return;
    pen.Glow(list, glow * width * camera.PixelsPerUnit());
    pen.Stroke(list, additive);
    if (core > 0) pen.Stroke(list, additive, core, 0.9f);
}

void Line::Describe(Schema<Line>& s) {
    s.Inherit<Ribbon>();
    s.Field("points", &Line::points);
    s.Field("worldSpace", &Line::worldSpace);
    s.Field("loop", &Line::loop);
}

void Line::Draw(DrawList& list, const Camera* camera) {
    // A single point would also make the division below 0 / 0.
    if (points.size() < 2) return;
    const Mat4 toScreen = worldSpace ? camera->WorldToScreenMatrix() : ToScreen(*camera);
    Pen& pen = Pen::Begin();
    for (std::size_t i = 0; i < points.size(); ++i)
        AddPoint(pen, *camera, Vec2(toScreen * Vec4(points[i], 1)), float(i) / float(points.size() - 1));
    if (loop) pen.Close();
    Ink(pen, list, *camera);
}

Trail::Trail() {
    taper = 0;
    endTint.a = 0;
    additive = true;
}

void Trail::Describe(Schema<Trail>& s) {
    s.Inherit<Ribbon>();
    s.Field("time", &Trail::time);
    s.Hook("Clear", &Trail::Clear);
}

void Trail::OnEnable() {
    Ribbon::OnEnable();
    marks_.reserve(kMostMarks);
    // Marks kept from before it was disabled would join the old place to the new one.
    Clear();
    resting_ = false;
}

void Trail::OnLateFrame() {
    // Clearing while at rest makes a woken trail start afresh from where it then is.
    if (time <= 0 || resting_) return Clear();
    for (Mark& mark : marks_) mark.age += Time::Delta();

    // The last mark to have expired stays, so that the tail shortens smoothly instead of by segments.
    const auto alive = std::ranges::find_if(marks_, [&](const Mark& mark) { return mark.age < time; });
    // With time 0.4 and ages 0.6, 0.45, 0.3 and 0.1, only the first goes: Draw needs the 0.45 to
    // find where the tail ends. When all have expired, all go.
    if (alive != marks_.begin()) marks_.erase(marks_.begin(), alive == marks_.end() ? alive : alive - 1);

    const Vec3 here = Self().DrawnPosition();
    // Bends go in before the present position, which is later than they are.
    FollowBends(here);
    if (!marks_.empty() && glm::distance(marks_.back().position, here) < kMarkSpacing) return;
    AddMark(here);
}

void Trail::AddMark(Vec3 position) {
    // Dropping the oldest keeps the list within what OnEnable reserved; a trail with too many
    // marks just ends sooner.
    if (marks_.size() == kMostMarks) marks_.erase(marks_.begin());
    marks_.push_back({position, 0});
}

// A body may bounce between two frames; the trail goes through the point where it did.
void Trail::FollowBends(Vec3 here) {
    const Object* carrier = &Self();
    while (carrier && !carrier->Get<Body>()) carrier = carrier->Parent();
    if (!carrier) return followed_.reset();
    const Body& body = *carrier->Get<Body>();
    // The trail may sit on an object below the body, so bends are shifted by the present offset
    // between the two.
    const Vec3 offset = here - carrier->DrawnPosition();
    for (const Body::Bend& bend : body.Bends()) {
        // Takes bends after the moment last reached, up to the one now drawn, so none is marked
        // twice. Just after Clear there is no such moment, and earlier bends are passed over.
        if (followed_ && bend.when > *followed_ && bend.when <= body.DrawnWhen())
            AddMark(bend.position + offset);
    }
    followed_ = body.DrawnWhen();
}

void Trail::Draw(DrawList& list, const Camera* camera) {
    if (time <= 0 || resting_) return;
    Pen& pen = Pen::Begin();
    Mark newer{Self().DrawnPosition(), 0};
    AddPoint(pen, *camera, camera->WorldToScreen(newer.position), 0);
    for (auto older = marks_.rbegin(); older != marks_.rend(); ++older) {
        Mark mark = *older;
        const bool expired = mark.age > time;
        // Cuts the tail at the age limit: with time 0.4, between marks aged 0.3 and 0.45, it ends
        // two thirds of the way to the older. newer.age is at most time here, so the divisor is
        // above 0.
        if (expired)
            mark = {glm::mix(newer.position, mark.position, (time - newer.age) / (mark.age - newer.age)),
                    time};
        AddPoint(pen, *camera, camera->WorldToScreen(mark.position), mark.age / time);
        if (expired) break;
        newer = mark;
    }
    Ink(pen, list, *camera);
}

}  // namespace engine
