// What Text and WorldText share: a string with <color>, <size> and <b> tags, and its style. Write to
// them freely; the letters are set again only when something has changed.
#pragma once

#include <string>

#include "engine/data/schema.h"
#include "engine/text/spot.h"
#include "engine/text/text_layout.h"

namespace engine {

class DrawList;

class Lettering : public TextStyle {
public:
    std::string text;

    // By the game's name for it. Only "Japanese" and "Korean" differ: in the shapes of Han characters.
    static void SetLanguage(std::string_view language);
    // The characters of a text that no font has.
    static std::string MissingGlyphs(std::string_view markup);

    // On one line, at full size.
    float PreferredWidth() const { return Arranged().NaturalWidth(); }
    // Whether it leaves its box, or cuts a word, even when shrunk.
    bool Overflows() const { return Arranged().Overflows(); }
    const TextLayout& Arranged() const;

protected:
    ~Lettering() = default;

    template <class T>
    static void DescribeLettering(Schema<T>& s) {
        s.Field("text", &T::text);
        s.Field("size", &T::size);
        s.Field("bold", &T::bold);
        s.Field("capitals", &T::capitals);
        s.Field("spacing", &T::spacing);
        s.Field("lineSpacing", &T::lineSpacing);
        s.Field("wrap", &T::wrap);
        s.Field("shrink", &T::shrink);
        s.Property(
            "align", [](T& t) { return Spot{t.align}; }, [](T& t, Spot spot) { t.align = spot.fraction; });
        s.Shorthand("text");
    }

    virtual Rect Box() const = 0;
    // `color` is for untagged letters; `tint` multiplies them all.
    void DrawLetters(DrawList& list, Color color, Color tint, bool additive) const;

private:
    struct Setting {
        TextStyle style;
        Vec2 box{0};
        HanStyle hanStyle{};

        bool operator==(const Setting&) const = default;
    };

    mutable TextLayout layout_;
    mutable std::string arrangedText_;
    mutable Setting arrangedAs_;
};

}  // namespace engine
