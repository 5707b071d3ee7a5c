#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace vantoria {

class RectTransform;

// Places the active children in place of their anchors. An element with a layout and no size of its own is as large
// as its children need.
class LayoutGroup : public Component {
public:
    Insets padding;
    Alignment align;

    static void Describe(Type<LayoutGroup>& type);

    virtual float WantedWidth() const = 0;
    virtual float WantedHeight(float width) const = 0;
    virtual void Arrange(const Rect& rect) const = 0;
};

// Children one after another. One without a size takes what its content needs along the line and all the room across
// it, and those are the ones that give way when the line is too short.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    static void Describe(Type<LineLayout>& type);

    float WantedWidth() const override;
    float WantedHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    struct Demand;

    float WantedLength(RectTransform& child, float width) const;
    Demand Total(float width) const;

    const int axis;
};

// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) { align.point = {0, 0.5F}; }
};

// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align.point = {0.5F, 1}; }
};

// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  // As many as fit when 0.

    GridLayout() { align.point = {0, 1}; }
    static void Describe(Type<GridLayout>& type);

    float WantedWidth() const override;
    float WantedHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    int CellCount() const;
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int columnCount) const;
};

}  // namespace vantoria
