/*
 * Draws a set of pictures about one screen point, where the camera sees the object. The set is a
 * style read from a document under flares/, and Draw walks its elements in their listed order,
 * giving each its own size, angle and colour. With no style or no brightness, nothing is drawn.
 */
#include "engine/graphics/renderers/flare.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/files.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {
const Registered<Flare> types;
}

void FlareStyle::Element::Describe(Schema<Element>& s) {
    s.Field("picture", &Element::picture).Required();
    s.Field("size", &Element::size);
    s.Field("angle", &Element::angle);
    s.Field("opacity", &Element::opacity);
    s.Field("whiteness", &Element::whiteness);
}

void FlareStyle::Describe(Schema<FlareStyle>& s) { s.Field("elements", &FlareStyle::elements); }

FlareStyle FlareStyle::Load(const Node& name) {
    return Read<FlareStyle>(Shared<DataFiles>().Document("flares/" + name.Text(), name));
}

Flare::Flare() {
    additive = true;
    sortingLayer = SortingLayer::Flares;
}

void Flare::Describe(Schema<Flare>& s) {
    s.Inherit<Renderer>();
    s.Shorthand("style");
    s.Field("style", &Flare::style).Required();
    s.Field("brightness", &Flare::brightness);
    s.Field("size", &Flare::size);
}

void Flare::Draw(DrawList& list, const Camera* camera) {
    if (!style || brightness <= 0) return;
    const Mat4 toCentre = glm::translate(Mat4(1), camera->WorldToScreen(Self().DrawnPosition()));
    // On a screen 1080 high, size 1 and brightness 0.5 make the unit 54, so an element of size 2
    // is 108 across.
    const float unit = Screen::Size().y / 10 * size * brightness;

    for (const FlareStyle::Element& element : style->elements) {
        // Full whiteness gives a grey as strong as the strongest channel: (1, 0.5, 0.2) at
        // whiteness 0.5 becomes (1, 0.75, 0.6).
        const float burn = std::max({color.r, color.g, color.b});
        Color light = Tinted(Lerp(color, Color{burn, burn, burn, color.a}, element.whiteness));
        // Opacity falls more slowly than size: brightness 0.25 halves it. Above 1 only the size
        // grows.
        light.a *= element.opacity * std::min(std::sqrt(brightness), 1.0f);
        const Vec2 half = element.size * unit / 2.0f;
        list.SetTransform(glm::rotate(toCentre, glm::radians(element.angle), kForward));
        list.Quad(*element.picture, {-half, half}, {light, additive});
    }
}

}  // namespace engine
