/*
 * Overrides Awake to take the registry slot; the explicit base call keeps UIPopup's own start-up
 * running.
 */
#include "lobby/UIGetItemPopup.h"

#include "core/registry/GameSceneClass.h"

void UIGetItemPopup::describe(platform::TypeBuilder<UIGetItemPopup>& t) {
    t.base<UIPopup>();
}

void UIGetItemPopup::Awake() {
    GameSceneClass::_gUIGetItemPopup = this;
    UIPopup::Awake();
}
