/*
 * Keeps the stage progress, the star rewards and the stamina, and also holds the calls that add
 * and spend keys. Init loads the state, fills in missing values, brings shorter stage lists up to
 * full length and stores the result through SaveData. Stamina and keys are spent by the same
 * helper, which starts the refill timer; stamina is then stored here and keys through
 * UserItemData. Init needs DBLoader's tables, and both Init methods have to run before a call that
 * saves.
 */
#include "core/saved/UserStageData.h"

#include <spdlog/spdlog.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserItemData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEEtcStageData.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/util/Util.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::optional<StageData> UserStageData::_selectStage;
platform::serial::NetList<int32_t> UserStageData::_starReward;
platform::serial::NetList<int32_t> UserStageData::_champClearList;
std::string UserStageData::_mapName;
platform::serial::NetList<StageData> UserStageData::_stageDataList;

namespace {

// Both ends count. Stages are added in order of number, so in a list begun at 1, stage n sits at
// position n - 1.
void appendStages(int from, int to) {
    for (int idx = from; idx <= to; ++idx) {
        StageData stage;
        stage.InitData(idx, false, false);
        UserStageData::_stageDataList.Add(stage);
    }
}

// Spends count from held when there is that much; a spend that leaves the cap starts the
// regeneration timer.
bool spend(int32_t& held, int count, int cap, int32_t& endTime, int reloadSeconds) {
    if (held < count) return false;
    // With a cap of 10, going from 10 to 7 starts the timer, while 12 to 10 does not, as the cap
    // is still met. Going from 8 to 5 leaves the end time alone, so spending more does not push
    // back a refill already under way. The test needs held as it was before the spend.
    if (held >= cap && held - count < cap) endTime = Util::GetUnixTime() + reloadSeconds;
    held -= count;
    return true;
}

}  // namespace

void UserStageData::Init() {
    _selectStage.reset();
    _staminaEndTime = PlayerPrefEx::getInt("_staminaEndTime");
    _mapInfoPopup = PlayerPrefEx::getInt("_mapInfoPopup");
    _bossSelectDiff = PlayerPrefEx::getInt("_bossSelectDiff");
    _bossSelectIdx = PlayerPrefEx::getInt("_bossSelectIdx");
    _newIcon = PlayerPrefEx::getInt("_newIcon");
    _champNewIcon = PlayerPrefEx::getInt("_champNewIcon");
    _selectDiff = PlayerPrefEx::getInt("_selectDiff");
    // Changed in memory only, as is _bestStageIdx below; the SaveData at the end of Init stores
    // both.
    if (_bossSelectIdx == 0) _bossSelectIdx = 1;
    _ifIdx = PlayerPrefEx::getInt("_ifIdx");
    _ifBsetIdx = PlayerPrefEx::getInt("_ifBsetIdx");
    if (_ifBsetIdx == 0) {
        _ifBsetIdx = _ifIdx;
        PlayerPrefEx::setInt("_ifBsetIdx", _ifBsetIdx);
    }
    _bestStageIdx = PlayerPrefEx::getInt("_bestStageIdx");
    if (_bestStageIdx == 0) _bestStageIdx = 1;
    _ifReward = PlayerPrefEx::getInt("_ifReward");
    _mapTutorial = PlayerPrefEx::getInt("_mapTutorial");
    if (_ifIdx == 0) {
        _ifIdx = 1;
        PlayerPrefEx::setInt("_ifIdx", 1);
    }
    if (DBLoader::etcStageDts().empty()) {
        spdlog::warn("No EtcStage row: stamina has a cap and a reload time of 0");
        _staminaMax = 0;
        _staminaReloadTime = 0;
    } else {
        _staminaMax = DBLoader::etcStageDts().front().BaseStamina();
        _staminaReloadTime = DBLoader::etcStageDts().front().TimeStamina();
    }
    _staminaCnt = PlayerPrefEx::getInt("_staminaCnt");
    // An end time of 0 means none was ever stored, so the first refill is counted from now.
    if (_staminaEndTime == 0) {
        _staminaEndTime = Util::GetUnixTime() + _staminaReloadTime;
        PlayerPrefEx::setInt("_staminaEndTime", _staminaEndTime);
    }
    // An end time of -1 stands for a stopped timer. If the count is below the cap, for instance
    // after the table's cap was raised, the timer is started again. This needs the cap and the
    // count, both read above.
    if (_staminaEndTime == -1 && _staminaCnt < _staminaMax)
        _staminaEndTime = Util::GetUnixTime() + _staminaReloadTime;

    _stageDataList = PlayerPrefEx::getList<StageData>("_stageDataList");
    // An empty list marks a new player, who starts with full stamina and the stages from 1 on.
    if (_stageDataList.Count() == 0) {
        _staminaCnt = _staminaMax;
        appendStages(1, kStageCount);
    }
    // A list of 50 is continued from stage 51, which keeps number and position in step. This comes
    // after the empty case, since an empty list would otherwise begin at 51.
    if (_stageDataList.Count() <= 50) appendStages(51, kStageCount);

    _starBugCheck = PlayerPrefEx::getInt("_starBugCheck");
    _starReward = PlayerPrefEx::getList<int32_t>("_starReward");
    // Takes 108 and 109 out of the claimed rewards once. The flag keeps later starts from removing
    // them again; it is written here because SaveData does not include it.
    if (_starBugCheck == 0) {
        _starReward.Remove(108);
        _starReward.Remove(109);
        _starBugCheck = 1;
        PlayerPrefEx::setInt("_starBugCheck", 1);
    }
    _champClearList = PlayerPrefEx::getList<int32_t>("_champClearList");
    SaveData();
}

void UserStageData::SaveData() {
    PlayerPrefEx::setList("_starReward", _starReward);
    PlayerPrefEx::setList("_champClearList", _champClearList);
    PlayerPrefEx::setList("_stageDataList", _stageDataList);
    PlayerPrefEx::setInt("_staminaEndTime", _staminaEndTime);
    PlayerPrefEx::setInt("_staminaCnt", _staminaCnt);
    PlayerPrefEx::setInt("_newIcon", _newIcon);
    PlayerPrefEx::setInt("_champNewIcon", _champNewIcon);
    PlayerPrefEx::setInt("_ifIdx", _ifIdx);
    PlayerPrefEx::setInt("_ifBsetIdx", _ifBsetIdx);
    PlayerPrefEx::setInt("_bestStageIdx", _bestStageIdx);
    PlayerPrefEx::setInt("_ifReward", _ifReward);
    PlayerPrefEx::setInt("_mapTutorial", _mapTutorial);
    PlayerPrefEx::setInt("_bossSelectDiff", _bossSelectDiff);
    PlayerPrefEx::setInt("_bossSelectIdx", _bossSelectIdx);
    PlayerPrefEx::setInt("_selectDiff", _selectDiff);
    PlayerPrefEx::setInt("_mapInfoPopup", _mapInfoPopup);
}

// Searches by stage number, not by position, and gives null when there is no such stage. The
// pointer leads into the list, so changes made through it are stored by the next SaveData; do not
// hold it while stages are added.
StageData* UserStageData::GetStageData(int idx) {
    for (int i = 0; i < _stageDataList.Count(); ++i) {
        if (_stageDataList[i]._idx == idx) return &_stageDataList[i];
    }
    return nullptr;
}

// Counts cleared stages, one each, among the 50 positions from firstPosition. It takes a position,
// not a stage number: 50 covers positions 50 to 99, which are stages 51 to 100. A shorter list
// ends the count early.
int UserStageData::GetClearStarCnt(int firstPosition) {
    int count = 0;
    for (int i = firstPosition; i < firstPosition + 50 && i < _stageDataList.Count(); ++i) {
        // The sign is tested first, so that a negative position is skipped and not used as an
        // index.
        if (i < 0 || !_stageDataList[i]._clear) continue;
        spdlog::debug("cleared stage {}", _stageDataList[i]._idx);
        ++count;
    }
    return count;
}

// Adds without looking at the cap, so stamina can rise above it, and leaves the timer as it is.
void UserStageData::AddStamina(int count) {
    _staminaCnt += count;
    SaveData();
}

// False means too little stamina; nothing is then changed or stored.
bool UserStageData::UseStamina(int count) {
    if (!spend(_staminaCnt, count, _staminaMax, _staminaEndTime, _staminaReloadTime)) return false;
    SaveData();
    return true;
}

void UserStageData::AddKey(int count) {
    UserItemData::_keyCnt += count;
    UserItemData::SaveData();
}

bool UserStageData::UseKey(int count) {
    // An empty table gives a cool time of 0 and a key cap of 0. With that cap, spend does not
    // start the timer, since the count cannot fall below 0.
    const int coolTime = DBLoader::itemEtcDts().empty() ? 0 : DBLoader::itemEtcDts().front().KeyCoolTime();
    if (!spend(UserItemData::_keyCnt, count, UserItemData::GetKeyMaxCnt(), UserItemData::_keyEndTime,
               coolTime)) {
        return false;
    }
    UserItemData::SaveData();
    return true;
}
