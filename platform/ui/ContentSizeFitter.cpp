/*
 * Copies the preferred size of the enabled layout group on the same object into its rectangle, one
 * axis at a time, and does nothing without both of them.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::describe(TypeBuilder<ContentSizeFitter>& t) {
    t.field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::fit() {
    auto* rt = componentCast<RectTransform>(&transform());
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return;
    // Measured once before either resize: a flexible grid's preferred size depends on its current
    // rectangle, so measuring again after the width changed could give another height.
    Vector2 preferred = group->preferredSize();
    if (horizontalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace platform
