/*
 * Checks the hero registry: its searches over one side's heroes and base, the test for standing
 * inside a base, the return of heroes to the castle, and a hero's death and reuse. The fixture
 * supplies the paladin and the slime; SetUp adds both bases and a wounded archer. The search table
 * runs each case through two single searches and the list search, all from the same point and
 * range, so their differences show up side by side.
 */
#include "combatants/heroes/MGHero.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combatants/heroes/HeroFixture.h"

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
        // With 1 HP the archer would win a choice by lowest HP. Rows that expect the paladin while
        // both are in range therefore show that list order decides, even in
        // findSingleTargetNearHeroLowHP.
        archer->_myCurHP = 1;
    }
    // The cast is unchecked, so the hero must carry a TestSkill.
    void castCatch(CONHero& hero) {
        static_cast<TestSkill&>(*hero._myCONSkill)._skillType = eHitType::Catch;
        hero.setStatus(eCharacterStatus::Skill);
    }

    CONCharacter* castle = nullptr;
    CONHero* archer = nullptr;
};

// One field setup with a search from fromX and the answers expected of the three searches.
struct SearchCase {
    const char* name;
    std::function<void(HeroSearchTest&)> prepare;
    // The range is a distance along x, and a target exactly at that distance is out.
    float range, fromX;
    // What findOneHero and findSingleTargetNearHeroLowHP return: 'P'aladin, 'A'rcher, the 'c'astle
    // or '-' none; and the heroes findAllHeroInRange lists.
    char found;
    // Letters in list order, with an empty text for no heroes; the castle is not listed here even
    // when the single searches return it.
    const char* all;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroSearchCases : public HeroSearchTest, public testing::WithParamInterface<SearchCase> {};

// From x 3 the paladin is 3 away and the archer 1: range 3.01 takes both, range 3 just the archer.
// From x -4.5 the castle is 0.5 away and both heroes are farther than 0.51, so the base rows turn
// on the castle alone. In the row past the castle, the paladin at -5.5 is 7.5 from x 2, well
// within 10, so it is his place behind the castle that rules him out.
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
    // The '?' marks an entity that no case expects, so a wrong find reads as a mismatch.
    auto name = [&](const CONEntity* e) -> char {
        if (e == nullptr) return '-';
        if (e == paladin) return 'P';
        if (e == archer) return 'A';
        return e == castle ? 'c' : '?';
    };
    EXPECT_EQ(name(heroes().findOneHero(eTeam::Team1, c.range, from)), c.found);
    EXPECT_EQ(name(heroes().findSingleTargetNearHeroLowHP(eTeam::Team1, c.range, from)), c.found);
    // The list starts with three stale entries that the search has to drop; if it merely appended,
    // the text would begin with "AAA".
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
    // The team argument names the side that is searched. The base at 20 is 4 away from x 16,
    // inside the range of 5, and 17 away from x 3, outside it.
    const CONEntity* base = GameSceneClass::_gMGGame->_gStageManager->getBaseEntity(eTeam::Team2);
    EXPECT_EQ(heroes().findOneHero(eTeam::Team2, 5, {16, 0, 0}), base);
    EXPECT_EQ(heroes().findOneHero(eTeam::Team2, 5, {3, 0, 0}), nullptr);
    std::vector<platform::Ref<CONHero>> list;
    // A range of 50 covers the base as well, yet the result is 0, because the list search counts
    // heroes and not bases.
    EXPECT_EQ(heroes().findAllHeroInRange(eTeam::Team2, 50, {3, 0, 0}, list), 0);
}

TEST_F(HeroSearchTest, InsideOfTheBaseMeansNotPastItOnEitherSide) {
    struct Case {
        eTeam oppoTeam;
        float x;
        bool inside;
    };
    // Each side has one limit, and standing on it counts as inside. Team1 asks for x of at least
    // -5, so 30 passes; Team2 asks for x of at most 20, so -30 passes. No team gives false.
    for (const Case& c :
         {Case{eTeam::Team1, -5, true}, Case{eTeam::Team1, -5.01f, false}, Case{eTeam::Team1, 30, true},
          Case{eTeam::Team2, 20, true}, Case{eTeam::Team2, 20.01f, false}, Case{eTeam::Team2, -30, true},
          Case{eTeam::None, 0, false}}) {
        moveTo(*paladin, c.x);
        EXPECT_EQ(MGHero::bInsideOfBaseWithOppoTeam(c.oppoTeam, *paladin), c.inside)
            << EnumName(c.oppoTeam) << " " << c.x;
    }
    // The last case left the paladin at x 0, which is inside for Team1, so the false below comes
    // from the missing base.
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
        // The castle is at -5, so the heroes land 3.5 ahead of it. The paladin's y is also -1.5,
        // but that is the value set above and kept, as his z of 2 is.
        EXPECT_FLOAT_EQ(hero->transform().position().x, -1.5f);
    }
    EXPECT_FLOAT_EQ(paladin->transform().position().y, -1.5f);
    EXPECT_FLOAT_EQ(paladin->transform().position().z, 2);
}

// The death runs out once: the hero leaves the registry with a second summon slot; made again from
// the pool it stands in None, registered, and dies no second time.
TEST_F(HeroSearchTest, AHeroKilledFreedAndMadeAgainStartsInNoneAndStaysRegistered) {
    auto deaths = [&] { return count(" death Paladin#"); };
    // Zero HP alone has to lead to death: the status given is Idle, and the hero reaches the end
    // by itself within two seconds.
    paladin->_myCurHP = 0;
    paladin->setStatus(eCharacterStatus::Idle);
    ASSERT_TRUE(runUntil([&] { return !paladin->isActive(); }, 2));
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
    // The archer is the one that remains.
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    EXPECT_EQ(heroes()._coolDownList[2]._heroKind, ePrefabs::Paladin);
    EXPECT_FLOAT_EQ(heroes()._coolDownList[2]._coolTime, 12.5f);
    // The count is kept so that the check after the second creation notices a further death line.
    const int died = deaths();
    EXPECT_EQ(died, 1);
    CONEntity* again = heroes().createHeroInLobby(ePrefabs::Paladin, 0);
    // The pool has to return the same object, or nothing left over from the first life could show
    // itself.
    ASSERT_EQ(again, paladin);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::None);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), paladin);
    // A second of running gives a leftover death routine the time to strike the new life.
    stepSeconds(1);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::None);
    EXPECT_TRUE(paladin->isActive());
    EXPECT_EQ(deaths(), died);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), paladin);
}

}  // namespace
