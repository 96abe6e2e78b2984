/*
 * Serves rows and columns with one algorithm by working in a main axis, along which children
 * follow each other, and a cross axis. The vertical flag decides which of x and y is which, and
 * results are swapped back only when a size is returned or a child is placed. preferredSize() sums
 * the children along the main axis and takes the largest across it; arrange() first settles sizes
 * and free space, then walks the children with a running position.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Index 0 is x and 1 is y, so 1 - main names the cross axis.
float axis(Vector2 v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const int main = vertical_ ? 1 : 0;
    float sum = 0, cross = 0;
    auto children = layoutChildren();
    for (const RectTransform* c : children) {
        Vector2 size = c->rect().size();
        sum += axis(size, main);
        cross = std::max(cross, axis(size, 1 - main));
    }
    // The empty check matters because size() is unsigned: 0 - 1 would wrap to a huge number of
    // gaps.
    if (!children.empty()) sum += spacing * static_cast<float>(children.size() - 1);
    float padMain = static_cast<float>(vertical_ ? padding.vertical() : padding.horizontal());
    float padCross = static_cast<float>(vertical_ ? padding.horizontal() : padding.vertical());
    return vertical_ ? Vector2{cross + padCross, sum + padMain} : Vector2{sum + padMain, cross + padCross};
}

void HorizontalOrVerticalLayoutGroup::arrange() {
    RectTransform* own = ownRect();
    auto children = layoutChildren();
    if (!own || children.empty()) return;
    const int main = vertical_ ? 1 : 0;
    Vector2 inner = own->rect().size() -
                    Vector2{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float n = static_cast<float>(children.size());
    float gaps = spacing * (n - 1);

    std::vector<Vector2> sizes;
    float total = gaps;
    for (const RectTransform* c : children) {
        sizes.push_back(c->rect().size());
        total += axis(sizes.back(), main);
    }
    float freeMain = axis(inner, main) - total;
    // Free space is split only when there is some. With 400 inside, two children of 100 and
    // spacing 20, 180 is free and each slot grows by 90.
    float slotExtra = expandMain && freeMain > 0 ? freeMain / n : 0;
    // Controlled children take equal shares of what the gaps leave, (400 - 20) / 2 = 190 in the
    // same case. Nothing then remains to align or spread, hence the two resets.
    if (expandMain && controlMain) {
        for (Vector2& s : sizes) (main == 0 ? s.x : s.y) = (axis(inner, main) - gaps) / n;
        freeMain = 0;
        slotExtra = 0;
    }
    float alignMain = vertical_ ? alignmentY() : alignmentX();
    float alignCross = vertical_ ? alignmentX() : alignmentY();
    float padMainStart = static_cast<float>(vertical_ ? padding.top : padding.left);
    float padCrossStart = static_cast<float>(vertical_ ? padding.left : padding.top);
    // Alignment moves the whole run only when the slots haven't absorbed the free space; otherwise
    // it is applied inside each slot below, and doing both would count it twice. Overflowing
    // children make freeMain negative, so a run 50 too long at factor 0.5 starts 25 before the
    // padding edge.
    float at = padMainStart + (slotExtra > 0 ? 0 : freeMain * alignMain);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        // Must come before crossPos: a stretched child leaves no cross space over, so it starts
        // exactly at the padding.
        if (expandCross && controlCross) (main == 0 ? size.y : size.x) = axis(inner, 1 - main);
        float mainSize = axis(size, main);
        float offsetInSlot = slotExtra * alignMain;
        float crossPos = padCrossStart + (axis(inner, 1 - main) - axis(size, 1 - main)) * alignCross;
        float mainPos = at + offsetInSlot;
        if (vertical_) {
            place(*children[i], crossPos, mainPos, size);
        } else {
            place(*children[i], mainPos, crossPos, size);
        }
        // Advances by the full slot, not by the offset within it. In the example above at factor
        // 0.5, the children start 45 and 100 + 90 + 20 + 45 = 255 past the padding.
        at += mainSize + slotExtra + spacing;
    }
}

}  // namespace platform
