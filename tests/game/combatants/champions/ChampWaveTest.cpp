#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combatants/champions/ChampFixture.h"

namespace {

class ChampWaveTest : public ChampFixture {};

// The champion comes in the first tick at the spawn side, 3.5 up; a group entry of 1 spawns none,
// one of 4 spawns 3, and the groups repeat in table order.
TEST_F(ChampWaveTest, TheChampionComesFirstThenGroupsOfOneFewerInTableOrder) {
    startFight("Groups");
    ASSERT_EQ(champion(), nullptr);
    step();
    ASSERT_NE(champion(), nullptr);
    EXPECT_FLOAT_EQ(champion()->transform().position().x, Environments::_genPos2);
    EXPECT_FLOAT_EQ(champion()->transform().position().y, 3.5f);
    EXPECT_EQ(champion()->_monType, eMonType::Champ);
    EXPECT_EQ(champs().getChamp(ePrefabs::SlimeBlood, eTeam::Team2), champion());
    EXPECT_FLOAT_EQ(champion()->_myCurHP, 1000);
    EXPECT_TRUE(wave()._bossSpwanDone);

    struct Point {
        double at;
        int escorts, nextGroup;
    };
    for (const Point p :
         {Point{1.9, 0, 0}, Point{2.1, 0, 1}, Point{4.1, 3, 0}, Point{6.1, 3, 1}, Point{8.1, 6, 0}}) {
        stepSeconds(p.at - engine.core().time().time());
        EXPECT_EQ(team2Count(ePrefabs::SlimeGreen), p.escorts) << "at " << p.at;
        EXPECT_EQ(wave().monGroupCurIdx, p.nextGroup) << "at " << p.at;
    }
    EXPECT_EQ(count("spawn SlimeBlood"), 1);
}

// Outside a champion fight, and once the wave is done, the timer rests at 1 and nothing spawns.
TEST_F(ChampWaveTest, TheTimerRestsAtOneOutsideAChampionFight) {
    startFight();
    Global::_bDuringChampMode = false;
    stepSeconds(3);
    EXPECT_FLOAT_EQ(wave()._groupDelayTimer, 1);
    Global::_bDuringChampMode = true;
    wave()._waveDone = true;
    stepSeconds(3);
    EXPECT_FLOAT_EQ(wave()._groupDelayTimer, 1);
    EXPECT_EQ(champion(), nullptr);
    EXPECT_EQ(teams()._charListTeamArray[1].size(), 0u);
}

// The boost shortens only the delays set while it is on: the delay running when it starts is kept,
// and the one set while it is on stays short after it ends.
TEST_F(ChampWaveTest, TheSummonBoostShortensTheDelaysSetWhileItIsOn) {
    startFight();
    const double start = engine.core().time().time();
    std::vector<double> groups;
    int last = wave().monGroupCurIdx;
    const auto watch = [&](double seconds) {
        const double end = engine.core().time().time() + seconds;
        while (engine.core().time().time() + 1e-6 < end) {
            step();
            if (wave().monGroupCurIdx != last) groups.push_back(engine.core().time().time());
            last = wave().monGroupCurIdx;
        }
    };
    watch(1);
    CONChampSkill& skill = *champion()->_myChampSkill;
    skill._bSummonOn = true;
    watch(1.2);
    skill._bSummonOn = false;
    watch(2.5);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_NEAR(groups[0] - start, 2.0, 0.03);
    EXPECT_NEAR(groups[1] - groups[0], 0.4, 0.03);
    EXPECT_NEAR(groups[2] - groups[1], 2.0, 0.03);
}

struct GuardCase {
    const char* row;
    bool champion;
    int escorts;
    // Lines written about the champion or its escorts, each once.
    std::vector<std::string> logged;
    // A kind whose template is taken away before the fight.
    std::optional<ePrefabs> withoutTemplate = std::nullopt;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.row;
}

class ChampWaveGuardTest : public ChampFixture, public testing::WithParamInterface<GuardCase> {};

// Rows that cannot be played as they stand play what they can: no champion means no escorts,
// and a group without its count or with an unknown kind spawns nothing, with one line each.
TEST_P(ChampWaveGuardTest, ARowPlaysWhatItCanWithOneLinePerFault) {
    const GuardCase& c = GetParam();
    std::vector<std::string> lines;
    {
        LogCapture capture;
        if (c.withoutTemplate) Global::_prefabDic.erase(*c.withoutTemplate);
        startFight(c.row);
        stepSeconds(3.5);
        for (const std::string& line : capture.lines())
            if (line.find("champion") != std::string::npos) lines.push_back(line);
    }
    EXPECT_EQ(champion() != nullptr, c.champion);
    EXPECT_EQ(team2Count(ePrefabs::SlimeGreen), c.escorts);
    EXPECT_EQ(lines, c.logged);
}

const std::string kNoChampion =
    " could not be created (no champion kind or template): the fight has no escort groups";

INSTANTIATE_TEST_SUITE_P(
    Rows, ChampWaveGuardTest,
    testing::Values(
        GuardCase{"NoKind", false, 0, {"error champion NoSuchChamp" + kNoChampion}},
        GuardCase{"NoTemplate", false, 0, {"error champion GolemBlood" + kNoChampion}, ePrefabs::GolemBlood},
        GuardCase{"NoGroups",
                  true,
                  0,
                  {"warning champion escort group 0 spawns nothing: the champion row lists no escort "
                   "group"}},
        GuardCase{"ShortNums",
                  true,
                  4,
                  {"warning champion escort group 1 spawns nothing: the champion row has no MonNums "
                   "entry for it"}},
        GuardCase{"BadEscort",
                  true,
                  2,
                  {"warning champion escort group 0 spawns nothing: its kind NoSuchSlime is no unit "
                   "kind"}}),
    [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.row); });

class ChampManagerTest : public ChampFixture {};

// The enemy WP rises only in a champion fight, at the regeneration rate, and never past the maximum.
TEST_F(ChampManagerTest, EnemyWpRisesOnlyInAChampionFightUpToTheMaximum) {
    startFight();
    GamePlayData::_wpDic[eTeam::Team2] = 0;
    Global::_bDuringChampMode = false;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], 0);
    Global::_bDuringChampMode = true;
    stepSeconds(2);
    EXPECT_NEAR(GamePlayData::_wpDic[eTeam::Team2], 1.0f, 1e-4f);
    GamePlayData::_wpDic[eTeam::Team2] = 9.9f;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], 10);
}

// A kind registered once stays as it was: the second champion is not listed and the arms left are
// not read again; a cast for a kind without a champion does nothing.
TEST_F(ChampManagerTest, ASecondRegistrationAndACastWithoutAChampionChangeNothing) {
    startFight();
    step();
    CONChamp& first = *champion();
    skill()._invinLimitCnt = 0;
    auto* second = dynamic_cast<CONChamp*>(teams().createTeamCharacter(ePrefabs::SlimeBlood, eTeam::Team2));
    ASSERT_NE(second, nullptr);
    champs().addChampDicList(ePrefabs::SlimeBlood, *second);
    EXPECT_EQ(champs().getChampCount(eTeam::Team2), 1);
    EXPECT_EQ(champs().getChamp(ePrefabs::SlimeBlood, eTeam::Team2), &first);
    EXPECT_EQ(first._myChampSkill->_invinLimitCnt, 0);

    GamePlayData::_wpDic[eTeam::Team2] = 7;
    champs().pushedChamp(ePrefabs::SkeletonSniperDark, eTeam::Team2);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], 7);
    EXPECT_EQ(champs().getChampCount(eTeam::Team1), 0);
    EXPECT_FALSE(champs().isSkillReadyChamp(eTeam::Team2));
    champs().pushedChamp(ePrefabs::SlimeBlood, eTeam::Team2);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], 2);
    EXPECT_EQ(first.getStatus(), eCharacterStatus::SkillReady);
    EXPECT_TRUE(champs().isSkillReadyChamp(eTeam::Team2));
}

// The cure adds a fifth of the champion HP and stops at it: 90 % becomes 100 %, 50 % becomes 70 %.
TEST_F(ChampManagerTest, TheCureHealsAFifthOfTheChampionHpUpToIt) {
    startFight();
    step(2);
    for (const auto& [before, after] : {std::pair{900.0f, 1000.0f}, std::pair{500.0f, 700.0f}}) {
        champion()->_myCurHP = before;
        champs().healAllChamp(eTeam::Team2, 0.2f);
        EXPECT_FLOAT_EQ(champion()->_myCurHP, after) << before;
    }
    step();
    EXPECT_FLOAT_EQ(GamePlayData::_bossCurHp, 700);
}

}  // namespace
