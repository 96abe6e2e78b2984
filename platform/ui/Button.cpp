/*
 * Reduces a pointer click to Press(), which code can also call directly and which fires onClick
 * only after both state checks pass.
 */
#include "platform/ui/Button.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void Button::describe(TypeBuilder<Button>& t) {
    t.base<Selectable>().field("onClick", &Button::onClick).method("Press", &Button::Press);
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace platform
