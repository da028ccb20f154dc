// A number that changes over time, for code that animates something itself. In data it is written like
// a track with its times in seconds: `{0: 0, 0.1: 1 out, 0.5: 0, loop: true}`.
#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/data/node.h"

namespace engine {

class Curve {
public:
    static Curve FromData(const Node& node);

    explicit operator bool() const { return !points_.empty(); }
    // Outside its keys it holds the nearest one, unless it loops. Zero without keys.
    float Evaluate(float time) const;

private:
    struct Point {
        float time;
        float value;
        Ease ease;
    };

    std::vector<Point> points_;
    bool loop_ = false;
};

}  // namespace engine
