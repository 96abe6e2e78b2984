#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The popup that shows what a claim gave, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIGetItemPopup.
class UIGetItemPopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIGetItemPopup>& t);

protected:
    void Awake() override;
};
