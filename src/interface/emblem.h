#pragma once

// A character's emblem is two pictures: a body that takes the chapter's hue, and a face that keeps its gold.

#include "core/game.h"

namespace game {

struct Emblem {
    Asset<Picture> body;
    Asset<Picture> face;

    // In data, the character's name: `oracle`.
    static Emblem FromData(const Node& name) {
        const auto picture = [&](const char* suffix) {
            return Asset<Picture>::FromData(name.WithText(format("emblems/{}{}", name.Text(), suffix)));
        };
        return {picture(""), picture("_face")};
    }
};

class EmblemImage final : public Component {
public:
    Ref<Image> Body, Face;

    static void Describe(Schema<EmblemImage>& s) {
        s.Field("Body", &EmblemImage::Body).Required();
        s.Field("Face", &EmblemImage::Face).Required();
    }

    // An empty emblem changes nothing.
    void Show(const Emblem& emblem) {
        if (!emblem.body) return;
        Body->picture = emblem.body;
        Face->picture = emblem.face;
    }
};

}  // namespace game
