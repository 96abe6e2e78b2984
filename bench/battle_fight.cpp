// A fight of the status machine: 200 probe monsters walking at the castle against 30 probe
// defenders, every one searching, swinging its melee box and taking blows, at play speed 1 and 3.
// The defenders are of a monster kind on the player's side, since searches never target minions.
// Nobody dies (HP is set out of reach), so the load stays the same for every frame measured. The
// counters report the second scheduler's routines (the target checks) per frame.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/sched/Scheduler.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"
#include "tests/game/battle/ProbeCharacter.h"

namespace {

namespace fs = std::filesystem;

class Fight : public BenchBattlefield {
public:
    explicit Fight(float playSpeed) : BenchBattlefield("fight") {
        probe::registerProbe();
        for (const char* kind : {"SlimeGreen", "SlimeWarrior"}) addProbe(kind);
        addTemplate(
            ePrefabs::BaseBlank, "BaseBlank",
            R"({"name": "BaseBlank", "components": [{"type": "CONEntity", "fields": {"_myKind": "BaseBlank"}}]})");
        enterLobby();
        MGGame& game = *GameSceneClass::_gMGGame;
        game._gStageManager->_baseEn[0] =
            GameSceneClass::_gMGPool->createObj(ePrefabs::BaseBlank, {-12, -1, 0});
        for (int i = 0; i < 30; ++i)
            place(ePrefabs::SlimeWarrior, eTeam::Team1, -11 + 0.3f * static_cast<float>(i));
        for (int i = 0; i < 200; ++i)
            place(ePrefabs::SlimeGreen, eTeam::Team2, -4 + 0.1f * static_cast<float>(i));
        platform::Time::setTimeScale(playSpeed);
        // Until the monsters have reached the defenders and the castle.
        engine.stepSeconds(6);
    }

private:
    void addProbe(const std::string& name) {
        const auto kind = static_cast<ePrefabs>(DBLoader::GetCharacterBasicData(name)->Index());
        addTemplate(kind, name, probe::probeJson(name, "ProbeMelee", kBenchAreas));
    }

    void place(ePrefabs kind, eTeam team, float x) {
        CONEntity* unit = GameSceneClass::_gMGGame->_gTeamManager->createTeamCharacter(kind, team);
        unit->setPosition(x, unit->transform().position().y, unit->transform().position().z);
        // The first frame fills HP from the sheet: the bonus keeps everybody alive.
        static_cast<CONCharacter*>(unit)->_myCharDt._myDeltaStat._deltaHP = 1e7f;
    }
};

void BM_Fight230(benchmark::State& state) {
    Fight fight(static_cast<float>(state.range(0)));
    double routines = 0;
    std::size_t most = 0;
    for (auto _ : state) {
        fight.engine.step();
        const std::size_t running = platform::Scheduler::RunningCount();
        routines += static_cast<double>(running);
        most = std::max(most, running);
    }
    state.counters["checks"] = routines / static_cast<double>(state.iterations());
    state.counters["checksMax"] = static_cast<double>(most);
    state.SetItemsProcessed(state.iterations() * 230);
}
BENCHMARK(BM_Fight230)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
