/*
 * Passes true to the shared layout group's constructor and registers that group as its base in the
 * type description.
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void describe(TypeBuilder<VerticalLayoutGroup>& t) { t.base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace platform
