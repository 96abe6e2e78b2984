#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

// Places the active children of its object, in sibling order. Layouts are rebuilt before presses are
// routed, before each drawing and on LayoutRebuilder::ForceRebuildLayoutImmediate. Children are
// anchored at the group's top-left corner.
class LayoutGroup : public Component {
public:
    static void describe(TypeBuilder<LayoutGroup>& t);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size that holds every child with the padding.
    virtual Vector2 preferredSize() const = 0;
    virtual void arrange() = 0;

protected:
    std::vector<RectTransform*> layoutChildren() const;
    RectTransform* ownRect() const;
    // Fractions of the free space before the children: 0 left or top, 0.5 centre, 1 right or bottom.
    float alignmentX() const;
    float alignmentY() const;
    // Places a child with its top-left corner at (x, y) below the group's top-left corner.
    static void place(RectTransform& child, float x, float y, Vector2 size);
};

}  // namespace platform
