// The status-effect runners under load: 200 monsters each handed 10 records a frame (stuns, slows,
// knock-backs, damage over time and delayed follow-ups) for 60 frames, the records made once and
// reused as their makers do. Reports the frame's average and the longest queue a runner held at
// the start of a frame step. Uses the shipped data under assets/.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StunHitData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGTeam.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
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

constexpr int kMonsters = 200;
constexpr int kRecordsPerFrame = 10;
constexpr int kFrames = 60;

// A battlefield with its pool, its game root and 200 slimes spread over 20 units of x.
class Field : public BenchBattlefield {
public:
    Field() : BenchBattlefield("effects") {
        const std::string json = R"({"name": "SlimeGreen", "components": [{"type": "CONCharacter",
            "fields": {"_myKind": "SlimeGreen"}}], "children": )" +
                                 std::string(kBenchAreas) + "}";
        addTemplate(ePrefabs::SlimeGreen, "SlimeGreen", json);
        enterLobby();
        MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
        for (int i = 0; i < kMonsters; ++i) {
            auto* monster =
                dynamic_cast<CONCharacter*>(teams.createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2));
            const platform::Vector3 at = monster->transform().position();
            monster->setPosition(-10 + 20.0f * static_cast<float>(i) / kMonsters, at.y, at.z);
            monster->_myCurHP = 1e9f;
            runners.push_back(monster->_myCC.get());
        }
        makeRecords();
    }

    // One frame: every runner is handed its ten records, then the engine steps.
    void frame() {
        for (CONSkillCC* runner : runners) {
            for (const std::shared_ptr<BaseHitData>& record : records) runner->addBD(record);
        }
        for (const CONSkillCC* runner : runners) peakQueue = std::max(peakQueue, runner->_myHitQueue.size());
        engine.step();
    }

    std::vector<CONSkillCC*> runners;
    std::vector<std::shared_ptr<BaseHitData>> records;
    std::size_t peakQueue = 0;

private:
    void makeRecords() {
        auto stun = std::make_shared<StunHitData>();
        stun->_hitType = eHitType::Stun;
        stun->_hitColor = eHitColor::Yellow;
        stun->_stunTime = 0.5f;
        auto slow = std::make_shared<SlowHitData>();
        slow->_hitType = eHitType::Slow;
        slow->_hitColor = eHitColor::Blue;
        slow->_slowTime = 1;
        slow->_slowVelRate = -0.5f;
        auto knockBack = std::make_shared<KnockBackData>();
        knockBack->_hitType = eHitType::KnockBack;
        knockBack->_knockBackDist = 1;
        auto dot = std::make_shared<DotHitData>();
        dot->_hitType = eHitType::Dot;
        dot->_hitColor = eHitColor::Purple;
        dot->_dotDurTime = 3;
        dot->_attackPower = {6, 0};
        auto delayed = std::make_shared<BaseHitData>();
        delayed->_nextData = {eNextHit::Update, stun, 0.2f};
        for (int i = 0; i < kRecordsPerFrame / 5; ++i) {
            for (const std::shared_ptr<BaseHitData>& record :
                 std::initializer_list<std::shared_ptr<BaseHitData>>{stun, slow, knockBack, dot, delayed}) {
                records.push_back(record);
            }
        }
    }
};

// Argument: records handed to each runner a frame (0: the frame's cost before the runners have work).
void BM_Effects200For60Frames(benchmark::State& state) {
    std::size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<Field>();
        if (state.range(0) == 0) field->records.clear();
        field->engine.step(2);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) field->frame();
        state.PauseTiming();
        peak = std::max(peak, field->peakQueue);
        field.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_queue"] = static_cast<double>(peak);
}
BENCHMARK(BM_Effects200For60Frames)->Arg(kRecordsPerFrame)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
