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
    UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned = false;
    HeroData priest(ePrefabs::Priest);  // owned, but without a growth row: no slot
    priest._bOwned = true;
    UserData::_myHeroData.Add(ePrefabs::Priest, priest);
    startBattle();
    const auto& slots = heroes()._coolDownList;
    EXPECT_EQ(slots[0]._team, eTeam::Team1);
    EXPECT_EQ(slots[0]._heroKind, ePrefabs::Archer);
    EXPECT_FLOAT_EQ(slots[0]._coolTime, 10);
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
    EXPECT_EQ(UserData::_myHeroData.At(ePrefabs::Archer)._myDeckNum, 3);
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
    EXPECT_EQ(UserData::_myHeroData.At(ePrefabs::Paladin)._myDeckNum, 2);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), first);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    // Freed, the registered one comes back from the pool.
    first->setActive(false);
    EXPECT_EQ(heroes().createHeroInLobby(ePrefabs::Paladin, 0), first);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
}

TEST_F(MGHeroTest, CreateHeroInLobbyWithoutASavedRecordMakesAndSavesNothing) {
    UserData::_myHeroData.Remove(ePrefabs::Archer);
    BattleSetup noBowmen;
    noBowmen.minionLevel = 0;
    startBattle(noBowmen);
    const std::string stored = PlayerPrefEx::getString("_myHeroData");
    EXPECT_EQ(heroes().createHeroInLobby(ePrefabs::Archer, 0), nullptr);
    EXPECT_EQ(PlayerPrefEx::getString("_myHeroData"), stored);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    EXPECT_EQ(teams()._charListTeamArray[0].size(), 0u);
}

TEST_F(MGHeroTest, HeroDeadUnregistersAndStartsASecondSlotForAHeroWhoseFirstStillRuns) {
    startBattle();
    auto* paladin = dynamic_cast<CONHero*>(heroes().createHeroInLobby(ePrefabs::Paladin, 0));
    ASSERT_NE(paladin, nullptr);
    heroes()._coolDownList[0]._coolTime = 4;  // the construction slot of Paladin, still running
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
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team2), 0);
}

TEST_F(MGHeroTest, AnEleventhCoolDownIsLost) {
    startBattle();
    for (int i = 2; i < MGHero::kCoolDownSlots; ++i) heroes().addCoolDown(eTeam::Team1, ePrefabs::Monk, 1);
    heroes().addCoolDown(eTeam::Team1, ePrefabs::Hunter, 5);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Hunter, eTeam::Team1), 0);
    for (const HeroCoolDown& slot : heroes()._coolDownList) EXPECT_NE(slot._heroKind, ePrefabs::Hunter);
}

// 0.01 s left with 0.02 s frames: -0.01 for one tick, free after the next.
TEST_F(MGHeroTest, ASlotThatRunsOutStaysTakenForTheTickThatRanItOut) {
    startBattle();
    for (HeroCoolDown& slot : heroes()._coolDownList) slot.init();
    heroes().addCoolDown(eTeam::Team1, ePrefabs::Paladin, 0.01f);
    Global::_bDuringStage = true;
    step();
    EXPECT_NEAR(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), -0.01f, 1e-6);
    EXPECT_FALSE(heroes()._coolDownList[0].isFree());
    const auto before = log().lines().size();
    step();
    EXPECT_TRUE(heroes()._coolDownList[0].isFree());
    ASSERT_EQ(log().lines().size(), before + 1);
    EXPECT_TRUE(log().lines().back().ends_with(" cool Paladin freed")) << log().lines().back();
}

TEST_F(MGHeroTest, NothingMovesOutsideAStage) {
    startBattle();
    GamePlayData::_wpDic[eTeam::Team1] = 2;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 2);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 12.5f);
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
    for (const Case& c : {Case{0, 0, 0.5f}, Case{3, 0.2f, 0.75f}}) {
        UserTownData::SetUpgradeCnt("bldg_manatree_01", c.upgrades);
        UserItemData::_itemBaseData._itemManaSpeed = c.itemBonus;
        GamePlayData::_wpDic[eTeam::Team1] = 0;
        stepSeconds(2);
        EXPECT_NEAR(GamePlayData::_wpDic[eTeam::Team1], 2 * c.perSecond, 1e-4) << c.upgrades;
        GamePlayData::_wpDic[eTeam::Team1] = 9.99f;
        step();
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 10) << c.upgrades;
        GamePlayData::_wpDic[eTeam::Team1] = -1;
        step();
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 0) << c.upgrades;
    }
}

}  // namespace

namespace {

// The castle at -5, the monsters' base at 20; Paladin at 0 and Archer at 4, Archer wounded.
class HeroSearchTest : public HeroFieldFixture {
public:
    void SetUp() override {
        HeroFieldFixture::SetUp();
        castle = &placeBase(eTeam::Team1, -5);
        placeBase(eTeam::Team2, 20);
        archer = makeHero(ePrefabs::Archer, 4);
        ASSERT_NE(archer, nullptr);
        archer->_myCurHP = 1;
    }
    void castCatch(CONHero& hero) {
        static_cast<TestSkill&>(*hero._myCONSkill)._skillType = eHitType::Catch;
        hero.setStatus(eCharacterStatus::Skill);
    }

    CONCharacter* castle = nullptr;
    CONHero* archer = nullptr;
};

struct SearchCase {
    const char* name;
    std::function<void(HeroSearchTest&)> prepare;
    float range, fromX;
    // What findOneHero and findSingleTargetNearHeroLowHP return: 'P'aladin, 'A'rcher, the 'c'astle
    // or '-' none; and the heroes findAllHeroInRange lists.
    char found;
    const char* all;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroSearchCases : public HeroSearchTest, public testing::WithParamInterface<SearchCase> {};

const SearchCase kSearchCases[] = {
    {"FirstInListOrderWhateverTheHp", [](HeroSearchTest&) {}, 3.01f, 3, 'P', "PA"},
    {"RangeIsStrict", [](HeroSearchTest&) {}, 3, 3, 'A', "A"},
    {"XOnly", [](HeroSearchTest& f) { f.paladin->setPosition(0, 40, 0); }, 3.01f, 3, 'P', "PA"},
    {"CatchCasterSkipped", [](HeroSearchTest& f) { f.castCatch(*f.paladin); }, 10, 2, 'A', "A"},
    {"CaughtHeroListedOnlyByTheSingleSearches",
     [](HeroSearchTest& f) { f.paladin->setStatus(eCharacterStatus::Catch); }, 10, 2, 'P', "A"},
    {"DeadSkipped", [](HeroSearchTest& f) { f.paladin->setStatus(eCharacterStatus::Death); }, 10, 2, 'A',
     "A"},
    {"PastTheCastleSkipped", [](HeroSearchTest& f) { HeroFieldFixture::moveTo(*f.paladin, -5.5f); }, 10, 2,
     'A', "A"},
    {"AtTheCastleCounts", [](HeroSearchTest& f) { HeroFieldFixture::moveTo(*f.paladin, -5); }, 10, 2, 'P',
     "PA"},
    {"BaseWhenNoHero", [](HeroSearchTest&) {}, 0.51f, -4.5f, 'c', ""},
    {"BaseRangeIsStrict", [](HeroSearchTest&) {}, 0.5f, -4.5f, '-', ""},
    {"DeadBaseNotReturned", [](HeroSearchTest& f) { f.castle->setStatus(eCharacterStatus::Death); }, 0.51f,
     -4.5f, '-', ""},
};

TEST_P(HeroSearchCases, HeroSearchesOverThePlayersHeroes) {
    const SearchCase& c = GetParam();
    c.prepare(*this);
    const platform::Vector3 from{c.fromX, -1, 0};
    auto name = [&](const CONEntity* e) -> char {
        if (e == nullptr) return '-';
        if (e == paladin) return 'P';
        if (e == archer) return 'A';
        return e == castle ? 'c' : '?';
    };
    EXPECT_EQ(name(heroes().findOneHero(eTeam::Team1, c.range, from)), c.found);
    EXPECT_EQ(name(heroes().findSingleTargetNearHeroLowHP(eTeam::Team1, c.range, from)), c.found);
    std::vector<platform::Ref<CONHero>> list = {*archer, *archer, *archer};
    const int n = heroes().findAllHeroInRange(eTeam::Team1, c.range, from, list);
    std::string all;
    for (const auto& hero : list) all += name(hero.get());
    EXPECT_EQ(all, c.all);
    EXPECT_EQ(n, static_cast<int>(all.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroSearchCases, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name);
                         });

// A Team1 searcher looks over Team2, which holds no heroes: only the monsters' base can be found.
TEST_F(HeroSearchTest, ASearchOverTheMonstersSideEndsAtTheirBase) {
    const CONEntity* base = GameSceneClass::_gMGGame->_gStageManager->getBaseEntity(eTeam::Team2);
    EXPECT_EQ(heroes().findOneHero(eTeam::Team2, 5, {16, 0, 0}), base);
    EXPECT_EQ(heroes().findOneHero(eTeam::Team2, 5, {3, 0, 0}), nullptr);
    std::vector<platform::Ref<CONHero>> list;
    EXPECT_EQ(heroes().findAllHeroInRange(eTeam::Team2, 50, {3, 0, 0}, list), 0);
}

TEST_F(HeroSearchTest, InsideOfTheBaseMeansNotPastItOnEitherSide) {
    struct Case {
        eTeam oppoTeam;
        float x;
        bool inside;
    };
    for (const Case& c :
         {Case{eTeam::Team1, -5, true}, Case{eTeam::Team1, -5.01f, false}, Case{eTeam::Team1, 30, true},
          Case{eTeam::Team2, 20, true}, Case{eTeam::Team2, 20.01f, false}, Case{eTeam::Team2, -30, true},
          Case{eTeam::None, 0, false}}) {
        moveTo(*paladin, c.x);
        EXPECT_EQ(MGHero::bInsideOfBaseWithOppoTeam(c.oppoTeam, *paladin), c.inside)
            << EnumName(c.oppoTeam) << " " << c.x;
    }
    GameSceneClass::_gMGGame->_gStageManager->_baseEn[0] = nullptr;
    EXPECT_FALSE(MGHero::bInsideOfBaseWithOppoTeam(eTeam::Team1, *paladin));
}

TEST_F(HeroSearchTest, SetHerosToBaseDropsTargetsAndPutsEveryHeroAheadOfTheCastle) {
    paladin->setPosition(7, -1.5f, 2);
    paladin->_myTarget = slime;
    paladin->_myTargetChar = slime;
    archer->_myTarget = slime;
    heroes().setHerosToBase(eTeam::Team1);
    for (CONHero* hero : {paladin, archer}) {
        EXPECT_FALSE(hero->_myTarget);
        EXPECT_FALSE(hero->_myTargetChar);
        EXPECT_FLOAT_EQ(hero->transform().position().x, -1.5f);
    }
    EXPECT_FLOAT_EQ(paladin->transform().position().y, -1.5f);
    EXPECT_FLOAT_EQ(paladin->transform().position().z, 2);
}

// The death runs out once: the hero leaves the registry with a second summon slot; made again from
// the pool it stands in None, registered, and dies no second time.
TEST_F(HeroSearchTest, AHeroKilledFreedAndMadeAgainStartsInNoneAndStaysRegistered) {
    auto deaths = [&] { return count(" death Paladin#"); };
    paladin->_myCurHP = 0;
    paladin->setStatus(eCharacterStatus::Idle);
    ASSERT_TRUE(runUntil([&] { return !paladin->isActive(); }, 2));
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    EXPECT_EQ(heroes()._coolDownList[2]._heroKind, ePrefabs::Paladin);
    EXPECT_FLOAT_EQ(heroes()._coolDownList[2]._coolTime, 12.5f);
    const int died = deaths();
    EXPECT_EQ(died, 1);
    CONEntity* again = heroes().createHeroInLobby(ePrefabs::Paladin, 0);
    ASSERT_EQ(again, paladin);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::None);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), paladin);
    stepSeconds(1);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::None);
    EXPECT_TRUE(paladin->isActive());
    EXPECT_EQ(deaths(), died);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), paladin);
}

}  // namespace

namespace {

// What a battle button reads of the Paladin (cool time 8, summon cool-down 12.5) along its life, a
// row per step: whether the manager returns the hero, its HP rate, skill cool rate and summon
// cool-down. An empty battle screen lets the press and the skill's end find no button.
TEST_F(MGHeroTest, WhatTheBattleButtonReadsFollowsTheHerosLife) {
    startBattle();
    engine.object("UIRootGame").AddComponent<UIRootGame>();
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
    const Row rows[] = {
        {"before the hero is made", [] {}, false, 0, 0, 12.5f},
        {"made, its construction slot freed",
         [&] {
             paladin = dynamic_cast<CONHero*>(heroes().createHeroInLobby(ePrefabs::Paladin, 0));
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
        EXPECT_NEAR(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), row.coolRate, 0.01f);
        EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), row.summonCool);
    }
    heroes().sendPushed(ePrefabs::Paladin);
    for (const std::string& line : log().lines()) EXPECT_EQ(line.find("button"), std::string::npos) << line;
}

}  // namespace
