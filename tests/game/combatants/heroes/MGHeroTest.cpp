/*
 * Checks the hero manager of a battle: its registry of heroes by kind and team, its fixed array of
 * summon cool-down slots, and the wp that grows while a stage runs. Each test starts a battle
 * through the fixture, drives the manager directly or by frames, and reads back the getters, the
 * raw slots, the saved record or the log. The tests share the static game state, so saved heroes
 * and flags are set before the call that reads them. Creating a hero registers it, and its death
 * removes it and starts a cool-down.
 */
#include "combatants/heroes/MGHero.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/UserItemData.h"
#include "core/saved/UserTownData.h"
#include "tests/game/combatants/heroes/HeroFixture.h"

namespace {

class MGHeroTest : public HeroFixture {};

TEST_F(MGHeroTest, ConstructionStartsTheSummonCoolDownOfEveryOwnedHeroInMapOrder) {
    // Ownership is changed before startBattle because the slots are filled from the saved map
    // during construction. With Paladin out, Archer moves up to slot 0, where otherwise Paladin
    // sits first.
    UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned = false;
    HeroData priest(ePrefabs::Priest);  // owned, but without a growth row: no slot
    priest._bOwned = true;
    UserData::_myHeroData.Add(ePrefabs::Priest, priest);
    startBattle();
    const auto& slots = heroes()._coolDownList;
    EXPECT_EQ(slots[0]._team, eTeam::Team1);
    EXPECT_EQ(slots[0]._heroKind, ePrefabs::Archer);
    EXPECT_FLOAT_EQ(slots[0]._coolTime, 10);
    // Starting at 1 shows that skipped heroes leave neither a slot nor a gap: Archer's is the only
    // one taken.
    for (int i = 1; i < MGHero::kCoolDownSlots; ++i) EXPECT_TRUE(slots[i].isFree()) << i;
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team2), 0);
    EXPECT_EQ(heroes().getHeroCount(eTeam::None), 0);
}

TEST_F(MGHeroTest, CreateHeroInLobbySavesTheDeckPlaceAndRegistersTheHeroAtItsLevel) {
    startBattle();
    CONEntity* actor = heroes().createHeroInLobby(ePrefabs::Archer, 2);
    auto* hero = dynamic_cast<CONHero*>(actor);
    ASSERT_NE(hero, nullptr);
    // The deck place is passed counting from 0 and saved counting from 1, so place 2 becomes 3.
    EXPECT_EQ(UserData::_myHeroData.At(ePrefabs::Archer)._myDeckNum, 3);
    // Reading the dictionary back from the preferences shows that the new place was stored, not
    // just changed in memory.
    const auto stored = PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData");
    ASSERT_NE(stored.Find(ePrefabs::Archer), nullptr);
    EXPECT_EQ(stored.Find(ePrefabs::Archer)->_myDeckNum, 3);
    EXPECT_EQ(hero->_myTeam, eTeam::Team1);
    EXPECT_EQ(hero->_myLv, 3);
    EXPECT_EQ(hero->_myEnhanceLv, 0);
    EXPECT_EQ(heroes().getHero(ePrefabs::Archer, eTeam::Team1), hero);
    EXPECT_EQ(heroes().getHero(ePrefabs::Archer, eTeam::Team2), nullptr);
    ASSERT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    EXPECT_EQ(heroes().getHeroList(eTeam::Team1)[0].get(), hero);
    EXPECT_FLOAT_EQ(heroes().getHeroHpRate(ePrefabs::Archer, eTeam::Team1), 1);
    // A hero that is not registered reports an HP rate of 0 instead of failing, so callers need no
    // check first.
    EXPECT_FLOAT_EQ(heroes().getHeroHpRate(ePrefabs::Paladin, eTeam::Team1), 0);
}

// The pool hands out a second actor while the first is active; the registry keeps the first.
TEST_F(MGHeroTest, ASecondHeroOfARegisteredKindIsMadeButNotRegistered) {
    startBattle();
    CONEntity* first = heroes().createHeroInLobby(ePrefabs::Paladin, 0);
    CONEntity* second = heroes().createHeroInLobby(ePrefabs::Paladin, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The second call still moves the deck place, from 0 + 1 to 1 + 1, although its actor is
    // refused by the registry.
    EXPECT_EQ(UserData::_myHeroData.At(ePrefabs::Paladin)._myDeckNum, 2);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), first);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    // Freed, the registered one comes back from the pool.
    first->setActive(false);
    EXPECT_EQ(heroes().createHeroInLobby(ePrefabs::Paladin, 0), first);
    // Taking the same actor again must not add a second entry for its kind.
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
}

TEST_F(MGHeroTest, CreateHeroInLobbyWithoutASavedRecordMakesAndSavesNothing) {
    UserData::_myHeroData.Remove(ePrefabs::Archer);
    BattleSetup noBowmen;
    // Minion level 0 keeps the battle's own units out of team 1's list, so the size check at the
    // end would show an actor left behind by the failed call.
    noBowmen.minionLevel = 0;
    startBattle(noBowmen);
    // Taken after the battle has started, so that whatever the start itself saves does not count
    // as a change.
    const std::string stored = PlayerPrefEx::getString("_myHeroData");
    EXPECT_EQ(heroes().createHeroInLobby(ePrefabs::Archer, 0), nullptr);
    EXPECT_EQ(PlayerPrefEx::getString("_myHeroData"), stored);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    EXPECT_EQ(teams()._charListTeamArray[0].size(), 0u);
}

// Construction takes slot 0 for Paladin and slot 1 for Archer, so the cool-down started by the
// death lands in slot 2. The running slot is neither reused nor restarted, and one kind can
// therefore hold two slots at once.
TEST_F(MGHeroTest, HeroDeadUnregistersAndStartsASecondSlotForAHeroWhoseFirstStillRuns) {
    startBattle();
    auto* paladin = dynamic_cast<CONHero*>(heroes().createHeroInLobby(ePrefabs::Paladin, 0));
    ASSERT_NE(paladin, nullptr);
    // The value 4 differs from the full 12.5, which lets the later lookups tell which of the two
    // slots they read.
    heroes()._coolDownList[0]._coolTime = 4;  // the construction slot of Paladin, still running
    // A death reported for team None matches no registered hero and must leave team 1's entry
    // alone.
    heroes().heroDead(*paladin, eTeam::None);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    heroes().heroDead(*paladin, eTeam::Team1);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    const auto& slots = heroes()._coolDownList;
    EXPECT_EQ(slots[2]._heroKind, ePrefabs::Paladin);
    EXPECT_FLOAT_EQ(slots[2]._coolTime, 12.5f);
    // The lower index is the one reported until it is freed.
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 4);
    heroes()._coolDownList[0].init();
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 12.5f);
    // The lookup compares the team as well as the kind, so team 2 sees no cool-down for the same
    // hero.
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team2), 0);
}

TEST_F(MGHeroTest, AnEleventhCoolDownIsLost) {
    startBattle();
    // Slots 0 and 1 are held since construction; the loop takes the rest. Repeating Monk works
    // because each call claims a free slot of its own, even for a kind that already has one.
    for (int i = 2; i < MGHero::kCoolDownSlots; ++i) heroes().addCoolDown(eTeam::Team1, ePrefabs::Monk, 1);
    heroes().addCoolDown(eTeam::Team1, ePrefabs::Hunter, 5);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Hunter, eTeam::Team1), 0);
    // The getter also returns 0 when nothing is found, so the raw slots are searched too: the
    // extra hero must not have replaced a running one.
    for (const HeroCoolDown& slot : heroes()._coolDownList) EXPECT_NE(slot._heroKind, ePrefabs::Hunter);
}

// 0.01 s left with 0.02 s frames: -0.01 for one tick, free after the next.
TEST_F(MGHeroTest, ASlotThatRunsOutStaysTakenForTheTickThatRanItOut) {
    startBattle();
    // Clearing the construction slots puts the new cool-down in slot 0 and leaves no other slot to
    // run out and log.
    for (HeroCoolDown& slot : heroes()._coolDownList) slot.init();
    heroes().addCoolDown(eTeam::Team1, ePrefabs::Paladin, 0.01f);
    Global::_bDuringStage = true;
    step();
    EXPECT_NEAR(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), -0.01f, 1e-6);
    EXPECT_FALSE(heroes()._coolDownList[0].isFree());
    // Counted between the two ticks, so the single extra line can only come from the tick that
    // frees the slot.
    const auto before = log().lines().size();
    step();
    EXPECT_TRUE(heroes()._coolDownList[0].isFree());
    ASSERT_EQ(log().lines().size(), before + 1);
    EXPECT_TRUE(log().lines().back().ends_with(" cool Paladin freed")) << log().lines().back();
}

TEST_F(MGHeroTest, NothingMovesOutsideAStage) {
    startBattle();
    // A start of 2 lies between the limits 0 and 10, so clamping cannot hide a change.
    GamePlayData::_wpDic[eTeam::Team1] = 2;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 2);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 12.5f);
    // Champ mode alone is enough to let both wp and cool-downs run; this test never sets the stage
    // flag.
    Global::_bDuringChampMode = true;
    step();
    EXPECT_GT(GamePlayData::_wpDic[eTeam::Team1], 2);
    EXPECT_LT(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 12.5f);
}

TEST_F(MGHeroTest, WpRisesByTheRateRaisedByTownUpgradesAndItemsAndStopsAtTheMaximum) {
    struct Case {
        int upgrades;
        float itemBonus;
        float perSecond;
    };
    startBattle();
    Global::_bDuringStage = true;
    // Two seconds give 2 * 0.5 = 1 wp without bonuses and 2 * 0.75 = 1.5 with them. Both rows run
    // in one battle, which shows that the rate follows upgrades and items changed after the start.
    for (const Case& c : {Case{0, 0, 0.5f}, Case{3, 0.2f, 0.75f}}) {
        UserTownData::SetUpgradeCnt("bldg_manatree_01", c.upgrades);
        UserItemData::_itemBaseData._itemManaSpeed = c.itemBonus;
        GamePlayData::_wpDic[eTeam::Team1] = 0;
        stepSeconds(2);
        EXPECT_NEAR(GamePlayData::_wpDic[eTeam::Team1], 2 * c.perSecond, 1e-4) << c.upgrades;
        // One 0.02 s frame adds 0.01 at the base rate and just reaches 10; at 0.75 it adds 0.015,
        // and the resulting 10.005 must be cut to 10.
        GamePlayData::_wpDic[eTeam::Team1] = 9.99f;
        step();
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 10) << c.upgrades;
        // A frame's gain would only bring -1 to about -0.99, so reading 0 afterwards shows the
        // lower limit at work.
        GamePlayData::_wpDic[eTeam::Team1] = -1;
        step();
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 0) << c.upgrades;
    }
}

// What a battle button reads of the Paladin (cool time 8, summon cool-down 12.5) along its life, a
// row per step: whether the manager returns the hero, its HP rate, skill cool rate and summon
// cool-down. An empty battle screen lets the press and the skill's end find no button.
TEST_F(MGHeroTest, WhatTheBattleButtonReadsFollowsTheHerosLife) {
    startBattle();
    engine.object("UIRootGame").AddComponent<UIRootGame>();
    // Declared ahead of the lambdas and captured by reference, because the rows are built before
    // the second one creates the hero.
    CONHero* paladin = nullptr;
    const auto kill = [&] {
        paladin->setStatus(eCharacterStatus::Death);
        heroes().heroDead(*paladin, eTeam::Team1);
    };
    struct Row {
        const char* what;
        std::function<void()> act;
        bool registered;
        float hpRate, coolRate, summonCool;
    };
    // The rows build on each other and must run in this order: the halved HP lasts until death,
    // and the skill's 8 s cool time is spent in two steps of 4 s, giving rates 1, 0.5 and 0.
    const Row rows[] = {
        {"before the hero is made", [] {}, false, 0, 0, 12.5f},
        {"made, its construction slot freed",
         [&] {
             paladin = dynamic_cast<CONHero*>(heroes().createHeroInLobby(ePrefabs::Paladin, 0));
             // Freeing Paladin's slot 0 brings the summon cool-down to 0, so the 12.5 in the last
             // row can only come from the death.
             heroes()._coolDownList[0].init();
             step();
         },
         true, 1, 0, 0},
        {"half its HP", [&] { paladin->_myCurHP = paladin->_myCharDt.getHP() / 2; }, true, 0.5f, 0, 0},
        {"right after a skill", [&] { paladin->_myCONSkill->skillDone(); }, true, 0.5f, 1, 0},
        {"half the cool time later", [&] { stepSeconds(4); }, true, 0.5f, 0.5f, 0},
        {"the whole cool time later", [&] { stepSeconds(4); }, true, 0.5f, 0, 0},
        {"dead", kill, false, 0, 0, 12.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1) != nullptr, row.registered);
        EXPECT_FLOAT_EQ(heroes().getHeroHpRate(ePrefabs::Paladin, eTeam::Team1), row.hpRate);
        // One frame is 0.02 / 8 = 0.0025 of the cool time, so the tolerance of 0.01 allows for a
        // few frames of rounding.
        EXPECT_NEAR(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), row.coolRate, 0.01f);
        EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), row.summonCool);
    }
    heroes().sendPushed(ePrefabs::Paladin);
    // The whole log is searched, which covers the skill's end in the earlier rows as well as the
    // press just sent.
    for (const std::string& line : log().lines()) EXPECT_EQ(line.find("button"), std::string::npos) << line;
}

}  // namespace
