/*
 * Supplies what drawable components share: the final colour, the default hit test and the tint
 * with its keeper.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::setTint(const Color& tint, Component* keeper) {
    tint_ = tint;
    Component* before = tintKeeper_.get();
    // The keeper's own writes don't wake it, or it could never idle.
    if (before && before != keeper) before->wakeUpdates();
    // A write without a keeper leaves the recorded one in place, so that widget is woken by this
    // write and by later ones too.
    if (keeper) tintKeeper_ = Ref<Component>(keeper);
}

RectTransform* Graphic::rectTransform() const {
    return componentCast<RectTransform>(&transform());
}

Color Graphic::drawColor(const UiDrawContext& ctx) const {
    // The canvas groups' alpha fades only the alpha channel; red, green and blue depend on colour
    // and tint alone.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * ctx.alpha};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

}  // namespace platform
