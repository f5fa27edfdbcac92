#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Puts the children in equal cells, row by row (or column by column) from the start corner.
// The number of columns is fixed, or follows from the number of rows, or (Flexible) is as many
// as fit in the inner width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    const char* typeName() const override { return "GridLayoutGroup"; }
    void Reflect(FieldVisitor& v) override;
    void ApplyLayout() override;
    Vec2 PreferredSize() const override;

private:
    struct Grid {
        int columns = 0, rows = 0;
    };
    Grid GridFor(int childCount) const;
    Vec2 BlockSize(const Grid& grid) const;
};

} // namespace engine
