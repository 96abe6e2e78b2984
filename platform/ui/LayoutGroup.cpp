/*
 * Gives concrete layout groups their child list, alignment fractions and the conversion from
 * top-left coordinates to anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutGroup::describe(TypeBuilder<LayoutGroup>& t) {
    t.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        if (auto* rt = componentCast<RectTransform>(&child->transform())) out.push_back(rt);
    }
    return out;
}

RectTransform* LayoutGroup::ownRect() const {
    return componentCast<RectTransform>(&transform());
}

// The anchor's value counts row by row in threes: 5 gives column 5 % 3 = 2, so 1.0, and row 5 / 3
// = 1, so 0.5.
float LayoutGroup::alignmentX() const {
    return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
}

float LayoutGroup::alignmentY() const {
    return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
}

void LayoutGroup::place(RectTransform& child, float x, float y, Vector2 size) {
    // With both anchors on one point the size delta is the full size.
    child.setAnchorMin({0, 1});
    child.setAnchorMax({0, 1});
    child.setSizeDelta(size);
    Vector2 pivot = child.pivot();
    // y grows downwards here but upwards in the transform. A 100x40 child with a centred pivot at
    // (10, 20) gets (60, -40).
    child.setAnchoredPosition({x + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)});
}

}  // namespace platform
