/*
 * Keeps the automatic-skill flag, the button's look and the skill caster in step: enabling,
 * toggling and turning on each redraw the button and then call the caster.
 */
#include "battle_ui/UIEtcAutoSkillButton.h"

#include "combatants/heroes/MGAutoSkill.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"

void UIEtcAutoSkillButton::describe(platform::TypeBuilder<UIEtcAutoSkillButton>& t) {
    t.base<UIEtcSwitchButton>()
        .method("ToggleAutoSkill", &UIEtcAutoSkillButton::ToggleAutoSkill)
        .method("setAutoBattleText", &UIEtcAutoSkillButton::setAutoBattleText);
}

void UIEtcAutoSkillButton::OnEnable() {
    setAutoBattleText();
    playAutoSkill();
}

void UIEtcAutoSkillButton::ToggleAutoSkill() {
    flip(UserData::_autoSkillOnOff, "_autoSkillOnOff");
    setAutoBattleText();
    playAutoSkill();
}

// Sets the flag instead of flipping it, so a purchase made while the skill is already on leaves it
// on.
void UIEtcAutoSkillButton::TurnOnAutoSkill() {
    UserData::_autoSkillOnOff = 1;
    PlayerPrefEx::setInt("_autoSkillOnOff", UserData::_autoSkillOnOff);
    setAutoBattleText();
    playAutoSkill();
}

void UIEtcAutoSkillButton::setAutoBattleText() {
    draw(UserData::_autoSkillOnOff == 1, "Btn_Blue");
}

void UIEtcAutoSkillButton::playAutoSkill() {
    // Called after switching off as well as on, with no argument to tell which.
    if (MGAutoSkill* caster = GameSceneClass::_gMGAutoSkill.get()) caster->playAutoSkill();
}
