/*
 * Runs real battles and reads the list that battleInvariantFaults returns: an empty list means a
 * healthy battle, and a damaged one must yield a line that names the damage. The fixture spawns
 * two small sides in a fixed order, and the table's entries reach into them by index to spoil one
 * list, queue or scheduler. One BattleInvariantState lives through a test, because some faults are
 * judged against the check before. The healthy battles also assert that something happened in
 * them, so that an idle run can't pass. The last test turns to the count of live objects instead.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/overlap/UCCollider2D.h"
#include "lobby/UISimpleAlert.h"
#include "online/MGNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/sched/Scheduler.h"
#include "platform/tables/TableReader.h"
#include "tests/game/battle/BattleFixture.h"
#include "tools/autoplay/BattleInvariants.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Yields once a frame and never returns, so a routine started from it stays in the running counts
// until something stops it.
platform::Routine forever() {
    while (true) co_await platform::NextFrame{};
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Both sides on the field and fighting: footmen, a bowman and a hero against slimes on foot and
// in the air.
class BattleInvariantsTest : public BattleFixture {
public:
    // The broken states of the table reach into the battle.
    using BattleFixture::areas;
    using BattleFixture::engine;
    using BattleFixture::pool;
    using BattleFixture::step;
    using BattleFixture::teams;

    // Filled in spawn order, and the table relies on the indexes: team1_ has swordsmen at 0 and 1,
    // the bowman at 2 and the Paladin at 3; team2_ has SlimeGreen at 0 to 3 and SlimeThief at 4
    // and 5. A spawn added in the middle changes what the entries damage. Actors given back stay
    // in these lists.
    std::vector<CONCharacter*> team1_, team2_;

protected:
    // Must come before faults(), which dereferences the state made here. The return type is void
    // because the ASSERT macros need it.
    void fight() {
        state_ = std::make_unique<BattleInvariantState>(engine.core());
        startBattle();
        for (float x : {-2.0f, -1.0f})
            team1_.push_back(spawnCharacter(ePrefabs::MinionHumanSword, eTeam::Team1, x));
        team1_.push_back(spawnCharacter(ePrefabs::MinionHumanBow, eTeam::Team1, -4.0f));
        team1_.push_back(spawnCharacter(ePrefabs::Paladin, eTeam::Team1, 0.0f));
        for (float x : {3.0f, 4.0f, 5.0f, 6.0f})
            team2_.push_back(spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, x));
        for (float x : {4.5f, 5.5f}) team2_.push_back(spawnCharacter(ePrefabs::SlimeThief, eTeam::Team2, x));
        for (CONCharacter* character : team1_) ASSERT_NE(character, nullptr);
        for (CONCharacter* character : team2_) ASSERT_NE(character, nullptr);
    }
    // A call is a full check that can move the state on, so two calls in a row may answer
    // differently.
    std::vector<std::string> faults() { return battleInvariantFaults(*state_); }

    std::unique_ptr<BattleInvariantState> state_;
};

TEST_F(BattleInvariantsTest, AHealthyBattleKeepsEveryInvariant) {
    fight();
    ASSERT_THAT(faults(), IsEmpty());
    float hpBefore = 0;
    for (CONCharacter* monster : team2_) hpBefore += monster->_myCurHP;
    // Fifteen checks 100 frames apart cover 1500 frames. The assert ends the test at the first
    // faulty check, so the message gives the earliest count at which a fault was seen.
    for (int check = 0; check < 15; ++check) {
        step(100);
        ASSERT_THAT(faults(), IsEmpty()) << "after " << (check + 1) * 100 << " frames";
    }
    float hpAfter = 0;
    // A monster given back counts as 0 whatever its _myCurHP still holds, so a kill lowers the sum
    // just as a wound does.
    for (CONCharacter* monster : team2_) hpAfter += monster->isActive() ? monster->_myCurHP : 0;
    EXPECT_LT(hpAfter, hpBefore) << "no blow was struck: the battle checked was no fight";
}

// A wave of the shipped tables against a full castle side: six towers, the bowmen and the first
// hero.
TEST_F(BattleInvariantsTest, AShippedWaveKeepsEveryInvariant) {
    platform::TableReader reader(engine.core().assetsRoot());
    MGNetwork().LoadTables(reader);
    // A state of its own: fight() isn't called here, so state_ stays null and faults() can't be
    // used.
    BattleInvariantState state(engine.core());
    BattleSetup setup;
    setup.seed = 5;
    setup.waveIndex = 20;
    setup.gateLevel = 20;
    setup.minionLevel = 20;
    setup.heroDeck = {ePrefabs::Paladin};
    setup.towerDeck = {ePrefabs::RedCannon1,    ePrefabs::BlueFrost1, ePrefabs::YellowStorm1,
                       ePrefabs::PurplePoison1, ePrefabs::GreenWind1, ePrefabs::RedMeteor1};
    setup.autoBattle = true;
    setup.startWave = true;
    // The decks name kinds alone; ownership and level sit in the saved records, which are
    // therefore written before the battle starts.
    for (ePrefabs kind : setup.heroDeck) {
        HeroData hero(kind);
        hero._bOwned = true;
        hero._myLv = 20;
        UserData::_myHeroData.Set(kind, hero);
    }
    for (ePrefabs kind : setup.towerDeck) {
        TowerData tower(kind);
        tower._bOwned = true;
        tower._myLv = 10;
        UserData::_myTowerData.Set(kind, tower);
    }
    startBattle(setup);
    std::size_t mostMonsters = 0;
    for (int check = 0; check < 40; ++check) {
        step(100);
        ASSERT_THAT(battleInvariantFaults(state), IsEmpty()) << "after " << (check + 1) * 100 << " frames";
        // The peak over the 40 checks is kept, since the wave may already be beaten at the last
        // one. Index 1 is the list of Team2.
        mostMonsters = std::max(mostMonsters, teams()._charListTeamArray[1].size());
    }
    EXPECT_GT(mostMonsters, 5u) << "the wave sent no monsters";
    EXPECT_GT(count("cc", " start"), 0) << "no status effect started";
}

// Monsters watch their targets on the second scheduler as the player's units do: a horde facing
// a few defenders runs more of those routines than the defenders number, and that is no fault.
TEST_F(BattleInvariantsTest, AHordeWatchingItsTargetsIsHealthy) {
    fight();
    // Slimes on the castle side (the searches pass over minions and heroes), outlasting the test.
    for (float x : {-1.0f, 0.0f}) {
        CONCharacter* defender = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team1, x);
        ASSERT_NE(defender, nullptr);
        defender->_myCharDt._myDeltaStat._deltaHP = 1e6f;
        team1_.push_back(defender);
    }
    // Thirty slimes 0.05 apart stand from 1.0 to 2.45, close in front of the defenders. They are
    // not added to team2_.
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 1.0f + 0.05f * static_cast<float>(i)),
                  nullptr);
    std::size_t mostWatching = 0;
    for (int check = 0; check < 10; ++check) {
        step(50);
        ASSERT_THAT(faults(), IsEmpty()) << "after " << (check + 1) * 50 << " frames";
        mostWatching = std::max(mostWatching, engine.core().routines().runningUnownedCount());
    }
    // team1_ has six members by now, so the peak must pass 26. A limit of defenders plus 20 would
    // call this battle faulty, while one over the 42 characters spawned here leaves room up to 62.
    EXPECT_GT(mostWatching, team1_.size() + 20);
}

// An actor given back within a frame has its areas queued for removal: until the flush they are
// still listed, and count as gone.
TEST_F(BattleInvariantsTest, AreasQueuedForRemovalCountAsRemoved) {
    fight();
    step(10);
    team2_[0]->setActive(false);
    team1_[0]->setActive(false);
    // Shows that the removals are still waiting, so the check below really meets areas that are
    // both listed and queued.
    ASSERT_FALSE(areas()._delList.empty());
    EXPECT_THAT(faults(), IsEmpty());
    step();
    EXPECT_THAT(faults(), IsEmpty());
}

// One way to damage a healthy battle. The name becomes the test's suffix, and fault is a piece of
// text that at least one found line must contain; further faults may stand beside it.
struct Broken {
    const char* name;
    std::function<void(BattleInvariantsTest&)> breakIt;
    const char* fault;
};

class BrokenBattle : public BattleInvariantsTest, public testing::WithParamInterface<Broken> {};

// The battle must be faultless after 50 frames, so what is found later comes from the damage. No
// frame runs between the damage and the checks, which keeps the game from tidying it away.
TEST_P(BrokenBattle, YieldsItsFault) {
    fight();
    step(50);
    ASSERT_THAT(faults(), IsEmpty());
    GetParam().breakIt(*this);
    // An unlisted area counts from its second check on.
    faults();
    const std::vector<std::string> found = faults();
    EXPECT_THAT(found, Contains(HasSubstr(GetParam().fault))) << joined(found);
}

const Broken kBroken[] = {
    {"AreaListedTwice",
     [](BattleInvariantsTest& t) {
         UCCollider2D& area = *t.team2_[0]->_beHitCol;
         // The spawn has listed this area already, so this entry is the duplicate.
         t.areas().addColList(area._myColTag, area);
     },
     "area list BeHitTeam2 entry"},
    {"AreaOfAGivenBackActor",
     [](BattleInvariantsTest& t) {
         UCCollider2D& area = *t.team2_[0]->_beHitCol;
         t.team2_[0]->setActive(false);
         // The step flushes the queued removal. Without it the area put back below would still be
         // queued and would count as removed, hiding the fault.
         t.step();
         t.areas()._colList[static_cast<std::size_t>(eCollisionTag::BeHitTeam2)].emplace_back(area);
     },
     "belongs to an inactive actor"},
    {"AreaLeftUnlisted",
     [](BattleInvariantsTest& t) {
         auto& list = t.areas()._colList[static_cast<std::size_t>(eCollisionTag::BeHitTeam2)];
         // The slime itself stays active, so its area is missing from the list rather than given
         // back.
         std::erase(list, t.team2_[1]->_beHitCol);
     },
     "area list BeHitTeam2: \"BeHitCollider\" of SlimeGreen"},
    {"AreaUnderAnotherTag",
     [](BattleInvariantsTest& t) {
         t.areas()._colList[static_cast<std::size_t>(eCollisionTag::BeHitTeam2)].emplace_back(
             *t.team1_[0]->_beHitCol);
     },
     "is tagged BeHitTeam1"},
    {"TeamListHoldsAGivenBackActor",
     [](BattleInvariantsTest& t) {
         t.team2_[1]->setActive(false);
         // The entry is appended after this step, so nothing the step clears away can take it
         // along.
         t.step();
         t.teams()._charListTeamArray[1].emplace_back(*t.team2_[1]);
     },
     "is inactive"},
    {"TeamListHoldsTheOtherSide",
     [](BattleInvariantsTest& t) { t.teams()._charListTeamArray[1].emplace_back(*t.team1_[0]); },
     "is of team Team1"},
    {"CastleAttackerOfThePlayersSide",
     [](BattleInvariantsTest& t) { t.teams()._baseAttackers.emplace_back(*t.team1_[2]); },
     "castle attackers entry"},
    {"CastleAttackerListedTwice",
     [](BattleInvariantsTest& t) {
         // A slime of the monsters' side is a proper castle attacker, which leaves the repeated
         // entry as the thing that is wrong.
         t.teams()._baseAttackers.emplace_back(*t.team2_[2]);
         t.teams()._baseAttackers.emplace_back(*t.team2_[2]);
     },
     "is listed again"},
    {"PoolListLongerThanEverUsed",
     [](BattleInvariantsTest& t) {
         auto& list = t.pool()._poolListDic[ePrefabs::SlimeGreen];
         // The size is read once, before the list grows, so the loop ends: with 3 entries it runs
         // 5 times, with none twice.
         for (std::size_t n = list.size() + 2; n > 0; --n) {
             CONEntity* extra = t.pool().instantiateObj(ePrefabs::SlimeGreen)->GetComponent<CONEntity>();
             extra->setActive(false);
             list.emplace_back(*extra);
         }
     },
     "pool list SlimeGreen:"},
    {"PoolListEntryOfAnotherKind",
     [](BattleInvariantsTest& t) { t.pool()._poolListDic[ePrefabs::SlimeGreen].emplace_back(*t.team2_[4]); },
     "an instance of SlimeThief"},
    {"RoutinesPiledUp",
     [](BattleInvariantsTest& t) {
         platform::Engine& engine = t.engine.core();
         // With ten characters the limit is 90, and the loop goes on through n == 90, leaving 91
         // routines running: one too many.
         const std::size_t limit = 4 * engine.findObjectsOfType<CONCharacter>().size() + 50;
         for (std::size_t n = engine.routines().runningCount(); n <= limit; ++n)
             engine.routines().start(forever(), &t.pool(), "piled");
     },
     "routines: "},
    {"SecondSchedulerPiledUp",
     [](BattleInvariantsTest& t) {
         platform::Engine& engine = t.engine.core();
         // The allowance here is one routine for each character plus 20, so ten characters give 30
         // and the loop leaves 31 running without an owner.
         const std::size_t limit = engine.findObjectsOfType<CONCharacter>().size() + 20;
         for (std::size_t n = engine.routines().runningUnownedCount(); n <= limit; ++n)
             platform::Scheduler::Run(forever());
     },
     "second scheduler: "},
    {"StatusQueueOverflowing",
     [](BattleInvariantsTest& t) {
         // No frame runs before the checks, so the queue is still at its full length when they
         // read it.
         for (int n = 0; n < 65; ++n)
             t.team2_[3]->_myCC->_myHitQueue.push_back(std::make_shared<BaseHitData>());
     },
     "status queue of SlimeGreen"},
};

INSTANTIATE_TEST_SUITE_P(Table, BrokenBattle, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) {
                             // GoogleTest builds the test's name from this text, so names in the
                             // table must be unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

// Toasts come and go with their own timers: the count after a return to the lobby leaves them out.
TEST_F(BattleInvariantsTest, LiveObjectsLeaveOutToasts) {
    startBattle();
    const std::size_t before = liveObjectCount(engine.core());
    // The alert component marks the whole toast: its child made below must stay out of the count
    // as well, while the plain object after it adds one.
    platform::GameObject& toast = platform::GameObject::Create("Toast");
    toast.AddComponent<UISimpleAlert>();
    platform::GameObject::Create("Text", &toast.transform());
    EXPECT_EQ(liveObjectCount(engine.core()), before);
    platform::GameObject::Create("Kept");
    EXPECT_EQ(liveObjectCount(engine.core()), before + 1);
}

}  // namespace
