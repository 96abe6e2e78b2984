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

constexpr ePrefabs kTowers[] = {ePrefabs::RedCannon1,   ePrefabs::RedMeteor1,   ePrefabs::BlueFrost1,
                                ePrefabs::BlueBalista1, ePrefabs::YellowStorm1, ePrefabs::YellowLightning1};
constexpr ePrefabs kHeroes[] = {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Priest,
                                ePrefabs::Archer};

// The lobby's battlefield with a saved state that fills every slot of the castle side.
class Field : public BenchBattlefield {
public:
    Field() : BenchBattlefield("castle") {
        for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                              ePrefabs::MinionCatapult}) {
            addUnit(kind, "CONCharacter");
        }
        for (ePrefabs kind : kTowers) {
            addUnit(kind, "CONCharacter");
            TowerData tower(kind);
            tower._bOwned = true;
            tower._myLv = 10;
            UserData::_myTowerData.Set(kind, tower);
            UserData::_myTowerDeckList.Add(kind);
        }
        for (ePrefabs kind : kHeroes) {
            addUnit(kind, "CONHero");
            HeroData hero(kind);
            hero._bOwned = true;
            hero._myLv = 10;
            UserData::_myHeroData.Set(kind, hero);
            UserData::_myHeroDeckList.Add(kind);
        }
        for (MinionData* record : {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData,
                                   &UserData::_CatapultData}) {
            record->lv = 9;
        }
        for (const char* line : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"}) {
            UserTownData::SetUpgradeCnt(line, 1);
        }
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

private:
    void addUnit(ePrefabs kind, const std::string& type) {
        const std::string name = EnumName(kind);
        const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                                 R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" +
                                 kBenchAreas + "}";
        addTemplate(kind, name, json);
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
