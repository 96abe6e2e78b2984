// One battle frame at the castle: the full castle side on the shipped templates (9 bowmen, 5 footmen,
// 2 bomb men, 2 catapults, 6 towers, 5 heroes casting whenever they may, the WP kept full) against 50
// to 400 monsters of shipped kinds, melee, ranged and flying, fighting at the castle, at play speed 3
// and 45 frames a second. Nobody dies and the castle never falls (HP out of reach), so every measured
// frame carries the same load. The counters give the cost per actor and frame, the actors, and the
// hits, shots and casts per game second, which show that the whole side is at work.
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Time.h"

namespace {

constexpr int kFrameRate = 45;
constexpr float kPlaySpeed = 3;
constexpr float kOutOfReach = 1e7f;

// A mix of the wave kinds: ground melee, ground ranged and flying.
constexpr ePrefabs kMonsters[] = {ePrefabs::SlimeGreen,  ePrefabs::Goblin,         ePrefabs::Skeleton,
                                  ePrefabs::GoblinAxe,   ePrefabs::SkeletonArcher, ePrefabs::Bat,
                                  ePrefabs::KnightGhost, ePrefabs::GolemIroned};

class CastleFight : public BenchBattlefield {
public:
    explicit CastleFight(int monsters) : BenchBattlefield("frame") {
        CastleSave save;
        save.benchTemplates = false;
        fillCastleSide(*this, save);
        enterLobby();
        engine.core().time().setTargetFrameRate(kFrameRate);
        for (const auto& member : teams()._charListTeamArray[0]) {
            if (auto* unit = dynamic_cast<CONCharacter*>(member.get()))
                unit->_myCharDt._myDeltaStat._deltaHP = kOutOfReach;
        }
        const float castleX = stage().getBaseEntity(eTeam::Team1)->transform().position().x;
        for (int i = 0; i < monsters; ++i) {
            const ePrefabs kind = kMonsters[i % std::size(kMonsters)];
            CONEntity* unit = teams().createTeamCharacter(kind, eTeam::Team2);
            if (!unit) continue;
            // Spread over the ground before the gate, where the footmen and heroes meet them.
            const float x = castleX + 4.0f + 0.04f * static_cast<float>(i % 200);
            unit->setPosition(x, unit->transform().position().y, unit->transform().position().z);
            static_cast<CONCharacter*>(unit)->_myCharDt._myDeltaStat._deltaHP = kOutOfReach;
        }
        actors =
            static_cast<int>(teams()._charListTeamArray[0].size() + teams()._charListTeamArray[1].size());
        Global::_bDuringStage = true;
        stage().setBattleReadyData();
        readyHeroes();
        platform::Time::setTimeScale(kPlaySpeed);
        // Until the monsters have closed in and every unit is at work.
        for (int frame = 0; frame < 8 * kFrameRate; ++frame) step();
    }

    MGTeam& teams() const { return *GameSceneClass::_gMGGame->_gTeamManager; }
    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }

    // Every hero casts as soon as it may, as the automatic caster has one do at a time.
    void step() {
        GamePlayData::_wpDic[eTeam::Team1] = kOutOfReach;
        MGHero& heroes = *GameSceneClass::_gMGGame->_gHeroManager;
        for (const auto& ref : heroes.getHeroList(eTeam::Team1)) {
            CONHero* hero = ref.get();
            if (!hero) continue;
            const eCharacterStatus status = hero->getStatus();
            if ((status == eCharacterStatus::DelayAfter || status == eCharacterStatus::Move) &&
                hero->ableToUseSkill()) {
                heroes.pushedHero(hero->_myKind, eTeam::Team1);
            }
        }
        if (auto* castle = dynamic_cast<CONCharacter*>(stage().getBaseEntity(eTeam::Team1)))
            castle->_myCurHP = kOutOfReach;
        engine.step();
    }

    int actors = 0;
};

// Lines of an event-log channel that contain the text, over some game seconds outside the measure.
struct Activity {
    double hits = 0;
    double shots = 0;
    double casts = 0;
};
Activity sample(CastleFight& fight, int gameSeconds) {
    platform::EventLog& log = fight.engine.core().service<platform::EventLog>();
    log.setOn(true);
    log.clear();
    const int frames = static_cast<int>(gameSeconds * kFrameRate / kPlaySpeed);
    for (int frame = 0; frame < frames; ++frame) fight.step();
    Activity seen;
    for (const std::string& line : log.lines()) {
        const std::string_view text(line);
        const auto channel = text.substr(text.find(' ') + 1);
        if (channel.starts_with("hit ")) ++seen.hits;
        if (channel.starts_with("shot ")) ++seen.shots;
        if (channel.starts_with("skill ") && channel.find(" press ") != std::string_view::npos) ++seen.casts;
    }
    log.setOn(false);
    for (double* count : {&seen.hits, &seen.shots, &seen.casts}) *count /= gameSeconds;
    return seen;
}

void BM_CastleFrame(benchmark::State& state) {
    CastleFight fight(static_cast<int>(state.range(0)));
    for (auto _ : state) fight.step();
    const double frames = static_cast<double>(state.iterations());
    state.counters["actors"] = fight.actors;
    state.counters["per_actor"] =
        benchmark::Counter(frames * fight.actors, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const Activity seen = sample(fight, 30);
    state.counters["hits_per_s"] = seen.hits;
    state.counters["shots_per_s"] = seen.shots;
    state.counters["casts_per_s"] = seen.casts;
}
BENCHMARK(BM_CastleFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
