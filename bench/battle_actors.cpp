// The battlefield's own cost without the status machine: a frame of 250 actors (200 monsters with
// BeHit areas, 30 of the player's units with their attack areas on, 20 finger touch areas, every
// actor's own touch area), the nearest-target search over 200 monsters, and an event-log record
// while the log is off. Uses the shipped data under assets/.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/UCCollider2D.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;

// A battlefield with its pool and game root, the shipped tables and two character templates.
class Field : public BenchBattlefield {
public:
    Field() : BenchBattlefield("actors") {
        for (const char* kind : {"SlimeGreen", "MinionHumanSword"}) addCharacter(kind);
        enterLobby();
    }

    MGTeam& teams() const { return *GameSceneClass::_gMGGame->_gTeamManager; }

    // Monsters spread over 20 units of x, walking left.
    void addMonsters(int count) {
        for (int i = 0; i < count; ++i) {
            CONEntity* monster = teams().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
            const platform::Vector3 at = monster->transform().position();
            monster->setPosition(-10 + 20.0f * static_cast<float>(i) / static_cast<float>(count), at.y, at.z);
            monster->setVelocity({-0.5f, 0, 0});
        }
    }

private:
    void addCharacter(const std::string& name) {
        const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "CONCharacter",
            "fields": {"_myKind": ")" +
                                 name + R"("}}], "children": )" + kBenchAreas + "}";
        const auto kind = static_cast<ePrefabs>(DBLoader::GetCharacterBasicData(name)->Index());
        addTemplate(kind, name, json);
    }
};

void BM_Frame250Actors(benchmark::State& state) {
    Field field;
    field.addMonsters(200);
    for (int i = 0; i < 30; ++i) {
        CONEntity* unit = field.teams().createTeamCharacter(ePrefabs::MinionHumanSword, eTeam::Team1);
        unit->setPosition(-10 + static_cast<float>(i) * 0.6f, unit->transform().position().y, 0);
        unit->_attackColliderObj->SetActive(true);
        unit->_attackCol->initCol(*unit);
    }
    MGPool& pool = *GameSceneClass::_gMGPool;
    for (int i = 0; i < 20; ++i) pool.createObj(ePrefabs::MyTouchCol, {-10 + static_cast<float>(i), 0, 0});
    field.engine.step(2);
    for (auto _ : state) field.engine.step();
    state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(BM_Frame250Actors)->Unit(benchmark::kMillisecond);

void BM_FindSingleTargetNear200(benchmark::State& state) {
    Field field;
    field.addMonsters(200);
    MGTeam& teams = field.teams();
    float x = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(teams.findSingleTargetNear(eTeam::Team2, 3, {x, 0, 0}, "Melee"));
        x = x > 10 ? -10 : x + 0.37f;
    }
}
BENCHMARK(BM_FindSingleTargetNear200)->Unit(benchmark::kMicrosecond);

void BM_RecordWhileOff(benchmark::State& state) {
    platform::HeadlessEngine engine;
    int id = 0;
    for (auto _ : state) {
        platform::EventLog::record("spawn", "SlimeGreen#{} {:.4f}", id, 1.5f);
        benchmark::DoNotOptimize(++id);
    }
}
BENCHMARK(BM_RecordWhileOff)->Unit(benchmark::kNanosecond);

}  // namespace
