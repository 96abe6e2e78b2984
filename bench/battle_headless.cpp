// Headless battle speed over a typical wave: wave 20 of the shipped tables and templates (real
// monster kinds) against a middle castle side (gate 20, bowman level 20, 5 footmen, 2 bomb men, 2
// catapults, 4 level-20 towers, 3 level-20 heroes; automatic skills on) at 45 frames a second, play speed 1
// and 3. Each wave runs to its end and the next starts as in automatic battle; a fallen castle is rebuilt
// first. The figure is game seconds per wall second.

#include <benchmark/benchmark.h>

#include "bench/BattleBench.h"

#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "combatants/heroes/MGAutoSkill.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "platform/engine/Time.h"

namespace {

constexpr int kWave = 20;
constexpr int kFrameRate = 45;

class MidWave : public BenchBattlefield {
public:
    explicit MidWave(float playSpeed) : BenchBattlefield("headless") {
        CastleSave save;
        save.gateLevel = 20;
        save.bowmanLevel = 20;
        save.footmanLevel = 5;
        save.bombmanLevel = 2;
        save.catapultLevel = 2;
        save.towers = {ePrefabs::RedCannon1, ePrefabs::BlueFrost1, ePrefabs::YellowStorm1,
                       ePrefabs::GreenWind1};
        save.heroes = {ePrefabs::Paladin, ePrefabs::Archer, ePrefabs::Priest};
        save.towerLevel = 20;
        save.heroLevel = 20;
        save.benchTemplates = false;
        fillCastleSide(*this, save);
        UserData::_autoSkillOnOff = 1;
        UserData::_autoBattleOnOff = 1;
        enterLobby();
        engine.core().time().setTargetFrameRate(kFrameRate);
        platform::Time::setTimeScale(playSpeed);
        readyHeroes();
        startNextWave();
    }

    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }

    // One frame; after a wave's end the next one starts.
    void step() {
        engine.step();
        if (!stage()._bWinTeamDone) return;
        if (stage()._defeatTeam == eTeam::Team1) {
            ++losses;
            stage().initSubStage();
            readyHeroes();
        } else {
            ++waves;
        }
        startNextWave();
    }

    int waves = 0;
    int losses = 0;

private:
    void startNextWave() {
        UserData::_myWaveData.idx = kWave;
        MGGameStatistics::instance().initData();
        stage().initStageByAutoBattle();
        stage().startWave();
        if (MGAutoSkill* caster = GameSceneClass::_gMGAutoSkill.get()) caster->playAutoSkill();
    }
};

void BM_HeadlessWave20(benchmark::State& state) {
    const auto playSpeed = static_cast<float>(state.range(0));
    MidWave field(playSpeed);
    stepAndReport(state, field, playSpeed, kFrameRate);
    state.counters["waves"] = field.waves;
    state.counters["losses"] = field.losses;
}
BENCHMARK(BM_HeadlessWave20)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
