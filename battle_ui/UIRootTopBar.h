#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class RectTransform;
}
class UIStamina;

// The top bar's root, made on every arrival in the lobby; registers itself in
// GameSceneClass::_gTopBarUiRoot. It carries the pause toggle with its panel, the stamina ticker
// and the offline town reward check.
// Template fields: "_uiStamina", "_pausePopupObj", "_buffBarObj", "_bossHpBarObj", "_topSubOption".
class UIRootTopBar : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootTopBar>& t);

    // The pause toggle: Playing becomes Paused (time stopped, pause panel shown) and anything else
    // becomes Playing (the remembered play speed again, pause panel moved off screen).
    void setGameStatus();
    // Checks the offline town reward one second later.
    void TownRewardCheck();

    platform::Ref<UIStamina> _uiStamina;
    platform::Ref<platform::GameObject> _pausePopupObj;
    // The pause panel's rectangle, taken on creation.
    platform::Ref<platform::RectTransform> _pauseTrm;
    platform::Ref<platform::GameObject> _buffBarObj;
    platform::Ref<platform::GameObject> _bossHpBarObj;
    platform::Ref<platform::GameObject> _topSubOption;

protected:
    void Awake() override;

private:
    void placePausePanel(bool shown);
};
