/*
 * Every change of value, from code or pointer, passes through set, which clamps it, moves the fill
 * and handle, and notifies if asked to. A pointer position is first turned into a fraction of the
 * fill's parent area and then into a value by setNormalizedValue. The visuals are driven purely
 * through anchors and are refreshed only by set and OnEnable, so writing a limit or the direction
 * directly doesn't show until one of them runs.
 */
#include "platform/ui/Slider.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Slider::describe(TypeBuilder<Slider>& t) {
    t.base<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::clampValue(float v) const {
    // The limits may be given in either order, but std::clamp requires the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const {
    return clampValue(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 4 gives -6
    // / -10 = 0.6.
    if (minValue == maxValue) return 0;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + (maxValue - minValue) * n);
}

void Slider::set(float v, bool notify) {
    // Read through value() so that the comparison below is between two clamped values; a request
    // beyond the limit already reached raises no event.
    float before = value();
    value_ = clampValue(v);
    updateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The stored value is also a described field and may be out of range here; it is corrected
    // without an event.
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int a = vertical ? 1 : 0;
    auto setAxis = [a](Vector2 v, float value) {
        (a == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Only the sliding axis is changed. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1
        // when reversed.
        fill->setAnchorMin(setAxis(lo, reversed ? 1 - n : 0));
        fill->setAnchorMax(setAxis(hi, reversed ? 1 : n));
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1 - n : n;
        handle->setAnchorMin(setAxis(handle->anchorMin(), at));
        handle->setAnchorMax(setAxis(handle->anchorMax(), at));
    }
}

void Slider::setFromPointer(Vector2 screenPoint) {
    // The area the fill moves in; the slider itself without a fill.
    const RectTransform* area = nullptr;
    // The parent is measured because the fill's anchors are fractions of it, and the fill's own
    // size changes with the value.
    if (RectTransform* fill = fillRect.get()) area = componentCast<RectTransform>(fill->parent());
    if (!area) area = componentCast<RectTransform>(&transform());
    if (!area) return;
    Rect r = area->worldRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float span = vertical ? r.height : r.width;
    if (span <= 0) return;
    float n = vertical ? (screenPoint.y - r.y) / span : (screenPoint.x - r.x) / span;
    // A pointer dragged outside the area holds the nearest end. Inside, x = 150 over an area of
    // 200 starting at 100 gives 0.25, or 0.75 when reversed.
    n = std::clamp(n, 0.0f, 1.0f);
    setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) setFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on every move, so a slider that becomes inoperable during a drag stops following.
    if (IsInteractable()) setFromPointer(eventData.position);
}

}  // namespace platform
