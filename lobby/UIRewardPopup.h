#pragma once

#include "lobby/UIPopup.h"
#include "platform/engine/TypeBuilder.h"

// The reward popup, one of the main scene's shared popups. Registers itself in
// GameSceneClass::_gUIRewardPopup.
class UIRewardPopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIRewardPopup>& t);

protected:
    void Awake() override;
};
