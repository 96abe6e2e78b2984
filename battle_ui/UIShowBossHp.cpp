/*
 * Points the inherited HP bar at the boss values in GamePlayData; UIShowBaseHp does the drawing.
 */
#include "battle_ui/UIShowBossHp.h"

#include "battle/managers/GamePlayData.h"

void UIShowBossHp::describe(platform::TypeBuilder<UIShowBossHp>& t) {
    t.base<UIShowBaseHp>();
}

float UIShowBossHp::currentHp() const {
    return GamePlayData::_bossCurHp;
}

float UIShowBossHp::maximumHp() const {
    return GamePlayData::_bossMaxHp;
}
