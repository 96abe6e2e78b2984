/*
 * Registers the popup first, then lets the base capture scale and bind closing.
 */
#include "lobby/UIRewardPopup.h"

#include "core/registry/GameSceneClass.h"

void UIRewardPopup::describe(platform::TypeBuilder<UIRewardPopup>& t) {
    t.base<UIPopup>();
}

void UIRewardPopup::Awake() {
    GameSceneClass::_gUIRewardPopup = this;
    UIPopup::Awake();
}
