/*
 * Fills the shared slot before UIPopup::Awake, so the base step can already find this popup there.
 */
#include "items/UIKeyPopup.h"

#include "core/registry/GameSceneClass.h"

void UIKeyPopup::describe(platform::TypeBuilder<UIKeyPopup>& t) {
    t.base<UIPopup>();
}

void UIKeyPopup::Awake() {
    GameSceneClass::_gUIKeyPopup = this;
    UIPopup::Awake();
}
