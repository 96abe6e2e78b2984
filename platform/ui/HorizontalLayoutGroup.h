/*
 * Selects the row direction by passing false as the vertical flag; measuring and placing are
 * inherited from HorizontalOrVerticalLayoutGroup.
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace platform
