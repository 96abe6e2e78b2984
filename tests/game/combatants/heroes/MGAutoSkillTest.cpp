#include "combatants/heroes/MGAutoSkill.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combatants/heroes/HeroFixture.h"

namespace {

// A test hero that stays in whatever fighting status it is given; the skill cycle runs as usual.
class HeldHero : public TestHero {
public:
    static void describe(platform::TypeBuilder<HeldHero>& t) {
        t.base<TestHero>();
        for (const char* state : {"IdleState", "MoveState", "AttackState", "DelayState", "DelayAfterState"})
            t.routine(state, &HeldHero::hold);
    }

protected:
    platform::Routine hold() {
        const eCharacterStatus held = _myStatus;
        while (_myStatus == held) co_await platform::NextFrame{};
        NextState();
    }
};

// The hero fixture with a third owned hero, Warrior (cost 2, cool time 6), a slime at x 9.6 beyond
// the heroes' reach but within their skill range (12), the automatic caster of the game root with its switch
// on and 10 WP. Heroes made here hold the status they are given until a cast changes it.
class MGAutoSkillTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        appendTablesFromText(kWarriorRows);
        for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
            if (row.IndexName() == "Warrior") Global::_charGrowthDtDic.try_emplace(ePrefabs::Warrior, &row);
        }
        platform::TypeRegistry::add<HeldHero>();
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer, ePrefabs::Warrior})
            addHero(kind, "HeldHero");
        HeroData warrior(ePrefabs::Warrior);
        warrior._bOwned = true;
        warrior._myLv = 3;
        UserData::_myHeroData.Add(ePrefabs::Warrior, warrior);
        addCharacter(ePrefabs::SlimeGreen);
        startBattle();
        slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 9.6f);
        caster = GameSceneClass::_gMGAutoSkill.get();
        ASSERT_NE(caster, nullptr);
        UserData::_autoSkillOnOff = 1;
        GamePlayData::_wpDic[eTeam::Team1] = 10;
    }

    CONHero& makeHero(ePrefabs kind, float x, eCharacterStatus status) {
        auto* hero = dynamic_cast<CONHero*>(heroes().createHeroInLobby(kind, 0));
        EXPECT_NE(hero, nullptr);
        const platform::Vector3 at = hero->transform().position();
        hero->setPosition(x, at.y, at.z);
        hero->_mySkillDetectRange = 12;
        hero->setStatus(status);
        return *hero;
    }

    // The kinds the caster cast for, in order.
    std::vector<std::string> casts() const {
        std::vector<std::string> kinds;
        for (const std::string& line : log().lines()) {
            const std::size_t at = line.find(" auto ");
            if (at != std::string::npos) kinds.push_back(line.substr(at + 6, line.find('#') - at - 6));
        }
        return kinds;
    }

    // The frame of the first automatic cast; -1 when none.
    long firstCastFrame() const {
        for (const std::string& line : log().lines())
            if (line.find(" auto ") != std::string::npos) return std::stol(line);
        return -1;
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : log().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    static constexpr const char* kWarriorRows = R"({
        "CB_Warrior": {"_gdeSchema": "CharacterBasic", "Index": 1501, "IndexName": "Warrior",
            "Type": "Hero", "UnitType": "Ground", "AttackType": "Melee", "HP": 280, "AttackDamage": 28,
            "Range": 3, "RangeEnd": 6, "AttackRange": 1.2, "MoveSpeed": 2, "AttackMaxCount": 1},
        "CG_Warrior": {"_gdeSchema": "CharacterGrowth", "Index": 1501, "IndexName": "Warrior",
            "HPBarPos": 1.8, "SummonCool": 11},
        "SK_Warrior": {"_gdeSchema": "Skill", "IndexName": "Warrior", "CoolTime": 6, "Cost": 2, "Damage": 100}
    })";

    MGAutoSkill* caster = nullptr;
    CONCharacter* slime = nullptr;
};

// Counts 0, 0 and 1: one of the first two casts, then the other (1, 0, 1), whatever the draw.
TEST_F(MGAutoSkillTest, TheFewestCastsAreServedFirst) {
    caster->_heroSkillCnt = {{ePrefabs::Warrior, 1}};
    makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Move);
    makeHero(ePrefabs::Archer, 0.5f, eCharacterStatus::Move);
    makeHero(ePrefabs::Warrior, 1, eCharacterStatus::Move);
    caster->playAutoSkill();
    ASSERT_TRUE(runUntil([&] { return casts().size() >= 2; }, 5));
    const std::vector<std::string> first = casts();
    EXPECT_TRUE((first == std::vector<std::string>{"Paladin", "Archer"}) ||
                (first == std::vector<std::string>{"Archer", "Paladin"}))
        << first[0] << ", " << first[1];
    EXPECT_EQ(caster->_heroSkillCnt[ePrefabs::Paladin], 1);
    EXPECT_EQ(caster->_heroSkillCnt[ePrefabs::Archer], 1);
    EXPECT_EQ(caster->_heroSkillCnt[ePrefabs::Warrior], 1);
}

// The chosen hero is kept for the whole act: another that could cast waits with it.
TEST_F(MGAutoSkillTest, AChosenHeroOutOfRangeKeepsTheActWaiting) {
    CONHero& paladin = makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Move);
    makeHero(ePrefabs::Archer, 0, eCharacterStatus::Move);
    caster->_heroSkillCnt = {{ePrefabs::Archer, 1}};
    paladin._mySkillDetectRange = 1;
    caster->playAutoSkill();
    EXPECT_EQ(caster->_selectedHero.get(), &paladin);
    step(20);
    EXPECT_TRUE(casts().empty());
    paladin._mySkillDetectRange = 12;
    step();
    EXPECT_EQ(casts(), std::vector<std::string>{"Paladin"});
}

struct StatusCase {
    eCharacterStatus status;
    bool cast;
};

class AutoSkillStatusTest : public MGAutoSkillTest, public testing::WithParamInterface<StatusCase> {};

// Cast for only in Move and DelayAfter, in the first such frame after the gate opens.
TEST_P(AutoSkillStatusTest, OnlyMoveAndDelayAfterWithTheGateOpenAreCastFor) {
    CONHero& paladin = makeHero(ePrefabs::Paladin, 0, GetParam().status);
    step();  // the hero's first update reads its skill row
    ASSERT_EQ(paladin.getStatus(), GetParam().status);
    // Short of the cost (3): the gate is shut.
    GamePlayData::_wpDic[eTeam::Team1] = 2;
    caster->playAutoSkill();
    step(3);
    EXPECT_TRUE(casts().empty()) << "the gate is shut";
    EXPECT_EQ(paladin.getStatus(), GetParam().status);
    GamePlayData::_wpDic[eTeam::Team1] = 10;
    const long opened = static_cast<long>(engine.core().time().frameCount()) + 1;
    step(3);
    EXPECT_EQ(casts().size(), GetParam().cast ? 1u : 0u);
    if (GetParam().cast) {
        EXPECT_EQ(firstCastFrame(), opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AutoSkillStatusTest,
    testing::Values(StatusCase{eCharacterStatus::Idle, false}, StatusCase{eCharacterStatus::Attack, false},
                    StatusCase{eCharacterStatus::Delay, false}, StatusCase{eCharacterStatus::Move, true},
                    StatusCase{eCharacterStatus::DelayAfter, true}),
    [](const testing::TestParamInfo<StatusCase>& info) { return EnumName(info.param.status); });

TEST_F(MGAutoSkillTest, APressOfThePlayerDoesNotCount) {
    makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Move);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_TRUE(logged("press"));
    EXPECT_FALSE(caster->_heroSkillCnt.contains(ePrefabs::Paladin));
}

TEST_F(MGAutoSkillTest, SwitchedOffWhileAnActWaitsNoCastFollows) {
    CONHero& paladin = makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Idle);
    caster->playAutoSkill();
    step(2);
    UserData::_autoSkillOnOff = 0;
    caster->playAutoSkill();
    EXPECT_EQ(caster->runningRoutineCount(), 0u);
    paladin._myStatus = eCharacterStatus::Move;
    step(10);
    EXPECT_TRUE(casts().empty());
}

// With nobody to serve the act looks once a frame: no chain of restarts inside one call.
TEST_F(MGAutoSkillTest, WithNoHeroTheCasterLooksOnceAFrameAndServesTheFirstToCome) {
    caster->playAutoSkill();
    EXPECT_EQ(caster->runningRoutineCount(), 1u);
    step(100);
    EXPECT_EQ(caster->runningRoutineCount(), 1u);
    EXPECT_TRUE(casts().empty());
    makeHero(ePrefabs::Archer, 0, eCharacterStatus::Move);
    step(2);
    EXPECT_EQ(casts(), std::vector<std::string>{"Archer"});
}

TEST_F(MGAutoSkillTest, EveryEnableOfTheButtonKeepsOneChain) {
    CONHero& paladin = makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Idle);
    caster->playAutoSkill();
    caster->playAutoSkill();
    step();
    caster->playAutoSkill();
    EXPECT_EQ(caster->runningRoutineCount(), 1u);
    paladin._myStatus = eCharacterStatus::Move;
    step(30);
    EXPECT_EQ(casts(), std::vector<std::string>{"Paladin"});
    EXPECT_EQ(caster->_heroSkillCnt[ePrefabs::Paladin], 1);
}

// A registered hero off the battlefield is never chosen; one that leaves during its act ends it.
TEST_F(MGAutoSkillTest, HeroesOffTheBattlefieldAreNotServed) {
    CONHero& paladin = makeHero(ePrefabs::Paladin, 0, eCharacterStatus::Idle);
    CONHero& archer = makeHero(ePrefabs::Archer, 0, eCharacterStatus::Idle);
    caster->_heroSkillCnt = {{ePrefabs::Archer, 5}};
    archer.gameObject().SetActive(false);
    caster->selectSkillHero();
    EXPECT_EQ(caster->_selectedHero.get(), &paladin);
    paladin.gameObject().SetActive(false);
    caster->_selectedHeroList.clear();
    caster->selectSkillHero();
    EXPECT_EQ(caster->_selectedHero.get(), nullptr);

    archer.gameObject().SetActive(true);
    archer._myStatus = eCharacterStatus::Idle;
    paladin.gameObject().SetActive(true);
    paladin._myStatus = eCharacterStatus::Idle;
    caster->playAutoSkill();
    ASSERT_EQ(caster->_selectedHero.get(), &paladin);
    paladin.gameObject().SetActive(false);
    archer._myStatus = eCharacterStatus::Move;
    step(3);
    EXPECT_EQ(casts(), std::vector<std::string>{"Archer"});
}

}  // namespace
