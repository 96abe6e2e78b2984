#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

class DrawList;
class RectTransform;

// Something drawn on a canvas: a colour, and whether presses stop at it. Graphics draw in tree order
// (parents before children, siblings in order); presses go to the last drawn graphic under the pointer.
class Graphic : public Component {
public:
    static void describe(TypeBuilder<Graphic>& t);

    Color color;
    bool raycastTarget = true;
    // Set by the widget that owns the graphic (press feedback, a toggle's mark); multiplies the colour.
    const Color& tint() const { return tint_; }
    // `keeper` is a widget that keeps the tint up to date and idles while it is: whoever kept it
    // before is woken (Component::wakeUpdates) when another writes it, so that it can put it right.
    void setTint(const Color& tint, Component* keeper = nullptr);

    // The colour as drawn: colour times tint, faded by the canvas groups above.
    Color drawColor(const UiDrawContext& ctx) const;

    RectTransform* rectTransform() const;
    // Whether a screen point (y up) is on this graphic; the rectangle test by default.
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void populate(DrawList& out, const UiDrawContext& ctx) const = 0;

private:
    Color tint_;
    Ref<Component> tintKeeper_;
};

}  // namespace platform
