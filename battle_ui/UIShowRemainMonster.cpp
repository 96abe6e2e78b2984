/*
 * Each frame, writes kills over the wave's monster total, so 12 kills out of 30 end in "12 / 30";
 * the first number rises as monsters die. Without a game or a wave manager it returns early and
 * the text keeps its last content.
 */
#include "battle_ui/UIShowRemainMonster.h"

#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGWave.h"
#include "core/registry/GameSceneClass.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

void UIShowRemainMonster::describe(platform::TypeBuilder<UIShowRemainMonster>& t) {
    t.field("_myRemainMonText", &UIShowRemainMonster::_myRemainMonText);
}

void UIShowRemainMonster::Awake() {
    _mySb.clear();
}

void UIShowRemainMonster::Update() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr || !game->_gWaveManager) return;
    _mySb = platform::NetFormat::Format("몬스터 : {0} / {1}", MGGameStatistics::instance().checkKillMonster(),
                                        game->_gWaveManager->monMaxNumInWave);
    if (_myRemainMonText) _myRemainMonText->setText(_mySb);
}
