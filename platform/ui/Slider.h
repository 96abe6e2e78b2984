#pragma once

#include "platform/engine/EnumNames.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A value between minValue and maxValue shown by a fill and a handle, set by pressing or dragging along
// the fill area. onValueChanged runs only on a change.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void describe(TypeBuilder<Slider>& t);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers) whenever it is read.
    float value() const;
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(Vector2 screenPoint);

    float value_ = 0;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::Slider::Direction> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
};
