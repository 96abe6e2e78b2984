#pragma once

#include "platform/engine/EnumNames.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Cells of one size, filled in sibling order from the start corner along the start axis. The count of
// columns (or rows) is fixed by the constraint or, when flexible, as many as fit the group's width
// (or height).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    static void describe(TypeBuilder<GridLayoutGroup>& t);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 preferredSize() const override;
    void arrange() override;

private:
    // Columns and rows for n cells.
    std::pair<int, int> grid(int n) const;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::GridLayoutGroup::Corner> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
};

template <>
struct platform::EnumNames<platform::GridLayoutGroup::Axis> {
    static constexpr std::pair<const char*, int> entries[] = {{"Horizontal", 0}, {"Vertical", 1}};
};

template <>
struct platform::EnumNames<platform::GridLayoutGroup::Constraint> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};
