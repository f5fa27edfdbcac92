/*
 * Places children in a grid of equal cells. GridFor turns the number of children into columns and
 * rows, and BlockSize turns those into the size of the whole block. PreferredSize and ApplyLayout
 * both build on these two, so measuring and placing follow the same rules. Without a fixed count,
 * the grid also depends on the element's current inner size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Division rounded up, for positive numbers: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// How many cells of this size and spacing fit in a length (at least one).
int CellsThatFit(float length, float cell, float gap) {
    // Keeps a zero or negative step out of the division.
    if (cell + gap <= 0)
        return 1;
    // There is one gap fewer than cells, so a gap is added to the length first: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from turning such an exact
    // fit into 2.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

} // namespace

void GridLayoutGroup::Reflect(FieldVisitor& v) {
    LayoutGroup::Reflect(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("startCorner", startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    v.Field("startAxis", startAxis, {"Horizontal", "Vertical"});
    v.Field("constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    v.Field("constraintCount", constraintCount);
}

GridLayoutGroup::Grid GridLayoutGroup::GridFor(int n) const {
    if (n <= 0)
        return {};
    const Vec2 inner = InnerSize();
    // A count below 1 is taken as 1, which keeps CeilDiv from dividing by zero.
    const int count = std::max(1, constraintCount);
    Grid g;
    if (constraint == Constraint::FixedColumnCount) {
        // Capped at the number of children, so unused columns don't widen the block: 2 children
        // with a count of 5 make 2 columns.
        g.columns = std::min(count, n);
        g.rows = CeilDiv(n, g.columns);
    } else if (constraint == Constraint::FixedRowCount) {
        g.rows = std::min(count, n);
        g.columns = CeilDiv(n, g.rows);
    } else if (startAxis == Axis::Horizontal) {
        g.columns = std::min(CellsThatFit(inner.x, cellSize.x, spacing.x), n);
        g.rows = CeilDiv(n, g.columns);
    } else {
        g.rows = std::min(CellsThatFit(inner.y, cellSize.y, spacing.y), n);
        g.columns = CeilDiv(n, g.rows);
    }
    return g;
}

Vec2 GridLayoutGroup::BlockSize(const Grid& g) const {
    // For an empty grid the formula below would give minus one spacing.
    if (g.columns == 0)
        return Vec2(0);
    return {static_cast<float>(g.columns) * cellSize.x + static_cast<float>(g.columns - 1) * spacing.x,
            static_cast<float>(g.rows) * cellSize.y + static_cast<float>(g.rows - 1) * spacing.y};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const Vec2 block = BlockSize(GridFor(static_cast<int>(LayoutChildren().size())));
    return block + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    const Grid g = GridFor(n);
    const Vec2 inner = InnerSize();
    const Vec2 block = BlockSize(g);
    // Alignment shares out the space left over: 400 inside, a block of 320 and a fraction of 0.5
    // shift it by 40. A block too large makes the shift negative, so it sticks out past the
    // padding.
    const float left0 =
        static_cast<float>(padding.left) + (inner.x - block.x) * HorizontalFraction(childAlignment);
    const float top0 =
        static_cast<float>(padding.top) + (inner.y - block.y) * VerticalFraction(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // Horizontal filling wraps by the column count, vertical filling by the row count.
    const bool rowsFirst = startAxis == Axis::Horizontal;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled by rows, child 5 goes to column 2, row 1. With 3 rows filled by
        // columns, it goes to column 1, row 2.
        int column = rowsFirst ? i % g.columns : i / g.rows;
        int row = rowsFirst ? i / g.columns : i % g.rows;
        // Mirrors the cell inside the block, so of 3 columns 0 becomes 2. The block itself stays
        // put, and a last row that isn't full has its gap on the left.
        if (fromRight)
            column = g.columns - 1 - column;
        if (fromBottom)
            row = g.rows - 1 - row;
        Place(*children[static_cast<size_t>(i)],
              left0 + static_cast<float>(column) * (cellSize.x + spacing.x),
              top0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

} // namespace engine
