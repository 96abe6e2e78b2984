/*
 * Turns the component's fields into at most one quad per populate() call, with the rectangle and
 * clip taken from the draw context and the colour from Graphic. Sizing to the sprite is a
 * separate, explicit step through the SpriteLibrary.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// fillAmount is registered through its getter and setter, unlike the plain fields, so that values
// set by name are clamped too.
void Image::describe(TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .property("fillAmount", &Image::getFillAmount, &Image::setFillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("grey", &Image::grey);
}

void Image::setFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    // Without a sprite there is no native size to ask for, and the rectangle keeps its current
    // one.
    if (!rt || sprite.empty()) return;
    Vector2 size = engine().service<SpriteLibrary>().nativeSize(sprite);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::populate(DrawList& out, const UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    QuadDraw q;
    q.rect = ctx.toScreen(rt->worldRect());
    q.sprite = sprite;
    q.color = drawColor(ctx);
    q.grey = grey;
    q.clip = ctx.clip;
    // For the other types the fill settings are left out of the quad and have no effect.
    if (type == Type::Filled) q.fill = ImageFill{fillMethod, fillOrigin, fillAmount, fillClockwise};
    // Tested on the final colour, since a tint or a canvas group can bring the alpha to 0 even
    // when the image's own colour is opaque.
    if (q.color.a <= 0 || q.rect.width <= 0 || q.rect.height <= 0) return;
    out.add(std::move(q));
}

}  // namespace platform
