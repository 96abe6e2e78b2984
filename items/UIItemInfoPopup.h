#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The item detail popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIItemInfoPopup.
class UIItemInfoPopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIItemInfoPopup>& t);

protected:
    void Awake() override;
};
