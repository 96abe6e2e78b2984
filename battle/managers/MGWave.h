#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/actors/eMonType.h"
#include "core/registry/ePrefabs.h"

// One monster group of a wave.
struct sGWD {
    ePrefabs _kind{};
    std::string _race;
    eMonType _monType = eMonType::Normal;
    int _groupNum = 0;
    // Carried from the wave record; spawning does not read it.
    int _level = 0;
    int _Count = 0;
};

// The endless wave builder and spawner, owned by the game root and ticked by it every frame. It turns
// the saved wave index into monster groups and spawns one group on Team2 every spawn interval while
// a stage runs.
class MGWave {
public:
    // Logs the saved wave and builds it.
    MGWave();
    virtual ~MGWave() = default;

    // The wave timer, then the spawning of the next group.
    virtual void update();

    // The group count and the pattern row of the saved wave, written into the wave record.
    void SetNextWaveGroupNum();
    // The groups of the saved wave, its monster total and its expected duration.
    void InitAutoWaveData();
    void processWaveTimer();
    void processAutoWaveData();
    // `count` monsters of the kind on Team2 at the battle's monster level.
    void generateMonster(ePrefabs kind, int count, eMonType monType);

    // The saved wave index; an index below 1 reads as 1.
    static int currentWaveIndex();
    // Whether the AutoWave row with these columns is active at wave w.
    static bool isRowActive(int w, int startNum, int streamNum, int term);

    std::vector<sGWD> _monKindList;
    std::vector<sGWD> _waveList;
    std::array<int, 9> _spwanDtList{5, 4, 3, 4, 3, 5, 3, 5, 4};
    int PTRN_MAX_NUM = 0;
    float _groupAccumNum = 0;
    float _waveTimer = 0;
    int _wavePrsIdx = 0;
    bool _waveDone = false;
    int monMaxNumInWave = 0;
    float remainWaveMaxTime = 0;
    float remainWaveTime = 0;

private:
    static float spawnInterval();
};
