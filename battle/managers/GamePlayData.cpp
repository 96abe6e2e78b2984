#include "battle/managers/GamePlayData.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::map<eTeam, float> GamePlayData::_wpDic;

void GamePlayData::init() {
    _wpDic.clear();
    _wpDic.emplace(eTeam::Team1, 0.0f);
    _wpDic.emplace(eTeam::Team2, 0.0f);
}
