/*
 * Dragging and the wheel both end in moveContent, which applies a world-space offset, asks
 * clampOffset how far the content now sits out of place, corrects it and then reports a change.
 * Setting the normalized position takes a separate path that neither clamps nor looks at the
 * enabled axes. Rectangles are compared in world units, while the anchored position is in the
 * parent's units, so offsets are divided by the parent's scale before they are applied. OnDrag
 * does nothing until OnBeginDrag has recorded the starting points.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("onValueChanged", &ScrollRect::onValueChanged);
}

Rect ScrollRect::viewRect() const {
    if (const RectTransform* v = viewport.get()) return v->worldRect();
    if (const auto* own = componentCast<RectTransform>(&transform())) return own->worldRect();
    return {};
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return {};
    Rect view = viewRect(), box = c->worldRect();
    auto axis = [](float viewMin, float viewSize, float boxMin, float boxSize) {
        float room = boxSize - viewSize;
        // Without room to scroll a fraction would divide by zero or change sign, so the result is
        // just one end or the other. Otherwise, a view of 100 starting at 0 over content of 300
        // starting at -50 gives 50 / 200 = 0.25.
        if (room <= 0) return viewMin > boxMin ? 1.0f : 0.0f;
        return (viewMin - boxMin) / room;
    };
    return {axis(view.x, view.width, box.x, box.width), axis(view.y, view.height, box.y, box.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = viewRect(), box = c->worldRect();
    Vector2 delta;
    // Solves the formula of normalizedPosition for the content's edge: with a view of 100 at 0,
    // content of 300 and position 0.5, the edge belongs at -100. An axis on which the content fits
    // is left alone.
    if (box.width > view.width) delta.x = (view.x - position.x * (box.width - view.width)) - box.x;
    if (box.height > view.height) delta.y = (view.y - position.y * (box.height - view.height)) - box.y;
    Vector2 before = c->anchoredPosition();
    Vector3 scale = c->parent() ? c->parent()->lossyScale() : Vector3::one();
    // A parent scale of zero on an axis yields no movement instead of a division by zero.
    c->setAnchoredPosition(
        before + Vector2{scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0});
    if (!(c->anchoredPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

// Returns the world-space move that would bring the content back in bounds, zero on an axis that
// needs none.
Vector2 ScrollRect::clampOffset() const {
    const RectTransform* c = content.get();
    if (!c || movementType == MovementType::Unrestricted) return {};
    Rect view = viewRect(), box = c->worldRect();
    Vector2 pivot = c->pivot();
    auto axis = [](float viewMin, float viewSize, float boxMin, float boxSize, float pivotAt) {
        // Content that fits is placed by its pivot: 60 wide in a view of 100 starting at 0, a
        // pivot of 1 puts its left edge at 40 and a pivot of 0 at 0.
        if (boxSize <= viewSize) return viewMin + (viewSize - boxSize) * pivotAt - boxMin;
        if (boxMin > viewMin) return viewMin - boxMin;
        if (boxMin + boxSize < viewMin + viewSize) return viewMin + viewSize - (boxMin + boxSize);
        return 0.0f;
    };
    return {axis(view.x, view.width, box.x, box.width, pivot.x),
            axis(view.y, view.height, box.y, box.height, pivot.y)};
}

void ScrollRect::moveContent(Vector2 worldDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) worldDelta.x = 0;
    if (!vertical) worldDelta.y = 0;
    Vector3 scale = c->parent() ? c->parent()->lossyScale() : Vector3::one();
    auto local = [&](Vector2 world) {
        return Vector2{scale.x != 0 ? world.x / scale.x : 0, scale.y != 0 ? world.y / scale.y : 0};
    };
    Vector2 before = c->anchoredPosition();
    c->setAnchoredPosition(before + local(worldDelta));
    // Measured after the trial move, because clampOffset reads the content's current rectangle.
    // The event waits until the correction is in, so pushing against an edge that doesn't yield
    // raises none.
    Vector2 fix = clampOffset();
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    c->setAnchoredPosition(c->anchoredPosition() + local(fix));
    if (!(c->anchoredPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c) return;
    // Comes before the start position is read, since a layout pass could still move the content.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    dragging_ = true;
    // From the press, so the content stays under the finger through the drag threshold.
    dragStartPointer_ = eventData.pressPosition;
    dragStartContent_ = Vector2(c->position());
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c || !dragging_) return;
    // Works from the start of the drag rather than adding up steps. A pointer that has gone past
    // the limit must therefore come back by the same distance before the content follows.
    Vector2 target = dragStartContent_ + (eventData.position - dragStartPointer_);
    moveContent(target - Vector2(c->position()));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    // Wheel notches move the content by 20 pixels each, like a short drag.
    Vector2 d = eventData.scrollDelta * (20.0f * scrollSensitivity);
    if (vertical && !horizontal) d = {0, d.y};
    // The sign flips so that the content moves against the wheel: a y of -1 at sensitivity 1 lifts
    // it by 20 and shows what lies below.
    moveContent({-d.x, -d.y});
}

}  // namespace platform
