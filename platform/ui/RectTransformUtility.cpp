/*
 * Both functions call syncChain first, because the inverse transform that follows works from the
 * local position, which is only brought in line with the parents by that call; the screen point is
 * used directly as a world point.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    rect.syncChain();
    Vector3 local = rect.InverseTransformPoint(screenPoint.toVector3());
    return rect.rect().Contains({local.x, local.y});
}

Vector2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                 Vector2 screenPoint) {
    rect.syncChain();
    Vector3 local = rect.InverseTransformPoint(screenPoint.toVector3());
    return {local.x, local.y};
}

}  // namespace platform
