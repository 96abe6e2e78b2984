/*
 * Runs the spawning of a champion fight from the row in UserData::_selectChampData.
 * setDefaultChampWaveData has to run at the start of each fight, because it resets the flags, the
 * group cursor and the champion reference that processWaveData reads on its ticks. The first
 * active tick makes the champion; a countdown then releases one escort group each time it runs
 * out. Both paths go through generateMonster, which hands the champion back through _champEn, and
 * an empty _champEn stops the escorts.
 */
#include "combatants/MGBossWave.h"

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGTeam.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/CONChampSkill.h"
#include "combatants/champions/MGChamp.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void MGBossWave::setDefaultChampWaveData() {
    const GDEChampWaveData* row = UserData::_selectChampData;
    if (!row) spdlog::error("a champion fight without a selected champion row: nothing will spawn");
    // The group count follows MonNames alone. MonNums may be shorter, which is why spawnGroup
    // checks its index against that list separately.
    monGroupMaxCount = row ? static_cast<int>(row->MonNames().size()) : 0;
    monGroupCurIdx = 0;
    _groupDelayTimer = row ? row->GroupTerm() : 0.0f;
    _bossSpwanDone = _groupDone = _waveDone = false;
    _champEn = nullptr;
    warnedGroups_.clear();
}

void MGBossWave::processWaveData() {
    if (!Global::_bDuringChampMode || _waveDone) {
        _groupDelayTimer = 1;
        return;
    }
    const GDEChampWaveData* row = UserData::_selectChampData;
    if (!row) return;
    if (!_bossSpwanDone) {
        spawnChampion(*row);
        // Set even when the champion could not be made, so the attempt and its error come once per
        // fight and not every frame.
        _bossSpwanDone = true;
    }
    _groupDelayTimer -= platform::Time::deltaTime();
    if (_groupDelayTimer > 0) return;
    CONChamp* champ = _champEn.get();
    if (!champ) return;
    const CONChampSkill* skill = champ->_myChampSkill.get();
    // The delay is set afresh and the overshoot dropped: with a term of 5, a timer that has
    // reached -0.01 goes back to 5, not to 4.99. While the champion's _bSummonOn is set, groups
    // follow at 0.4 instead.
    _groupDelayTimer = skill && skill->_bSummonOn ? 0.4f : row->GroupTerm();
    spawnGroup(*row);
}

void MGBossWave::spawnChampion(const GDEChampWaveData& row) {
    generateMonster(1, row.ChampName(), row.MonLv(), row.EnhanceLv(), eMonType::Champ);
    CONChamp* champ = _champEn.get();
    if (!champ) {
        spdlog::error(
            "champion {} could not be created (no champion kind or template): the fight has no escort "
            "groups",
            row.ChampName());
        return;
    }
    spdlog::debug("챔피언 이름 : {}", row.ChampName());
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game && game->_gChampManager) game->_gChampManager->addChampDicList(champ->_myKind, *champ);
}

void MGBossWave::spawnGroup(const GDEChampWaveData& row) {
    if (monGroupMaxCount <= 0) {
        warnGroup(0, "the champion row lists no escort group");
        return;
    }
    const int index = monGroupCurIdx;
    // The cursor moves on before the checks below, so a group that cannot spawn does not hold up
    // the ones after it. With 3 groups the order is 0, 1, 2, 0.
    monGroupCurIdx = (monGroupCurIdx + 1) % monGroupMaxCount;
    const auto& counts = row.MonNums();
    if (static_cast<std::size_t>(index) >= counts.size()) {
        warnGroup(index, "the champion row has no MonNums entry for it");
        return;
    }
    // One less than the table's number: an entry of 4 makes 3 units, and an entry of 1 or less
    // makes none because the loop in generateMonster does not run.
    monSpwanNum = counts[static_cast<std::size_t>(index)] - 1;
    const std::string& kindName = row.MonNames()[static_cast<std::size_t>(index)];
    if (!EnumFromName<ePrefabs>(kindName)) {
        warnGroup(index, "its kind " + kindName + " is no unit kind");
        return;
    }
    generateMonster(monSpwanNum, kindName, row.MonLv(), row.EnhanceLv(), eMonType::Normal);
}

void MGBossWave::warnGroup(int index, const std::string& what) {
    // insert reports true only for an index not yet in the set, and setDefaultChampWaveData
    // empties the set for the next fight.
    if (warnedGroups_.insert(index).second)
        spdlog::warn("champion escort group {} spawns nothing: {}", index, what);
}

void MGBossWave::generateMonster(int count, const std::string& kindName, int level, int enhanceLevel,
                                 eMonType type) {
    const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(kindName);
    MGGame* game = GameSceneClass::_gMGGame.get();
    // The callers report an unknown kind once; this may run every group.
    if (!kind || !game || !game->_gTeamManager) return;
    for (int i = 0; i < count; ++i) {
        auto* unit =
            dynamic_cast<CONCharacter*>(game->_gTeamManager->createTeamCharacter(*kind, eTeam::Team2));
        if (!unit) return;
        unit->initChar(level, enhanceLevel);
        unit->initMonTypeDt(type);
        if (type != eMonType::Champ) continue;
        auto* champ = dynamic_cast<CONChamp*>(unit);
        if (!champ) {
            // A boss that no fall of it could end the fight with would hold the field for good.
            unit->setActive(false);
            continue;
        }
        _champEn = champ;
        const platform::Vector3 at = champ->transform().position();
        // Only x and y are replaced; the champion keeps the z it was created with.
        champ->setPosition(Environments::_genPos2, 3.5f, at.z);
    }
}
