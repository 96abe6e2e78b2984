/*
 * Stores the popup in its registry slot on waking, then runs UIPopup's own Awake.
 */
#include "items/UIItemInfoPopup.h"

#include "core/registry/GameSceneClass.h"

void UIItemInfoPopup::describe(platform::TypeBuilder<UIItemInfoPopup>& t) {
    t.base<UIPopup>();
}

void UIItemInfoPopup::Awake() {
    GameSceneClass::_gUIItemInfoPopup = this;
    UIPopup::Awake();
}
