// Shots in flight over a battlefield: 300 projectiles (arrows, straight shots, bouncing throws and
// bombs that burst into area hits) kept in the air over 200 monsters' and 30 player units' BeHit
// areas. Reports the box pairs one frame's polling covers. Uses the shipped data and templates
// under assets/.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "battle/shots/CONBomb.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONProjectile.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBeHitArea = R"([
    {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [0.8, 1]}}]}])";

constexpr int kShots = 300;

// A battlefield with its pool and game root, the shipped tables and templates, and the two sides.
class Field : public BenchBattlefield {
public:
    Field() : BenchBattlefield("shots") {
        // Characters without a status machine stand still and take the (powerless) blows.
        for (const char* kind : {"SlimeGreen", "MinionHumanSword"}) addTarget(kind);
        enterLobby();
        place(ePrefabs::SlimeGreen, eTeam::Team2, 200, 0);
        place(ePrefabs::MinionHumanSword, eTeam::Team1, 30, -12);
        record_ = std::make_shared<BaseHitData>();
        record_->_hitMaxCount = 3;
    }

    // Tops the shots in the air up to kShots: the player's arrows, bombs and straight shots to the
    // right, the monsters' straight shots to the left.
    void keepShooting() {
        MGPool& pool = *GameSceneClass::_gMGPool;
        for (int i = flying(); i < kShots; ++i) {
            const float y = platform::Random::Range(-2.0f, 1.0f);
            const float aimX = platform::Random::Range(-6.0f, 10.0f);
            switch (next_++ % 6) {
                case 0:
                case 1:
                    shoot(pool, ePrefabs::Minion_Bow_Arrow, {-12, y + 2, 1}, {aimX, y, 1}, eTeam::Team1);
                    break;
                case 2:
                    shoot(pool, ePrefabs::CatapuIt_Bomb, {-12, y + 3, 1}, {aimX, y, 1}, eTeam::Team1);
                    break;
                case 3:
                    shoot(pool, ePrefabs::JamegaArrow, {-12, y + 1, 1}, {aimX, y, 1}, eTeam::Team1);
                    break;
                case 4:
                    shoot(pool, ePrefabs::FrostMage_Iceball, {-12, y + 0.5f, 1}, {10, y, 1}, eTeam::Team1,
                          ePrefabs::Fx_IceBlast);
                    break;
                default:
                    shoot(pool, ePrefabs::Goblin_RangeAxe, {10, y + 0.5f, 1}, {-12, y, 1}, eTeam::Team2);
                    break;
            }
        }
    }

    // Box pairs one frame's polling covers: every attack area against the BeHit areas of the other
    // side. The registry's sorted copies let a poll test only the few near it in x.
    double boxTestsPerFrame() const {
        const MGUCCollider2D& registry = *GameSceneClass::_gColManager;
        const auto size = [&](eCollisionTag tag) {
            return static_cast<double>(registry.colList(tag).size());
        };
        return size(eCollisionTag::AttackTeam1) * size(eCollisionTag::BeHitTeam2) +
               size(eCollisionTag::AttackTeam2) * size(eCollisionTag::BeHitTeam1);
    }

private:
    void addTarget(const std::string& name) {
        const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "CONCharacter",
            "fields": {"_myKind": ")" +
                                 name + R"("}}], "children": )" + kBeHitArea + "}";
        const auto kind = static_cast<ePrefabs>(DBLoader::GetCharacterBasicData(name)->Index());
        addTemplate(kind, name, json);
    }

    void place(ePrefabs kind, eTeam team, int count, float fromX) {
        MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
        for (int i = 0; i < count; ++i) {
            CONEntity* actor = teams.createTeamCharacter(kind, team);
            const platform::Vector3 at = actor->transform().position();
            actor->setPosition(fromX + 12.0f * static_cast<float>(i) / static_cast<float>(count), at.y, at.z);
        }
    }

    int flying() const {
        int count = 0;
        for (const auto& [kind, list] : GameSceneClass::_gMGPool->_poolListDic) {
            const int value = static_cast<int>(kind);
            if (value < 3000 || value > 3030 || kind == ePrefabs::WideAreaAtk) continue;
            for (const auto& entity : list) {
                if (entity && entity->isActive() && dynamic_cast<const CONProjectile*>(entity.get())) ++count;
            }
        }
        return count;
    }

    void shoot(MGPool& pool, ePrefabs kind, platform::Vector3 from, platform::Vector3 to, eTeam team,
               ePrefabs effect = ePrefabs::None) {
        auto* shot = dynamic_cast<CONProjectile*>(pool.createObj(kind, from));
        if (shot) shot->shoot(to, team, record_, effect);
    }

    std::shared_ptr<BaseHitData> record_;
    int next_ = 0;
};

void BM_Frame300Shots(benchmark::State& state) {
    Field field;
    field.keepShooting();
    field.engine.step(2);
    double boxTests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.keepShooting();
        boxTests += field.boxTestsPerFrame();
        state.ResumeTiming();
        field.engine.step();
    }
    state.counters["box_tests_per_frame"] = boxTests / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kShots);
}
BENCHMARK(BM_Frame300Shots)->Unit(benchmark::kMillisecond);

}  // namespace
