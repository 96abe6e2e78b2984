/*
 * Turns the saved wave record into a list of monster groups and spawns them one at a time.
 * InitAutoWaveData picks the AutoWave rows active at the wave index, then walks a pattern row to
 * fill _waveList; update advances the clock and hands the next group to generateMonster when
 * _waveTimer runs out. The group count and pattern row it reads are written by
 * SetNextWaveGroupNum, so that call has to come first when the index changes. Building also
 * advances monSpwanType in the saved record, so two builds of one wave can differ in group sizes.
 */
#include "battle/managers/MGWave.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEAutoWaveData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEStageData.h"
#include "core/tables/GDEWavePatternData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Time.h"

namespace {

// The saved group-size index brought into 1..9.
int wrappedSpawnType(int type) {
    // The second remainder is needed because % keeps the sign of a negative left side: 0 gives -1,
    // then 8, then 9, while 10 gives 1.
    return ((type - 1) % 9 + 9) % 9 + 1;
}

}  // namespace

MGWave::MGWave() {
    // Read before the build, which looks up the boss group under this number; without extra values
    // it stays 0.
    if (const GDEExtraValueData* extra = DBLoader::GetExtraValueData()) PTRN_MAX_NUM = extra->BossIdNum();
    spdlog::info("wave manager: saved wave {}", UserData::_myWaveData.idx);
    InitAutoWaveData();
}

int MGWave::currentWaveIndex() {
    return std::max(1, UserData::_myWaveData.idx);
}

bool MGWave::isRowActive(int w, int startNum, int streamNum, int term) {
    if (w == startNum) return true;
    if (startNum <= w && w < startNum + streamNum) return true;
    // Finds the latest repeat that has begun by w. With start 3, stream 2 and term 5, wave 9 gives
    // k = 1 and s = 8, so it is active, while wave 10 is not. A term of 0 means no repeat and
    // avoids dividing by zero.
    int k = 1;
    if (w >= startNum) k = term == 0 ? 0 : (w - startNum) / term;
    const int s = startNum + k * term;
    return s <= w && w < s + streamNum;
}

void MGWave::SetNextWaveGroupNum() {
    WaveData& record = UserData::_myWaveData;
    const int w = currentWaveIndex();
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    const int groupStart = extra ? extra->MonGroupStart() : 0;
    const int groupMax = extra ? extra->MonGroupMax() : 0;
    if (record.groupMaxCount < groupMax) {
        if (w == 1) {
            _groupAccumNum = static_cast<float>(groupStart);
            record.groupMaxCount = groupStart;
        } else {
            const float basic = extra ? extra->MonGroupBasic() : 0.0f;
            _groupAccumNum = basic * static_cast<float>(w) + static_cast<float>(groupStart);
            // The fraction is cut off: basic 0.5, start 3 and wave 5 give 5.5, stored as 5 groups.
            record.groupMaxCount = static_cast<int>(_groupAccumNum);
        }
    } else {
        record.groupMaxCount = groupMax;
    }
    // Pattern rows repeat: with PTRN_MAX_NUM 10, wave 12 uses row 2 and wave 10 uses row 0.
    record.groupPtrnType = PTRN_MAX_NUM == 0 ? w : w % PTRN_MAX_NUM;
}

void MGWave::InitAutoWaveData() {
    _monKindList.clear();
    _waveList.clear();
    monMaxNumInWave = 0;
    _waveDone = false;
    _waveTimer = 0;
    _wavePrsIdx = 0;

    WaveData& record = UserData::_myWaveData;
    const int w = currentWaveIndex();
    for (const GDEAutoWaveData& row : DBLoader::autoWaveDts()) {
        if (!isRowActive(w, row.StartNum(), row.StreamNum(), row.Term())) continue;
        const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(row.Kind());
        if (!kind) {
            spdlog::error("AutoWave row {}: no kind named \"{}\"; the row is skipped", row.Key(), row.Kind());
            continue;
        }
        _monKindList.push_back({*kind, row.Race(), eMonType::Normal, row.GroupNum(), record.monLevel, 0});
    }
    auto firstOfGroup = [this](int groupNum) -> const sGWD* {
        for (const sGWD& kind : _monKindList) {
            if (kind._groupNum == groupNum) return &kind;
        }
        return nullptr;
    };

    const auto& patterns = DBLoader::wavePtrnDts();
    const int patternRow = record.groupPtrnType;
    if (patternRow < 0 || patternRow >= static_cast<int>(patterns.size())) {
        spdlog::error("wave {}: no WavePattern row {}; the wave has no monster", w, patternRow);
    } else {
        record.monSpwanType = wrappedSpawnType(record.monSpwanType);
        const std::vector<int>& pattern = patterns[static_cast<std::size_t>(patternRow)].PtrnList();
        bool done = false;
        // A pass that matches at least one entry adds a group, so groupMaxCount passes suffice;
        // the limit also ends the loop when no entry matches.
        for (int pass = 0; pass < record.groupMaxCount && !done; ++pass) {
            for (int entry : pattern) {
                const sGWD* kind = firstOfGroup(entry);
                if (!kind) continue;
                // Sizes come from the nine-step list: type 9 gives 4 monsters and the next group,
                // at type 1, gives 5. Golem and Bat groups override the size but still use up a
                // step.
                int count = _spwanDtList[static_cast<std::size_t>(record.monSpwanType - 1)];
                if (kind->_race == "Golem") count = 1;
                if (kind->_race == "Bat") count = 8;
                record.monSpwanType = record.monSpwanType % 9 + 1;
                _waveList.push_back(
                    {kind->_kind, kind->_race, eMonType::Normal, kind->_groupNum, kind->_level, count});
                if (static_cast<int>(_waveList.size()) >= record.groupMaxCount) {
                    // The boss comes on top of the count, so the list can hold groupMaxCount + 1
                    // groups; without an active row of that group number there is no boss.
                    if (const sGWD* boss = firstOfGroup(PTRN_MAX_NUM)) {
                        _waveList.push_back(
                            {boss->_kind, boss->_race, eMonType::Boss, boss->_groupNum, boss->_level, 1});
                    }
                    done = true;
                    break;
                }
            }
        }
        if (_waveList.empty()) spdlog::error("wave {}: pattern {} builds no monster group", w, patternRow);
    }

    for (const sGWD& group : _waveList) monMaxNumInWave += group._Count;
    remainWaveTime = 0;
    remainWaveMaxTime = spawnInterval() * static_cast<float>(_waveList.size()) + 1.0f;
}

float MGWave::spawnInterval() {
    return Environments::_WAVE_DELAY_TIME * (1.0f - UserItemData::_itemBaseData._itemWaveSpawPercent);
}

void MGWave::update() {
    processWaveTimer();
    processAutoWaveData();
}

void MGWave::processWaveTimer() {
    if (!Global::_bDuringStage) return;
    remainWaveTime = std::min(remainWaveTime + platform::Time::deltaTime(), remainWaveMaxTime);
}

void MGWave::processAutoWaveData() {
    // Keeping the timer at 1 while no stage runs delays the first group by a second of game time
    // once one starts.
    if (!Global::_bDuringStage || _waveDone) {
        _waveTimer = 1;
        return;
    }
    _waveTimer -= platform::Time::deltaTime();
    if (_waveTimer > 0) return;
    _waveTimer = spawnInterval();
    if (_wavePrsIdx < static_cast<int>(_waveList.size())) {
        const sGWD group = _waveList[static_cast<std::size_t>(_wavePrsIdx)];
        platform::EventLog::record("wave", "group {} x{}", EnumName(group._kind), group._Count);
        generateMonster(group._kind, group._Count, group._monType);
    }
    ++_wavePrsIdx;
    if (_wavePrsIdx >= static_cast<int>(_waveList.size())) _waveDone = true;
}

void MGWave::generateMonster(ePrefabs kind, int count, eMonType monType) {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gTeamManager) return;
    // Stays 0 in champ mode, without a selected stage, or when that stage has no data.
    int enhancement = 0;
    if (UserStageData::_selectStage && !Global::_bDuringChampMode) {
        if (const GDEStageData* stage = DBLoader::GetStageData(UserStageData::_selectStage->_idx))
            enhancement = stage->EnhanceLv();
    }
    const int level = game->_gStageManager ? game->_gStageManager->_monAverageLevel : 0;
    for (int i = 0; i < count; ++i) {
        auto* monster =
            dynamic_cast<CONCharacter*>(game->_gTeamManager->createTeamCharacter(kind, eTeam::Team2));
        if (!monster) continue;
        monster->initChar(level, enhancement);
        monster->initMonTypeDt(monType);
        monster->changeColor(eHitColor::None);
    }
}
