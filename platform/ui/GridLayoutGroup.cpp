/*
 * Lays children out in equal cells. grid() settles the columns and rows first, preferredSize()
 * turns them into a size, and arrange() uses both to align the whole block inside the padding
 * before placing children one by one. Because arrange() and preferredSize() take their counts from
 * the same grid() call on the same children, the block that is aligned matches the cells that are
 * filled.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::describe(TypeBuilder<GridLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startCorner", &GridLayoutGroup::startCorner)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

std::pair<int, int> GridLayoutGroup::grid(int n) const {
    if (n <= 0) return {0, 0};
    int count = std::max(constraintCount, 1);
    // Rounds up, so a partly filled last line still counts: 7 cells at 3 per line need (7 + 2) / 3
    // = 3 lines.
    auto per = [n](int lines) { return (n + lines - 1) / lines; };
    if (constraint == Constraint::FixedColumnCount) return {count, per(count)};
    if (constraint == Constraint::FixedRowCount) return {per(count), count};
    const RectTransform* own = ownRect();
    Vector2 size = own ? own->rect().size() : Vector2{};
    if (startAxis == Axis::Horizontal) {
        float inner = size.x - static_cast<float>(padding.horizontal());
        // A line of k cells has k - 1 gaps, so adding one gap to the inner width lets it be
        // divided by cell plus gap. With 320 inside, cells of 100 and gaps of 10, 330 / 110 gives
        // 3 columns. The 0.001 keeps an exact fit from rounding down to 2, and the minimum of 1
        // keeps a group narrower than a cell from dividing by zero in per().
        int cols = std::max(
            1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        // With fewer children than would fit, the block shrinks to the columns in use, so
        // alignment centres the real cells and not empty ones.
        cols = std::min(cols, n);
        return {cols, per(cols)};
    }
    float inner = size.y - static_cast<float>(padding.vertical());
    int rows =
        std::max(1, static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    rows = std::min(rows, n);
    return {per(rows), rows};
}

Vector2 GridLayoutGroup::preferredSize() const {
    auto [cols, rows] = grid(static_cast<int>(layoutChildren().size()));
    auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {span(cols, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            span(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::arrange() {
    RectTransform* own = ownRect();
    auto children = layoutChildren();
    if (!own || children.empty()) return;
    const int n = static_cast<int>(children.size());
    auto [cols, rows] = grid(n);
    Vector2 required = preferredSize() - Vector2{static_cast<float>(padding.horizontal()),
                                                 static_cast<float>(padding.vertical())};
    Vector2 inner = own->rect().size() -
                    Vector2{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    // The leftover space is shared out by the alignment factor. It is negative when the cells
    // overflow, which moves the start back towards or past the group's edge.
    float startX = static_cast<float>(padding.left) + (inner.x - required.x) * alignmentX();
    float startY = static_cast<float>(padding.top) + (inner.y - required.y) * alignmentY();
    // Relies on the numbering of Corner: odd values are on the right, values from 2 up are at the
    // bottom. LowerLeft is 2, so only y is flipped.
    bool flipX = static_cast<int>(startCorner) % 2 == 1;
    bool flipY = static_cast<int>(startCorner) / 2 == 1;
    for (int i = 0; i < n; ++i) {
        // Along the horizontal axis with 3 columns, child 4 lands at column 1, row 1; along the
        // vertical axis with 3 rows, it also gets 4 / 3 = 1 and 4 % 3 = 1, but child 2 is in
        // column 0, row 2 instead of column 2, row 0.
        int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
        if (flipX) x = cols - 1 - x;
        if (flipY) y = rows - 1 - y;
        place(*children[static_cast<std::size_t>(i)],
              startX + static_cast<float>(x) * (cellSize.x + spacing.x),
              startY + static_cast<float>(y) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace platform
