/*
 * Publishes the popup in GameSceneClass before running the base popup's Awake, and declares
 * UIPopup as its base.
 */
#include "online/UIShopPackagePopup.h"

#include "core/registry/GameSceneClass.h"

void UIShopPackagePopup::describe(platform::TypeBuilder<UIShopPackagePopup>& t) {
    t.base<UIPopup>();
}

void UIShopPackagePopup::Awake() {
    GameSceneClass::_gUIShopPackagePopup = this;
    UIPopup::Awake();
}
