#pragma once

#include "platform/engine/EnumNames.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Moves a content rectangle inside a viewport by dragging or the wheel. With Clamped movement the
// content never leaves the viewport's edges (content smaller than the viewport sits by its pivot);
// Elastic behaves as Clamped here: the content snaps instead of springing back. The normalized
// position is 0 at the left or bottom end and 1 at the right or top end.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    static void describe(TypeBuilder<ScrollRect>& t);

    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float scrollSensitivity = 1;
    // Runs with the normalized position after the content moved.
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    // There is no inertia to stop; kept for screens that call it.
    void StopMovement() {}

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    Rect viewRect() const;
    // Moves the content by a world-space offset, restricted to the enabled axes and clamped.
    void moveContent(Vector2 worldDelta);
    Vector2 clampOffset() const;

    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
    bool dragging_ = false;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::ScrollRect::MovementType> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
};
