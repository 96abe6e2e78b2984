#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class UIStamina;

// The top bar's root, made on every arrival in the lobby; registers itself in
// GameSceneClass::_gTopBarUiRoot.
class UIRootTopBar : public platform::Component {
public:
    // The pause toggle: Playing becomes Paused (time stopped, pause panel shown) and anything else
    // becomes Playing (the remembered play speed again, pause panel moved off screen).
    void setGameStatus();
    // Checks the offline town reward one second later.
    void TownRewardCheck();

    platform::Ref<UIStamina> _uiStamina;
    platform::Ref<platform::GameObject> _buffBarObj;
    platform::Ref<platform::GameObject> _bossHpBarObj;
    platform::Ref<platform::GameObject> _topSubOption;

protected:
    void Awake() override;
};
