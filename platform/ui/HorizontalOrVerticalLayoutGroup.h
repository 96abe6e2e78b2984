#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// A row or a column. Children keep their own sizes unless the group controls that axis and forces
// expansion, in which case they share the group's inner size; forced expansion without control spreads
// the free space evenly between the children's slots.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;

    Vector2 preferredSize() const override;
    void arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace platform
