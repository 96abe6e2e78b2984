#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The key popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIKeyPopup.
class UIKeyPopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIKeyPopup>& t);

protected:
    void Awake() override;
};
