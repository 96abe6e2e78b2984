// The stage driver's set-up of a full castle side (two bases and the decoration, 9 bowmen, 5
// footmen, 2 bomb men, 2 catapults, 6 towers, 5 heroes) from the shipped tables, with unit templates
// of the bench's own, the pool holding every instance already: the whole construction, and a
// rebuild of the side in place by initSubStage.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/BattleBench.h"

#include "battle/actors/CONEntity.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/HeroData.h"
#include "core/saved/TowerData.h"
#include "core/saved/UserData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "online/MGNetwork.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;

// The lobby's battlefield with a saved state that fills every slot of the castle side.
class Field : public BenchBattlefield {
public:
    Field() : BenchBattlefield("castle") {
        fillCastleSide(*this);
        enterLobby();
    }

    MGGame& game() const { return *GameSceneClass::_gMGGame; }
    MGStage& stage() const { return *game()._gStageManager; }

    // Frees the whole castle side, so that the pool holds every instance for the next build.
    void freeSide() const {
        std::vector<platform::Ref<CONEntity>> members = game()._gTeamManager->_charListTeamArray[0];
        for (const auto& member : members) {
            if (member && member->isActive()) member->setActive(false);
        }
    }
    // Frees the heroes only: a rebuild makes them again and keeps the rest of the side to free.
    void freeHeroes() const {
        for (const auto& slot : stage()._equipHeroEn) {
            if (CONEntity* hero = MGStage::live(slot)) hero->setActive(false);
        }
    }
};

void BM_BuildCastleSide(benchmark::State& state) {
    Field field;
    std::unique_ptr<MGStage>& driver = field.game()._gStageManager;
    for (auto _ : state) {
        state.PauseTiming();
        field.freeSide();
        driver.reset();
        state.ResumeTiming();
        driver = std::make_unique<MGStage>();
    }
    state.counters["units"] = static_cast<double>(field.game()._gTeamManager->_charListTeamArray[0].size());
}
BENCHMARK(BM_BuildCastleSide)->Unit(benchmark::kMillisecond);

void BM_RebuildByInitSubStage(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        state.PauseTiming();
        field.freeHeroes();
        state.ResumeTiming();
        field.stage().initSubStage();
    }
    state.counters["units"] = static_cast<double>(field.game()._gTeamManager->_charListTeamArray[0].size());
}
BENCHMARK(BM_RebuildByInitSubStage)->Unit(benchmark::kMillisecond);

}  // namespace
