#pragma once

#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// Tweens of the UI toolkit's values, over Tweens::component: each dies with its component.
class UiTweens {
public:
    // The alpha of a canvas group, or of a graphic's colour.
    static std::shared_ptr<Tween> fade(CanvasGroup& group, float to, float duration);
    static std::shared_ptr<Tween> fade(Graphic& graphic, float to, float duration);
    static std::shared_ptr<Tween> color(Graphic& graphic, const Color& to, float duration);
    static std::shared_ptr<Tween> anchorPos(RectTransform& target, const Vector2& to, float duration);
    static std::shared_ptr<Tween> anchorPosX(RectTransform& target, float to, float duration);
    static std::shared_ptr<Tween> anchorPosY(RectTransform& target, float to, float duration);
    // Through the slider's setter, so its listeners hear every step.
    static std::shared_ptr<Tween> value(Slider& slider, float to, float duration);
};

}  // namespace platform
