#pragma once

#include "battle_ui/UIEtcSwitchButton.h"

// The automatic-battle switch: while on, the next wave starts by itself after a victory.
class UIEtcAutoBattleButton : public UIEtcSwitchButton {
public:
    static void describe(platform::TypeBuilder<UIEtcAutoBattleButton>& t);

    // Its button: the switch flipped, saved and redrawn.
    void ToggleAutoBattle();
    // "Btn_Orange" with a white icon while on, else "Btn_White" with a grey one.
    void setAutoBattleText();

protected:
    void OnEnable() override;
};
