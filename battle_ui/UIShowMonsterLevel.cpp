/*
 * Each frame while a game is registered, formats the monster level from the user's wave data into
 * the text; without a game it returns early and the text keeps its last content.
 */
#include "battle_ui/UIShowMonsterLevel.h"

#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

void UIShowMonsterLevel::describe(platform::TypeBuilder<UIShowMonsterLevel>& t) {
    t.field("_MonLevelText", &UIShowMonsterLevel::_MonLevelText);
}

void UIShowMonsterLevel::Awake() {
    _mySb.clear();
}

void UIShowMonsterLevel::Update() {
    if (!GameSceneClass::_gMGGame) return;
    _mySb = platform::NetFormat::Format("몬스터 레벨 : {0}", UserData::_myWaveData.monLevel);
    if (_MonLevelText) _MonLevelText->setText(_mySb);
}
