/*
 * Plays whole rounds: a wave starts, ends through kills or a defeat message, pays its reward and,
 * about two seconds later, moves the wave index or keeps it. Time passes only through step(),
 * stepSeconds() and runUntil(), so messages sent between two steps belong to the same frame.
 * startAt() comes first in each test, and changes to the wave data go between it and startWave().
 * Results are read from the user data, the stage and the lines of the log. The last tests cover
 * the pickups that kills leave behind and the limit on how many may be out.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/game/battle/managers/RoundFixture.h"

namespace {

using MGStageRoundTest = RoundFixture;

TEST_F(MGStageRoundTest, RewardsFollowTheWaveThePeriodAndTheOutcome) {
    // beaten is the losing side, so Team2 means a win. shown is the jewel number kept for the
    // victory display: a loss still pays 1 jewel but shows 0.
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
        // The totals are set to zero for each case so that they hold this reward alone.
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
    // Comes after the round has already ended, so it changes neither the beaten team nor the
    // reward.
    stage().defeatMessage(eTeam::Team1);
    EXPECT_EQ(countLines("reward"), 1);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team2);
    EXPECT_FALSE(Global::_bDuringStage);
    // 1.9 s is just short of the two-second delay, and the 0.2 s below carry it past to 2.1 s.
    stepSeconds(1.9);
    EXPECT_EQ(UserData::_myWaveData.idx, 3);
    stepSeconds(0.2);
    EXPECT_EQ(UserData::_myWaveData.idx, 4);
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 1);
    EXPECT_EQ(countLines("rank_set_wave score=4"), 1);
}

TEST_F(MGStageRoundTest, TheFollowUpComesTwoSecondsAfterAnEndAndAboutOneAfterARestart) {
    startAt(3);
    stage().startWave();
    stage().defeatMessage(eTeam::Team2);
    stepSeconds(1.9);
    EXPECT_EQ(UserData::_myWaveData.idx, 3);
    // Stops in the frame in which the index changes, so the times below are measured from that
    // point.
    ASSERT_TRUE(runUntil([] { return UserData::_myWaveData.idx == 4; }, 0.2));
    // The fade to the next wave and the automatic restart take one second; the countdown ran on.
    stepSeconds(1);
    stage().initStageByAutoBattle();
    stage().startWave();
    step();
    stage().defeatMessage(eTeam::Team2);
    // Counted from the first defeat, the first follow-up came at about 2 s and this defeat at
    // about 3 s. The next follow-up is due at about 4 s, so 3.9 s is too early and 4.1 s is
    // enough.
    stepSeconds(0.9);
    EXPECT_EQ(UserData::_myWaveData.idx, 4);
    stepSeconds(0.2);
    EXPECT_EQ(UserData::_myWaveData.idx, 5);
}

TEST_F(MGStageRoundTest, AWinReachingOrPassingTheBestWaveSendsItToTheRanking) {
    struct Case {
        int best;
        int sent;
        int bestAfter;
    };
    startAt(3);
    // The win leads to wave 4: a best of 3 is passed, a best of 4 is reached, and a best of 5
    // stays and sends nothing.
    for (const Case& c : {Case{3, 1, 4}, Case{4, 1, 4}, Case{5, 0, 5}}) {
        SCOPED_TRACE(c.best);
        // The case before moved the index on to 4, so it is put back to have the same win each
        // time.
        UserData::_myWaveData.idx = 3;
        UserData::_myWaveData._myBestWaveIdx = c.best;
        stage().initStageByAutoBattle();
        stage().startWave();
        // Cleared after the start, so that only lines from the end of the round are counted.
        log().clear();
        stage().defeatMessage(eTeam::Team2);
        stepSeconds(2.1);
        EXPECT_EQ(UserData::_myWaveData.idx, 4);
        EXPECT_EQ(UserData::_myWaveData._myBestWaveIdx, c.bestAfter);
        EXPECT_EQ(countLines("rank_set_wave score=4"), c.sent);
    }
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
    // No groups and no usable pattern row leave the wave with nothing to spawn.
    UserData::_myWaveData.groupMaxCount = 0;
    UserData::_myWaveData.monSpwanType = 1;
    wave().PTRN_MAX_NUM = 7;  // pattern row 3 does not exist
    stage().startWave();
    step(2);
    EXPECT_TRUE(stage()._bDefeatCheckDone);
    EXPECT_EQ(countLines("reward"), 0);
    stepSeconds(2.1);
    // The usual delay has passed and the wave is still the same, so this end does not count as a
    // win.
    EXPECT_EQ(UserData::_myWaveData.idx, 3);
}

TEST_F(MGStageRoundTest, EveryTenthKillLeavesAPickupAndSeveralKillsInAFrameGiveBonusPickups) {
    startAt(30);
    stage().startWave();
    MGGameStatistics& stats = MGGameStatistics::instance();
    // Sends n deaths without stepping; the caller's step() decides what counts as one frame.
    auto kill = [&](int n) {
        for (int i = 0; i < n; ++i)
            stats.sendMessage({0, eMsg::CharacterDeath, eTeam::Team2, ePrefabs::SlimeGreen, {}});
    };
    kill(1);
    kill(1);
    // Both single kills fall into this one frame, and two are below the bonus row that starts at
    // 3.
    step();
    EXPECT_EQ(pickupsOut(), 0);
    // Four in one frame: the BonusWP row 3..5 gives 2.
    kill(4);
    step();
    EXPECT_EQ(pickupsOut(), 2);
    // Kills 7 to 10 in one frame: the tenth's pickup and 2 bonus ones, but only four may be out.
    kill(4);
    step();
    // Two pickups were out and three more are due (one for the tenth kill, two as bonus); the
    // limit of four lets only two of them appear.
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
    // The 4 s limit is shorter than the 5 s after which an untouched pickup vanishes, so the
    // pickup must have been collected.
    ASSERT_TRUE(runUntil([&] { return pickupsOut() == 0; }, 4));
    EXPECT_EQ(countLines("pickup collected"), 1);
    EXPECT_EQ(MGGameStatistics::instance()._nowWpCount, 0);
}

}  // namespace
