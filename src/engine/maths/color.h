/*
 * Holds four plain floats and does its arithmetic through Vec4, so products and blends treat alpha
 * like any other channel.
 */
#pragma once

#include "engine/maths/maths.h"

namespace engine {

// A colour as displayed (no linear light), with straight alpha. Channels are not clamped.
struct Color {
    // The defaults make opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(Color, Color) = default;
    friend Color operator*(Color x, Color y) { return From(x.Channels() * y.Channels()); }
    // Scales alpha too; WithAlpha changes alpha alone.
    friend Color operator*(Color x, float factor) { return From(x.Channels() * factor); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// The vector Lerp clamps `t`, so a blend never overshoots either colour.
inline Color Lerp(Color from, Color to, float t) {
    return Color::From(Lerp(from.Channels(), to.Channels(), t));
}
inline bool Near(Color a, Color b) { return Near(a.Channels(), b.Channels()); }

}  // namespace engine
