/*
 * Binds values of interface components to tweens, by member pointer where the whole value moves
 * and by a pair of lambdas where only part of it does. Colours and group alpha are written
 * straight to their fields, while positions and slider values go through setters.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace platform {

// Changes alpha alone: a group faded to 0 keeps its interactable and blocksRaycasts flags, so turn
// those off separately if it must stop taking input.
std::shared_ptr<Tween> UiTweens::fade(CanvasGroup& group, float to, float duration) {
    return Tweens::field(Ref<CanvasGroup>(group), &CanvasGroup::alpha, to, duration);
}

// Leaves the other channels as they are. A color() tween on the same graphic writes alpha too, so
// whichever runs later in the frame decides it.
std::shared_ptr<Tween> UiTweens::fade(Graphic& graphic, float to, float duration) {
    return Tweens::component<Graphic, float>(
        Ref<Graphic>(graphic), [](Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& a) { g.color.a = a; }, to, duration);
}

std::shared_ptr<Tween> UiTweens::color(Graphic& graphic, const Color& to, float duration) {
    return Tweens::field(Ref<Graphic>(graphic), &Graphic::color, to, duration);
}

std::shared_ptr<Tween> UiTweens::anchorPos(RectTransform& target, const Vector2& to, float duration) {
    return Tweens::property(Ref<RectTransform>(target), &RectTransform::anchoredPosition,
                            &RectTransform::setAnchoredPosition, to, duration);
}

std::shared_ptr<Tween> UiTweens::anchorPosX(RectTransform& target, float to, float duration) {
    return Tweens::component<RectTransform, float>(
        Ref<RectTransform>(target), [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, const float& x) {
            // Reads y afresh at each step, so anchorPosY can run alongside: from (10, 20), a step
            // to 15 sets (15, 20).
            r.setAnchoredPosition({x, r.anchoredPosition().y});
        },
        to, duration);
}

std::shared_ptr<Tween> UiTweens::anchorPosY(RectTransform& target, float to, float duration) {
    return Tweens::component<RectTransform, float>(
        Ref<RectTransform>(target), [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, const float& y) {
            r.setAnchoredPosition({r.anchoredPosition().x, y});
        },
        to, duration);
}

std::shared_ptr<Tween> UiTweens::value(Slider& slider, float to, float duration) {
    return Tweens::property(Ref<Slider>(slider), &Slider::value, &Slider::setValue, to, duration);
}

}  // namespace platform
