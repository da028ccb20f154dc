/*
 * Expands the layout rules of scene data into children of a parent blueprint, one for each place
 * that is not left blank. LayOut makes a separate Layout for each rule, so legend, pattern and
 * place counter start afresh while the children pile up in the same parent. The constructor reads
 * the settings shared by the shapes and Run picks one shape. Grid takes its symbols from the text
 * of the rows; the other shapes call PlaceNext, which draws them from the pattern. Both routes end
 * in Place, which copies the item's blueprint and works out its pose.
 */
#include <map>

#include "engine/base/strings.h"
#include "engine/data/schema.h"
#include "engine/scene/blueprint.h"

namespace engine {
namespace {

// Caps, for one rule, a `count`, the items on all sides of a polygon and the cells of a grid,
// blank ones included.
constexpr int kMostPlaces = 5000;
constexpr float kGoldenAngle = 137.50776f;

// Blueprint properties are nodes, so a computed vector has to be turned back into data: a list of
// three number texts derived from `where`.
Node NodeOf(Vec3 v, const Node& where) {
    const auto number = [&](float value) { return where.WithText(format("{}", value)); };
    return where.WithItems({number(v.x), number(v.y), number(v.z)});
}

template <class T>
T Optional(const Node& map, std::string_view key, T fallback) {
    const Node given = map[key];
    return given ? Read<T>(given) : fallback;
}

// A layout or an item with no value at all places nothing or bare objects, which no scene means: it is a file
// cut short or a line lost. An object written as {} is meant.
Blueprint ReadItem(const Node& item) {
    if (item.IsEmpty()) item.Expected("an item to place");
    return Blueprint::Read(item);
}

// The lower limit matters as much as the upper one: Ring, Polygon and Shell divide by the result.
int Count(const Node& rule) {
    const int count = rule.Required("count").Int();
    if (count < 1 || count > kMostPlaces) rule.Fail("'count' must be 1 to {}", kMostPlaces);
    return count;
}

// Works out one rule's places and puts an item at each.
class Layout {
public:
    Layout(const Node& layout, Blueprint& parent)
        : layout_(layout),
          parent_(parent),
          offset_(Optional(layout, "offset", kZero)),
          turn_(Optional(layout, "turn", kNoRotation)),
          pattern_(Optional<std::string>(layout, "pattern", "")) {
        layout.AllowOnly({"legend", "item", "pattern", "offset", "turn", "spacing", "rows", "layers", "ring",
                          "polygon", "line", "shell", "at"});
        // A lone `item` goes into the legend too, under a key that stands for "no symbol", so that
        // Place needs just one lookup.
        if (const Node item = layout["item"]) legend_[kOnlyItem] = ReadItem(item);
        const Node legend = layout["legend"];
        for (const auto& [symbol, item] : legend.Entries()) {
            // The size is in bytes, so a character that takes several in UTF-8 is refused; the
            // legend is keyed by a single char.
            if (symbol.Text().size() != 1) symbol.Expected("a single character");
            legend_[symbol.Text()[0]] = ReadItem(item);
        }
    }

    // The first key present in this order decides the shape, and the rest of the function is
    // skipped.
    void Run() {
        // Plain rows are a grid of one layer, so they are wrapped in a list of one and share the
        // code for layers.
        if (const Node rows = layout_["rows"]) return Grid(rows.WithItems({rows}));
        if (const Node layers = layout_["layers"]) return Grid(layers);
        if (const Node ring = layout_["ring"]) return Ring(ring);
        if (const Node polygon = layout_["polygon"]) return Polygon(polygon);
        if (const Node line = layout_["line"]) return Line(line);
        if (const Node shell = layout_["shell"]) return Shell(shell);
        const Node points = layout_["at"];
        if (!points) layout_.Fail("a layout needs rows, layers, ring, polygon, line, shell or at");
        for (const Node& point : points.Items()) PlaceNext(Read<Vec3>(point));
    }

private:
    static constexpr char kOnlyItem = '\0';

    // Centred on the origin, first row at the top, first layer nearest the camera.
    void Grid(const Node& layers) {
        // Rows are counted downwards but y points up, hence the -1.
        const Vec3 spacing = Optional(layout_, "spacing", kOne) * Vec3(1, -1, 1);
        // The box takes the longest row and the fullest layer, so shorter rows keep the same left
        // edge. With rows "ab" and "abcd" the width is 4, and "ab" stands at x -1.5 and -0.5.
        Vec3 size(0, 0, layers.Items().size());
        for (const Node& layer : layers.Items()) {
            size.y = std::max(size.y, static_cast<float>(layer.Items().size()));
            for (const Node& row : layer.Items())
                size.x = std::max(size.x, static_cast<float>(row.Text().size()));
        }
        if (size.x * size.y * size.z > kMostPlaces) layers.Fail("more than {} places", kMostPlaces);
        for (int z = 0; const Node& layer : layers.Items()) {
            for (int y = 0; const Node& row : layer.Items()) {
                for (int x = 0; const char symbol : row.Text())
                    Place(symbol, (Vec3(x++, y, z) - (size - kOne) / 2.0f) * spacing, {}, row);
                ++y;
            }
            ++z;
        }
    }

    // Counter-clockwise from `from`; each item's x axis points outward unless `upright`.
    void Ring(const Node& rule) {
        rule.AllowOnly({"count", "radius", "from", "arc", "upright"});
        const int count = Count(rule);
        const Vec2 radius = Read<Vec2>(rule.Required("radius"));
        const float arc = Optional(rule, "arc", 360.0f);
        // A full circle is divided by `count`, since its end is its start: 4 items stand 90
        // degrees apart. A given arc has an item at both ends, so 3 items over 180 degrees stand
        // at 0, 90 and 180. A single item on an arc keeps the divisor 1 instead of 0.
        const float step = arc / static_cast<float>(rule["arc"] && count > 1 ? count - 1 : count);
        for (int i = 0; i < count; ++i) {
            const float heading = Optional(rule, "from", 0.0f) + step * static_cast<float>(i);
            // With two radii, the distance runs from the first to the second: a spiral.
            const float distance = Lerp(radius.x, radius.y,
                                        InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i)));
            PlaceNext(Flat(Direction(heading) * distance),
                      Optional(rule, "upright", false) ? kNoRotation : AboutZ(heading));
        }
    }

    // `count` items along each side, from the corner at heading `from`.
    void Polygon(const Node& rule) {
        rule.AllowOnly({"sides", "count", "radius", "from"});
        const int count = Count(rule);
        const int sides = rule.Required("sides").Int();
        // Dividing the limit instead of multiplying the inputs keeps huge numbers from
        // overflowing. With a count of 10, up to 500 sides pass.
        if (sides < 3 || sides > kMostPlaces / count) rule.Fail("too few or too many sides");
        const float radius = rule.Required("radius").Float();
        const float step = 360.0f / static_cast<float>(sides);
        for (int side = 0; side < sides; ++side) {
            const float heading = Optional(rule, "from", 90.0f) + step * static_cast<float>(side);
            for (int i = 0; i < count; ++i) {
                // The fraction stops short of 1 because the far corner belongs to the next side. A
                // square with a count of 3 thus gets 12 items and no doubled corner.
                const Vec2 along = Lerp(Direction(heading), Direction(heading + step),
                                        static_cast<float>(i) / static_cast<float>(count));
                // Half a step past the corner is the direction the side faces, so all items of a
                // side share one rotation.
                PlaceNext(Flat(along * radius), AboutZ(heading + step / 2));
            }
        }
    }

    // Both ends get an item: 5 items from x 0 to x 8 stand at 0, 2, 4, 6 and 8.
    void Line(const Node& rule) {
        rule.AllowOnly({"count", "from", "to"});
        const int count = Count(rule);
        const Vec3 from = Read<Vec3>(rule.Required("from"));
        const Vec3 to = Read<Vec3>(rule.Required("to"));
        for (int i = 0; i < count; ++i)
            PlaceNext(Lerp(from, to, InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i))));
    }

    // Spread evenly over a sphere from the top down, each item's z axis outward.
    void Shell(const Node& rule) {
        rule.AllowOnly({"count", "radius"});
        const int count = Count(rule);
        const float radius = rule.Required("radius").Float();
        for (int i = 0; i < count; ++i) {
            // Equal steps in height cut a sphere into bands of equal area, which makes the spread
            // even. Taking the middle of each band gives 0.75, 0.25, -0.25 and -0.75 for 4 items,
            // so no item sits on a pole, where the outward direction would be parallel to the up
            // axis.
            const float height = 1 - static_cast<float>(2 * i + 1) / static_cast<float>(count);
            const Vec2 around =
                Direction(kGoldenAngle * static_cast<float>(i)) * std::sqrt(1 - height * height);
            const Vec3 outward(around.x, height, around.y);
            PlaceNext(outward * radius, LookRotation(outward));
        }
    }

    // Repeats the pattern for as long as there are places: "AB" over 5 places gives A, B, A, B, A.
    // A blank in the pattern uses up its turn as well, so "A." fills every other place.
    void PlaceNext(Vec3 position, std::optional<Quat> rotation = {}) {
        if (pattern_.empty() && !legend_.contains(kOnlyItem))
            layout_.Fail("this layout needs an 'item' or a 'pattern'");
        Place(pattern_.empty() ? kOnlyItem : pattern_[placed_++ % pattern_.size()], position, rotation,
              layout_);
    }

    // Blanks are tested before the legend, so '.' and ' ' leave a gap even if the legend lists
    // them. A symbol that the legend lacks falls back to the lone `item`, and is an error when
    // there is none.
    void Place(char symbol, Vec3 position, std::optional<Quat> rotation, const Node& where) {
        if (symbol == '.' || symbol == ' ') return;
        const auto item = legend_.find(legend_.contains(symbol) ? symbol : kOnlyItem);
        if (item == legend_.end()) where.Fail("'{}' is not in the legend", symbol);

        Blueprint& child = parent_.children.emplace_back(item->second);
        // The number is the child's index in the parent, counting children that were there before.
        // An item keyed "Crate#x" that becomes the third child is renamed "Crate#2".
        child.key = format("{}#{}", child.key.empty() ? "Item" : Split(child.key, '#').first,
                           parent_.children.size() - 1);
        // The item's own position and rotation count from its place.
        const Quat placed = turn_ * rotation.value_or(kNoRotation);
        // The item's own position is turned with its place: in a ring of radius 5 that is not
        // upright, an own position of (1, 0, 0) puts the item 6 from the centre.
        child.SetProperty("position", NodeOf(offset_ + turn_ * position +
                                                 placed * Optional(child.properties, "position", kZero),
                                             where));
        // Without a turn the item's own rotation stays exactly as written, spared the trip through
        // a quaternion and back to angles.
        if (placed == kNoRotation) return;
        child.SetProperty(
            "rotation", NodeOf(ToEuler(placed * Optional(child.properties, "rotation", kNoRotation)), where));
    }

    const Node& layout_;
    Blueprint& parent_;
    Vec3 offset_;
    Quat turn_;
    std::string pattern_;
    std::map<char, Blueprint> legend_;
    // Counts the places that drew from the pattern, gaps included.
    size_t placed_ = 0;
};

}  // namespace

void LayOut(const Node& layout, Blueprint& parent) {
    if (layout.IsEmpty()) layout.Expected("a layout");
    for (const Node& rule : layout.OneOrMany()) Layout(rule, parent).Run();
}

}  // namespace engine
