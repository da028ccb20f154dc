// Ribbons that face the camera: a line through given points, and the trail an object leaves. Widths
// are in world units and ignore the object's scale.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/renderers/renderer.h"

namespace engine {

class Pen;

class Ribbon : public Renderer {
public:
    float width = 0.04f;
    float taper = 1;           // multiplies the width at the end
    Color startTint = kWhite;  // multiplies the colour at the start
    Color endTint = kWhite;    // and at the end
    float core = 0;            // share of the width that burns white
    float glow = 0;            // how far light spreads to either side, in widths

    static void Describe(Schema<Ribbon>& s);

protected:
    // `along` is 0 at the start and 1 at the end.
    void AddPoint(Pen& pen, const Camera& camera, Vec2 onScreen, float along) const;
    void Ink(Pen& pen, DrawList& list, const Camera& camera) const;
};

class Line final : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;
    bool loop = false;

    static void Describe(Schema<Line>& s);

    // Makes it a single segment.
    void SetEnds(Vec3 from, Vec3 to) { points.assign({from, to}); }

    void Draw(DrawList& list, const Camera* camera) override;
};

class Trail final : public Ribbon {
public:
    float time = 0.4f;  // how long a point lasts, in game seconds; 0 erases the trail

    Trail();
    static void Describe(Schema<Trail>& s);

    // Also forgets where its body has bent so far, so that a jump leaves no streak.
    void Clear() {
        marks_.clear();
        followed_.reset();
    }
    // A resting trail gathers and draws nothing, until it is woken or next enabled.
    void Rest(bool resting) { resting_ = resting; }

    void Draw(DrawList& list, const Camera* camera) override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void AddMark(Vec3 position);
    void FollowBends(Vec3 here);

    std::vector<Mark> marks_;         // oldest first
    std::optional<double> followed_;  // the moment of its carrier's flight that the marks reach
    bool resting_ = false;
};

}  // namespace engine
