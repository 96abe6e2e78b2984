#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The tower build and tree popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIBuildTower.
class UIBuildTower : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIBuildTower>& t);

protected:
    void Awake() override;
};
