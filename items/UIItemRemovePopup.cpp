/*
 * Names UIPopup as the described base; a second instance waking later would replace the first in
 * the slot.
 */
#include "items/UIItemRemovePopup.h"

#include "core/registry/GameSceneClass.h"

void UIItemRemovePopup::describe(platform::TypeBuilder<UIItemRemovePopup>& t) {
    t.base<UIPopup>();
}

void UIItemRemovePopup::Awake() {
    GameSceneClass::_gUIItemRemovePopup = this;
    UIPopup::Awake();
}
