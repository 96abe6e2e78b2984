/*
 * Ties the shared switch button to the automatic-battle flag: enabling draws it from the flag, and
 * a press flips the flag before redrawing, so the look follows the new value.
 */
#include "battle_ui/UIEtcAutoBattleButton.h"

#include "core/saved/UserData.h"

void UIEtcAutoBattleButton::describe(platform::TypeBuilder<UIEtcAutoBattleButton>& t) {
    t.base<UIEtcSwitchButton>()
        .method("ToggleAutoBattle", &UIEtcAutoBattleButton::ToggleAutoBattle)
        .method("setAutoBattleText", &UIEtcAutoBattleButton::setAutoBattleText);
}

void UIEtcAutoBattleButton::OnEnable() {
    setAutoBattleText();
}

void UIEtcAutoBattleButton::ToggleAutoBattle() {
    flip(UserData::_autoBattleOnOff, "_autoBattleOnOff");
    setAutoBattleText();
}

void UIEtcAutoBattleButton::setAutoBattleText() {
    // Only the value 1 counts as on.
    draw(UserData::_autoBattleOnOff == 1, "Btn_Orange");
}
