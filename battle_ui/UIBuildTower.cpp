/*
 * Sets the popup's shared pointer first, then runs UIPopup's own Awake.
 */
#include "battle_ui/UIBuildTower.h"

#include "core/registry/GameSceneClass.h"

void UIBuildTower::describe(platform::TypeBuilder<UIBuildTower>& t) {
    t.base<UIPopup>();
}

void UIBuildTower::Awake() {
    GameSceneClass::_gUIBuildTower = this;
    UIPopup::Awake();
}
