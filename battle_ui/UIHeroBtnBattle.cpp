#include "battle_ui/UIHeroBtnBattle.h"

#include "core/enums/EnumText.h"
#include "platform/engine/EventLog.h"

void UIHeroBtnBattle::describe(platform::TypeBuilder<UIHeroBtnBattle>& t) {
    t.field("_myKind", &UIHeroBtnBattle::_myKind);
}

void UIHeroBtnBattle::pushedHeroBtn() {
    if (_myStat == eHeroBtnState::SummonAble) {
        _myStat = eHeroBtnState::SkillCooling;
    } else if (_myStat == eHeroBtnState::SkillAble) {
        _myStat = eHeroBtnState::DuringSkill;
    }
    platform::EventLog::record("button", "{} pushed {}", EnumName(_myKind), EnumName(_myStat));
}

void UIHeroBtnBattle::skillDone() {
    if (_myStat == eHeroBtnState::DuringSkill) _myStat = eHeroBtnState::SkillCooling;
    platform::EventLog::record("button", "{} skillDone {}", EnumName(_myKind), EnumName(_myStat));
}
