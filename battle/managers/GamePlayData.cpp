#include "battle/managers/GamePlayData.h"

void GamePlayData::init() {
    _wpDic.clear();
    _wpDic.emplace(eTeam::Team1, 0.0f);
    _wpDic.emplace(eTeam::Team2, 0.0f);
}
