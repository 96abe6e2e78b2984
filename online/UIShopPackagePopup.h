#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The shop's package popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIShopPackagePopup.
class UIShopPackagePopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIShopPackagePopup>& t);

protected:
    void Awake() override;
};
