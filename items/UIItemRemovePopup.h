#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The item discard popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIItemRemovePopup.
class UIItemRemovePopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIItemRemovePopup>& t);

protected:
    void Awake() override;
};
