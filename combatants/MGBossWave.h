#pragma once

#include <set>
#include <string>

#include "battle/actors/eMonType.h"
#include "platform/engine/Ref.h"

class CONChamp;
class GDEChampWaveData;

// The champion-mode spawner, owned by the game root: the champion in the first tick of the fight,
// then escort groups of the selected champion row on a timer, in table order, for as long as the
// fight lasts. The game root ticks it every frame.
//
// A row that cannot be played as it stands is played as far as it can: no champion (an unknown
// name or no template) means no escort groups, with one error; a group without its count or with
// an unknown kind spawns nothing, with one warning per group and fight.
class MGBossWave {
public:
    MGBossWave() = default;
    virtual ~MGBossWave() = default;

    // A new fight of the selected champion row: group count, first group, the first delay.
    void setDefaultChampWaveData();
    // The per-frame spawning of a champion fight.
    virtual void processWaveData();
    // `count` monsters of the named kind for Team2 at the level and enhance level, of the type; a
    // Champ becomes _champEn and stands at the spawn side, 3.5 up.
    void generateMonster(int count, const std::string& kindName, int level, int enhanceLevel, eMonType type);

    bool _bossSpwanDone = false;
    bool _groupDone = false;
    bool _waveDone = false;
    int monGroupMaxCount = 0;
    int monGroupCurIdx = 0;
    int monSpwanNum = 0;
    float _groupDelayTimer = 0;
    platform::Ref<CONChamp> _champEn;

private:
    void spawnChampion(const GDEChampWaveData& row);
    void spawnGroup(const GDEChampWaveData& row);
    // Once per group and fight.
    void warnGroup(int index, const std::string& what);

    std::set<int> warnedGroups_;
};
