/*
 * Measures and places the children of rows, columns and grids. A parent first asks for the wanted
 * width, then for the wanted height at a given width, and `Arrange` hands out rectangles within
 * the space that was really given. Measuring and arranging share the same helpers, `Total` and
 * `Grant` for lines and `ColumnsIn` and `BlockSize` for grids, so that the two agree. Nothing is
 * stored between calls: sizes are worked out from the children anew. Heights grow upwards, which
 * is why columns and grids count down from the top.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {
namespace {

// The axis doubles as the index into a Vec2: 0 is x and 1 is y.
constexpr int kRow = 0;

// Measuring, counting and placing all go through here, so a child that is switched off or ignores
// the layout leaves no gap. The order of the children is the order on the screen.
void ForEachPlaced(const Object& group, const auto& visit) {
    for (Object* child : group.children()) {
        if (!child->activeSelf()) continue;
        RectTransform& rect = RectTransform::Of(*child);
        if (!rect.ignoreLayout) visit(rect);
    }
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
}

// What the children ask for along the line, and how the difference to the room that there is gets shared out.
struct LineLayout::Demand {
    // With the spacing between the children.
    float length = 0;
    float yielding = 0;  // The part of the length that belongs to children with no size of their own.
    float flex = 0;

    // Spare room is shared by flex: with 100 to spare, children of flex 1 and 3 gain 25 and 75. A
    // shortage falls on the children without a size, in proportion: if they want 100 together and
    // 50 is missing, each keeps half. They stop at zero, and sized children never shrink.
    float Grant(const RectTransform& child, int axis, float wanted, float room) const {
        const float spare = room - length;
        if (spare > 0) return flex > 0 ? wanted + spare * child.flex / flex : wanted;
        if (child.size[axis] > 0 || yielding <= 0) return wanted;
        return wanted * std::max(0.0F, 1 + spare / yielding);
    }
    // The sum of what `Grant` gives, with spacing. It exceeds the room when the sized children
    // alone do: a length of 300 with 150 yielding still uses 150 in a room of 100.
    float Used(float room) const {
        return room > length ? (flex > 0 ? room : length) : std::max(room, length - yielding);
    }
};

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Inherit<LayoutGroup>();
    type.Field("spacing", &LineLayout::spacing);
}

float LineLayout::WantedLength(RectTransform& child, float width) const {
    // The width matters only to a column, where a child's height can depend on how wide it is. One
    // without a width of its own is measured at the full width that `Arrange` will give it.
    return axis == kRow ? child.WantedWidth() : child.WantedHeight(child.size.x > 0 ? child.size.x : width);
}

LineLayout::Demand LineLayout::Total(float width) const {
    Demand demand;
    float gap = 0;
    ForEachPlaced(object(), [&](RectTransform& child) {
        const float wanted = WantedLength(child, width);
        // The first child adds no gap and each later one adds the spacing before itself, so three
        // children have two gaps.
        demand.length += std::exchange(gap, spacing) + wanted;
        if (child.size[axis] <= 0) demand.yielding += wanted;
        demand.flex += child.flex;
    });
    return demand;
}

float LineLayout::WantedWidth() const {
    // A row does not look at the width that it passes on, so 0 will do.
    if (axis == kRow) return Total(0).length + padding.total().x;
    float widest = 0;
    ForEachPlaced(object(), [&](RectTransform& child) { widest = std::max(widest, child.WantedWidth()); });
    return widest + padding.total().x;
}

float LineLayout::WantedHeight(float width) const {
    const float room = width - padding.total().x;
    const Demand demand = Total(room);
    if (axis != kRow) return demand.length + padding.total().y;
    float tallest = 0;
    ForEachPlaced(object(), [&](RectTransform& child) {
        // Each child is measured at the width it will be granted, not the one it wants, as a text
        // that is squeezed may wrap and grow taller.
        tallest = std::max(tallest, child.WantedHeight(demand.Grant(child, axis, child.WantedWidth(), room)));
    });
    return tallest + padding.total().y;
}

void LineLayout::Arrange(const Rect& rect) const {
    const Rect inner = padding.Shrink(rect);
    const int across = 1 - axis;
    const float room = inner.size()[axis];
    const Demand demand = Total(inner.width);
    const float used = demand.Used(room);
    // An alignment of 0 is the left or bottom end and 1 the right or top. When the line is too
    // long the difference is negative, and the overflow goes to the side away from the alignment.
    const float start = inner.min()[axis] + (room - used) * align.point[axis];
    float passed = 0;
    ForEachPlaced(object(), [&](RectTransform& child) {
        Vec2 extent, corner;
        extent[axis] = demand.Grant(child, axis, WantedLength(child, inner.width), room);
        extent[across] = child.size[across] > 0 ? child.size[across] : inner.size()[across];
        // A column starts at the top: with 100 used, a first child 30 high has its lower edge at
        // 70.
        corner[axis] = start + (axis == kRow ? passed : used - passed - extent[axis]);
        corner[across] = inner.min()[across] + (inner.size()[across] - extent[across]) * align.point[across];
        child.PlaceAt({corner.x, corner.y, extent.x, extent.y});
        passed += extent[axis] + spacing;
    });
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Inherit<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

int GridLayout::CellCount() const {
    int count = 0;
    ForEachPlaced(object(), [&](RectTransform&) { ++count; });
    return count;
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kTolerance = 0.5F;
    if (columns > 0) return columns;
    // There is one gap fewer than columns, so one spacing is added to the room. With cells of 100
    // and gaps of 10, a width of 320 gives 330.5 / 110, which is 3. The tolerance saves a column
    // that fits exactly from rounding.
    const float room = width - padding.total().x + spacing.x + kTolerance;
    return std::max(1, int(room / std::max(cellSize.x + spacing.x, 1.0F)));
}

// The count must be at least 1, as it divides. Seven cells in three columns make (7 + 2) / 3 = 3
// rows.
Vec2 GridLayout::BlockSize(int columnCount) const {
    const int count = CellCount();
    const Vec2 cells{std::min(columnCount, count), (count + columnCount - 1) / columnCount};
    // Without children this would be minus the spacing, so it stops at 0.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0F);
}

float GridLayout::WantedWidth() const {
    // With no fixed number of columns, the grid asks for all its cells in one row.
    return BlockSize(columns > 0 ? columns : std::max(CellCount(), 1)).x + padding.total().x;
}

float GridLayout::WantedHeight(float width) const {
    return BlockSize(ColumnsIn(width)).y + padding.total().y;
}

void GridLayout::Arrange(const Rect& rect) const {
    const Rect inner = padding.Shrink(rect);
    // Takes the outer width, as `ColumnsIn` removes the padding itself.
    const int columnCount = ColumnsIn(rect.width);
    const Vec2 block = BlockSize(columnCount);
    const Vec2 topLeft = inner.min() + (inner.size() - block) * align.point + Vec2{0, block.y};
    int index = 0;
    ForEachPlaced(object(), [&](RectTransform& child) {
        const Vec2 step = Vec2{index % columnCount, index / columnCount} * (cellSize + spacing);
        // A rectangle starts at its lower left corner, so the cell's own height comes off as well.
        child.PlaceAt({topLeft.x + step.x, topLeft.y - step.y - cellSize.y, cellSize.x, cellSize.y});
        ++index;
    });
}

}  // namespace vantoria
