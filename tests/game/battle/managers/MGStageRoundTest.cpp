#include <string>

#include <gtest/gtest.h>

#include "battle/actors/CONWp.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGWave.h"
#include "core/saved/UserItemData.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Reward row 0: win gold 12, defeat gold 4, a multiplier of 2 (won) and 3 (lost) every 5th wave,
// wood and jewels 5 on a win, 2 and 1 on a loss, experience 2W² - W + 20. Waves of SlimeGreen groups
// of 1 (Golem race) and a SlimeBlue boss, so a wave of three groups has four monsters.
constexpr const char* kRoundTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 3, "MonGroupBasic": 0.5, "MonGroupMax": 10,
              "BossIdNum": 2, "StorageCnt": 1000, "IFSpawnDelay": 3, "MonLvFreeSet": 1, "MonLvRate": 0.5},
    "Reward": {"_gdeSchema": "Reward", "WinGold": 12, "DefeatGold": 4, "ChampOpenVal": 20,
               "BattleValue": [5, 2, 3], "WoodOre": [5, 0, 2, 1], "ExpVal": [2, 1, 20]},
    "AW_1": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
             "Kind": "SlimeGreen", "Race": "Golem"},
    "AW_Boss": {"_gdeSchema": "AutoWave", "GroupNum": 2, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                "Kind": "SlimeBlue", "Race": "Golem"},
    "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
    "WP_1": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
    "Bonus": {"_gdeSchema": "BonusWP", "CountFrom": 3, "CountTo": 5, "BounsWP": 2}
})";

class MGStageRoundTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        std::string player = kPlayerTables;
        eraseRow(player, "\"Extra\"");
        eraseRow(player, "\"Reward\"");
        loadTablesFromText(player);
        appendTablesFromText(kBattleTables);
        appendTablesFromText(kRoundTables);
        addCharacter(ePrefabs::SlimeGreen);
        addCharacter(ePrefabs::SlimeBlue);
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_rewardExp = 0;
        UserData::_myAutoBalData = {};
        UserData::_myWaveData = {};
        UserData::_autoManaCnt = 0;
        UserData::_autoManaInfinite = 0;
        UserItemData::_itemBaseData = {};
    }
    MGGame& startAt(int waveIndex) {
        BattleSetup setup;
        setup.waveIndex = waveIndex;
        return startBattle(setup);
    }
    // Takes one row out of a table text: the key up to the end of its line.
    static void eraseRow(std::string& text, const std::string& key) {
        const std::size_t at = text.find(key);
        text.erase(at, text.find('\n', at) - at);
    }
    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }
    MGWave& wave() const { return *GameSceneClass::_gMGGame->_gWaveManager; }
    int countLines(const std::string& part) const {
        int n = 0;
        for (const std::string& line : log().lines()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    int pickupsOut() const {
        int n = 0;
        for (const auto& ref : pool()._poolListDic[ePrefabs::WpObj])
            n += ref.get() && ref->isActive() ? 1 : 0;
        return n;
    }
};

TEST_F(MGStageRoundTest, RewardsFollowTheWaveThePeriodAndTheOutcome) {
    struct Case {
        int wave;
        eTeam beaten;
        double gold;
        int wood, jewels, shown, exp;
    };
    startAt(1);
    for (const Case& c :
         {Case{10, eTeam::Team2, 240, 5, 5, 5, 210}, Case{11, eTeam::Team2, 132, 5, 5, 5, 251},
          Case{10, eTeam::Team1, 120, 2, 1, 0, 0}, Case{11, eTeam::Team1, 44, 2, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.wave << " " << EnumName(c.beaten));
        UserData::_myWaveData.idx = c.wave;
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_rewardExp = 0;
        stage()._rewardGoldTemp = 0;
        stage()._victoryRewardJewel = 0;
        stage().waveClearReward(c.beaten);
        EXPECT_DOUBLE_EQ(stage()._rewardGoldTemp, c.gold);
        EXPECT_EQ(UserData::_myWood, c.wood);
        EXPECT_EQ(UserData::_myJewel, c.jewels);
        EXPECT_EQ(stage()._victoryRewardJewel, c.shown);
        EXPECT_EQ(UserData::_rewardExp, c.exp);
    }
}

TEST_F(MGStageRoundTest, AWaveStartsSpawnsAndItsLastKillPaysAndRecordsOnce) {
    startAt(3);
    stage().startWave();
    // 0.5 x 3 + 3 groups of one, and the boss.
    EXPECT_EQ(wave().monMaxNumInWave, 5);
    // Level: F 1 + 0.5 x (1 + 2) = 2.5, to even 2.
    EXPECT_EQ(stage()._monAverageLevel, 2);
    step();
    EXPECT_EQ(countLines("group SlimeGreen x1"), 1);
    // The last kill and the castle's fall in one frame: one end, one reward.
    for (int i = 0; i < 5; ++i)
        MGGameStatistics::instance().sendMessage(
            {0, eMsg::CharacterDeath, eTeam::Team2, ePrefabs::SlimeGreen, {}});
    step();
    stage().defeatMessage(eTeam::Team1);
    EXPECT_EQ(countLines("reward"), 1);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team2);
    EXPECT_FALSE(Global::_bDuringStage);
    stepSeconds(1.9);
    EXPECT_EQ(UserData::_myWaveData.idx, 3);
    stepSeconds(0.2);
    EXPECT_EQ(UserData::_myWaveData.idx, 4);
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 1);
    EXPECT_EQ(countLines("rank_set_wave score=4"), 1);
}

TEST_F(MGStageRoundTest, ALossPaysTheDefeatRewardAndKeepsTheWave) {
    startAt(5);
    stage().startWave();
    stage().defeatMessage(eTeam::Team1);
    stepSeconds(2.1);
    EXPECT_EQ(UserData::_myWaveData.idx, 5);
    EXPECT_EQ(UserData::_myAutoBalData.lossCount, 1);
    EXPECT_EQ(countLines("gold 60 wood 2 jewels 1 experience 0"), 1);
}

TEST_F(MGStageRoundTest, AWaveWithoutMonstersEndsAtOnceWithoutReward) {
    startAt(3);
    UserData::_myWaveData.groupMaxCount = 0;
    UserData::_myWaveData.monSpwanType = 1;
    wave().PTRN_MAX_NUM = 7;  // pattern row 3 does not exist
    stage().startWave();
    step(2);
    EXPECT_TRUE(stage()._bDefeatCheckDone);
    EXPECT_EQ(countLines("reward"), 0);
    stepSeconds(2.1);
    EXPECT_EQ(UserData::_myWaveData.idx, 3);
}

TEST_F(MGStageRoundTest, EveryTenthKillLeavesAPickupAndSeveralKillsInAFrameGiveBonusPickups) {
    startAt(30);
    stage().startWave();
    MGGameStatistics& stats = MGGameStatistics::instance();
    auto kill = [&](int n) {
        for (int i = 0; i < n; ++i)
            stats.sendMessage({0, eMsg::CharacterDeath, eTeam::Team2, ePrefabs::SlimeGreen, {}});
    };
    kill(1);
    kill(1);
    step();
    EXPECT_EQ(pickupsOut(), 0);
    // Four in one frame: the BonusWP row 3..5 gives 2.
    kill(4);
    step();
    EXPECT_EQ(pickupsOut(), 2);
    // Kills 7 to 10 in one frame: the tenth's pickup and 2 bonus ones, but only four may be out.
    kill(4);
    step();
    EXPECT_EQ(pickupsOut(), 4);
    EXPECT_EQ(stats._nowWpCount, 4);
    EXPECT_EQ(stats.checkKillMonster(), 10);
    // The restart counts the pickups still out instead of forgetting them.
    stats.initData();
    EXPECT_EQ(stats._nowWpCount, 4);
    // Untouched, they vanish after 5 s and give nothing.
    stepSeconds(5.2);
    EXPECT_EQ(pickupsOut(), 0);
    EXPECT_EQ(stats._nowWpCount, 0);
    EXPECT_EQ(countLines("pickup collected"), 0);
}

TEST_F(MGStageRoundTest, AutomaticCollectionFliesAPickupToTheGaugeForOneWp) {
    startAt(30);
    stage().startWave();
    stage()._itemAutoMana = true;
    Global::genWPObj({0, -1, 1});
    ASSERT_EQ(pickupsOut(), 1);
    ASSERT_TRUE(runUntil([&] { return pickupsOut() == 0; }, 4));
    EXPECT_EQ(countLines("pickup collected"), 1);
    EXPECT_EQ(MGGameStatistics::instance()._nowWpCount, 0);
}

}  // namespace
