/*
 * Turns an SVG file into a picture that is rasterised on demand. Loading reads the text, walks its
 * XML to refuse numbers, scales and strokes beyond the limits, and takes the size from the root's
 * width and height; a fault in the text ends in a DataError that names the file and line. The walk
 * hands the stretch and stroke width gathered so far from each element down to its children. The
 * rasteriser runs later, through the picture's painter, on text that has passed these checks.
 */
#include "engine/graphics/pictures/vector_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "engine/data/files.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096;
// The rasteriser takes what it reads on trust: a number past a float's range, or a stack of transforms
// that multiplies into one, reaches it as infinity and then as an index into its gradient table. Data
// needs far less than any of these.
constexpr double kLargestNumber = 100'000;
constexpr double kLargestScale = 100;
constexpr double kWidestStroke = kLargestSide;
// Names and references, which hold no number that is drawn.
constexpr std::string_view kUnread[] = {"id", "class", "href", "xlink:href", "xmlns", "xmlns:xlink"};

struct Refusal {
    pugi::xml_node at;
    std::string what;
};

// The numbers in an attribute's value, without the digits of a colour (#1e3000) or a reference (url(#a1)).
std::vector<std::pair<double, std::string_view>> NumbersIn(std::string_view text) {
    std::vector<std::pair<double, std::string_view>> numbers;
    const auto isStart = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '#' || text.substr(i).starts_with("url(")) {
            while (i < text.size() && text[i] != ')' && text[i] != ' ' && text[i] != ';' && text[i] != ',')
                ++i;
        } else if (isStart(text[i]) ||
                   ((text[i] == '-' || text[i] == '+') && i + 1 < text.size() && isStart(text[i + 1]))) {
            char* end = nullptr;
            // strtod needs a terminating null, which a string_view does not promise, hence the
            // copy. It stops where the number does, so path data without spaces still splits:
            // "10-5.5.5" gives 10, -5.5 and .5. A number too large for a double comes out infinite
            // and fails the limit later.
            const std::string rest(text.substr(i, 64));
            const double number = std::strtod(rest.c_str(), &end);
            // A lone dot counts as a start, but strtod converts nothing there; stepping over at
            // least one character keeps the loop moving.
            const size_t length = std::max<size_t>(1, static_cast<size_t>(end - rest.c_str()));
            numbers.emplace_back(number, text.substr(i, length));
            i += length;
        } else {
            ++i;
        }
    }
    return numbers;
}

// How much a transform list can stretch what it applies to, at most: the product of its parts' norms.
double Stretch(std::string_view transform) {
    double stretch = 1;
    for (size_t open; (open = transform.find('(')) != std::string_view::npos;) {
        // An unclosed bracket is taken to run to the end of the text, so the loop still ends.
        const size_t close = std::min(transform.find(')', open), transform.size());
        std::string_view name = transform.substr(0, open);
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(" ,\t\r\n")));
        const auto numbers = NumbersIn(transform.substr(open + 1, close - open - 1));
        double part = 1;
        const auto at = [&](size_t i) { return i < numbers.size() ? std::abs(numbers[i].first) : 0.0; };
        // The larger of the rows' absolute sums, leaving out the translation: matrix(0 3 2 0 0 0)
        // gives max(0 + 2, 3 + 0) = 3. Parts with none of these three names keep the 1.
        if (name.starts_with("matrix")) part = std::max(at(0) + at(2), at(1) + at(3));
        if (name.starts_with("scale")) part = std::max(at(0), numbers.size() > 1 ? at(1) : at(0));
        if (name.starts_with("skew")) part = 1 + std::abs(std::tan(at(0) * std::numbers::pi / 180));
        // A part that shrinks counts as 1 and so makes no room for another: scale(0.1) scale(50)
        // counts as 50, not 5.
        stretch *= std::max(part, 1.0);
        transform.remove_prefix(std::min(transform.size(), close + 1));
    }
    return stretch;
}

// What the rasteriser multiplies a shape by, and the width of its stroke there; both pass down to children.
struct Reach {
    // The stroke starts at 1 because that is SVG's width where none is given.
    double stretch = 1;
    double stroke = 1;
};

// A viewBox smaller than the picture enlarges all of it.
double Enlargement(pugi::xml_node svg, std::string_view viewBox) {
    // A width of 200 over a viewBox 50 wide gives 4. A viewBox larger than the picture gives less
    // than 1, which leaves more room for the scales inside it.
    const auto box = NumbersIn(viewBox);
    if (box.size() != 4 || box[2].first <= 0 || box[3].first <= 0) return 1;
    return std::max(svg.attribute("width").as_double() / box[2].first,
                    svg.attribute("height").as_double() / box[3].first);
}

// Returns the complaint, or nothing if the value is accepted. It also folds the value into
// `reach`, which the caller passes on to the element's next attributes.
std::optional<std::string> RefusedValue(pugi::xml_node node, std::string_view name, std::string_view value,
                                        Reach& reach) {
    const auto numbers = NumbersIn(value);
    for (const auto& [number, written] : numbers) {
        if (!(std::abs(number) <= kLargestNumber))
            return format("'{}' holds {}, beyond the {} that a picture may use", name, written,
                          kLargestNumber);
    }
    if (name == "transform" || name == "gradientTransform") reach.stretch *= Stretch(value);
    if (name == "viewBox" && node.parent() == node.root()) reach.stretch *= Enlargement(node, value);
    if (name == "stroke-width" && !numbers.empty()) reach.stroke = std::abs(numbers.front().first);
    // Negated, so that a product that is not a number is refused too.
    if (!(reach.stretch <= kLargestScale))
        return format("'{}' stretches the picture more than {} times", name, kLargestScale);
    // Tested after every value, so whichever of the stroke width and the transform comes second is
    // judged together with the first: a stroke of 100 under scale(50) would be 5000 wide, over the
    // 4096 allowed.
    if (!(reach.stroke * reach.stretch <= kWidestStroke))
        return format("'{}' makes a stroke {} wide; the widest is {}", name, reach.stroke * reach.stretch,
                      kWidestStroke);
    return std::nullopt;
}

// Every attribute, a style's properties among them, and what the elements around it make of it.
class NumberBounds final : public pugi::xml_tree_walker {
public:
    std::optional<Refusal> refusal;

private:
    bool for_each(pugi::xml_node& node) override {
        const auto depth = static_cast<size_t>(this->depth());
        // Parents are visited before their children, so slot d holds the reach of the current
        // ancestor at depth d. Resizing drops what a deeper branch left behind, and the slot above
        // is then this node's parent.
        reaches_.resize(depth + 1);
        Reach reach = depth > 0 ? reaches_[depth - 1] : Reach{};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (std::ranges::count(kUnread, name) > 0) continue;
            auto refused = name == "style" ? RefusedStyle(node, attribute.value(), reach)
                                           : RefusedValue(node, name, attribute.value(), reach);
            if (refused) {
                refusal = Refusal{node, std::move(*refused)};
                // Returning false stops the walk, so `refusal` holds the first fault in document
                // order.
                return false;
            }
        }
        reaches_.back() = reach;
        return true;
    }

    static std::optional<std::string> RefusedStyle(pugi::xml_node node, std::string_view style,
                                                   Reach& reach) {
        while (!style.empty()) {
            const auto [declaration, rest] = Split(style, ';');
            const auto [property, value] = Split(declaration, ':');
            // For a blank property `start` is its size, and the count below wraps round to a huge
            // number; substr then gives an empty name.
            const size_t start = std::min(property.size(), property.find_first_not_of(" \t\r\n"));
            const std::string_view name =
                property.substr(start, property.find_last_not_of(" \t\r\n") + 1 - start);
            if (auto refused = RefusedValue(node, name, value, reach)) return refused;
            style = rest;
        }
        return std::nullopt;
    }

    std::vector<Reach> reaches_;
};

long LineAt(const std::string& svg, ptrdiff_t offset) {
    return 1 + std::ranges::count(svg.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0))), '\n');
}

Vec2 DeclaredSize(const std::string& file, const std::string& svg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed)
        throw DataError(format("{}:{}: {}", file, LineAt(svg, parsed.offset), parsed.description()));
    NumberBounds bounds;
    document.traverse(bounds);
    if (const auto& refusal = bounds.refusal)
        throw DataError(format("{}:{}: {}", file, LineAt(svg, refusal->at.offset_debug()), refusal->what));
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    // Each side is compared apart, so that a side that is not a number fails as well.
    const auto fits = [](float side) { return side >= 1 && side <= kLargestSide; };
    if (fits(size.x) && fits(size.y)) return size;
    throw DataError(
        format("{}:1: expected an <svg> with a width and a height of 1 to {}", file, kLargestSide));
}

Bitmap Rasterise(const std::string& file, const std::string& svg, int width, int height) {
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The stream reads straight from `svg` without copying it, so the text must outlive it. The
    // loader leaves the stream open, and the owner here closes it.
    const Stream stream(SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_RWclose);
    const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!surface) throw DataError(format("{}:1: {}", file, IMG_GetError()));

    // The surface may differ from the size asked for. Taking the smaller of each side keeps the
    // copy from reading past the surface.
    Bitmap bitmap(std::min(surface->w, width), std::min(surface->h, height));
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));
    // Bitmap holds colours multiplied by their opacity. Adding 127 rounds to the nearest: 201 at
    // opacity 128 is 25728 / 255 = 100.9 and becomes 101, not 100.
    for (Pixel& pixel : bitmap.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

}  // namespace

Picture LoadVectorArt(const Node& name) {
    const std::string file = format("art/{}.svg", name.Text());
    const auto svg = Shared<DataFiles>().ReadText(file);
    if (!svg) name.Fail("there is no picture {}", file);
    // The size is read, and the text checked, once here. The painter keeps its own copy of the
    // text, so painting at another level does not read the file again.
    return {DeclaredSize(file, *svg),
            [file, svg = *svg](int width, int height) { return Rasterise(file, svg, width, height); }};
}

}  // namespace engine
