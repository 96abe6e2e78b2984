#pragma once

#include "battle_ui/UIEtcSwitchButton.h"

// The automatic-skill switch; every change, and every enable, tells the automatic caster.
class UIEtcAutoSkillButton : public UIEtcSwitchButton {
public:
    static void describe(platform::TypeBuilder<UIEtcAutoSkillButton>& t);

    // Its button: the switch flipped, saved, redrawn, and the caster told.
    void ToggleAutoSkill();
    // The bought offer: the switch on (whatever it was), saved, redrawn, and the caster told.
    void TurnOnAutoSkill();
    // "Btn_Blue" with a white icon while on, else "Btn_White" with a grey one.
    void setAutoBattleText();

protected:
    void OnEnable() override;

private:
    static void playAutoSkill();
};
