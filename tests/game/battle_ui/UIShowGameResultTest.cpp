/*
 * These tests build a battle screen over a running game, write a battle's outcome into the stage
 * and the saved player data, and switch the result panel on to read what it displays. The panel
 * takes its figures when it is enabled, so each case sets its state first and shows the panel
 * afterwards. The stage holds the reward totals and the marks of refused rewards, while the wave,
 * the experience and the item boxes come from static player data. The last test follows the
 * panel's own countdown into the scene change that the fixture records.
 */
#include "battle_ui/UIShowGameResult.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGStage.h"
#include "battle/managers/PlaySpeedChanger.h"
#include "core/registry/MGRes.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/battle_ui/BattleHudFixture.h"

namespace {

// The result panel of the shipped battle screen over a battle in the game root; the endless ladder
// counts its waves from ExtraValue's IFPlusIdx 30, the storage holds 1000, a won wave pays 40 wood
// and 40 jewels.
class UIShowGameResultTest : public BattleHudFixture {
protected:
    void SetUp() override {
        BattleHudFixture::SetUp();
        std::string player = kPlayerTables;
        // Each pair is a fragment of the table text and the longer fragment that takes its place.
        // The old fragment ends with the closing brace of its object, so the new one adds a field
        // and closes the object again. The assertion stops the setup when a fragment is absent,
        // because the tests would otherwise run without the ladder offset or the rewards.
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"\"GateEnhanceVal\": 0.25}",
                                                  "\"GateEnhanceVal\": 0.25, \"IFPlusIdx\": 30}"},
              {"\"StorageAdsCnt\": 2}", "\"StorageAdsCnt\": 2, \"WoodOre\": [40, 40, 0, 0]}"}}) {
            const std::size_t at = player.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            player.replace(at, from.size(), to);
        }
        loadTablesFromText(player);
        appendTablesFromText(kBattleTables);
        Global::_textDic["Popup_GameResult_Reward"] = "Rewards";
        Global::_textDic["Popup_GameResult_Win_name"] = "Won";
        Global::_textDic["Popup_GameResult_Lose_name"] = "Lost";
        game = &enterLobby();
        screen = &makeScreen();
        step();
        stage().resetRewardTotals();
        // These values are static and outlive a test, so they are put back here to keep the order
        // of the tests from mattering.
        UserData::_rewardExp = 0;
        UserStageData::_selectStage.reset();
        Global::_bDuringChampMode = false;
    }
    MGStage& stage() const { return *game->_gStageManager; }
    UIShowGameResult& panel() const { return *screen->_resultObj->GetComponent<UIShowGameResult>(); }
    // The panel is switched off first so that switching it on is a real change and its enabling
    // code runs again, also when the previous case left it showing. State set after this call
    // would miss that run.
    UIShowGameResult& show() {
        screen->_resultObj->SetActive(false);
        screen->_resultObj->SetActive(true);
        return panel();
    }

    MGGame* game = nullptr;
    UIRootGame* screen = nullptr;
};

TEST_F(UIShowGameResultTest, TheStageLineNamesTheNextWaveOnlyOnTheLadderAndTheChampionModeEnds) {
    struct Case {
        const char* name;
        bool mapStage, champion;
        std::string line;
    };
    // The number on the ladder is the wave index less the offset from the tables: 37 - 30 = 7. A
    // selected map stage or the champion mode leaves the line empty.
    const Case cases[] = {{"ladder", false, false, "NEXT WAVE 7"},
                          {"map stage", true, false, ""},
                          {"champion", false, true, ""},
                          {"champion on a map stage", true, true, ""}};
    UserData::_myWaveData.idx = 37;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mapStage)
            UserStageData::_selectStage = StageData{};
        else
            UserStageData::_selectStage.reset();
        // The flag is set anew for every case because showing the panel clears it, as the last
        // expectation of the loop checks.
        Global::_bDuringChampMode = c.champion;
        UIShowGameResult& result = show();
        EXPECT_EQ(result._stageText->text(), c.line);
        EXPECT_FALSE(Global::_bDuringChampMode);
    }
}

TEST_F(UIShowGameResultTest, ThePanelShowsThisBattlesFiguresTheOutcomeAndTheBoxes) {
    stage()._rewardGoldTemp = 1500;
    stage()._victoryRewardJewel = 40;
    UserData::_rewardExp = 77;
    screen->_stoneCnt = 3;
    UserItemData::_waveGetItem.Clear();
    // The two numbers are consecutive so that the loop over the boxes can work out the expected
    // sprite as 10002 + i.
    for (int number : {10002, 10003}) {
        Item box;
        box._iNo = number;
        UserItemData::_waveGetItem.Add(box);
    }
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        screen->_bWinLose = won;
        UIShowGameResult& result = show();
        EXPECT_EQ(result._rewardText->text(), "Rewards");
        EXPECT_EQ(result._goldText->text(), "1500");
        EXPECT_EQ(result._woodText->text(), "40");
        EXPECT_EQ(result._oreText->text(), "40");
        EXPECT_EQ(result._getExp->text(), "+77");
        EXPECT_EQ(result._stoneText->text(), "3");
        EXPECT_EQ(result._goWin->activeSelf(), won);
        EXPECT_EQ(result.goLose->activeSelf(), !won);
        EXPECT_EQ(result._winText->text(), won ? "Won" : "Lost");
        ASSERT_EQ(result._boxList.size(), 6u);
        // Two items fill boxes 0 and 1 in the order they were added. Boxes 2 to 5 must be hidden,
        // and their sprites are not checked.
        for (int i = 0; i < 6; ++i) {
            const platform::Image& box = *result._boxList[i];
            EXPECT_EQ(box.gameObject().activeSelf(), i < 2) << i;
            if (i < 2) {
                EXPECT_EQ(box.sprite, MGRes::instance().GetItemSprite(10002 + i)) << i;
            }
        }
    }
}

// "0" stands for a reward the write path refused at the storage cap in this battle; a reward it
// accepted shows what it paid, also when it took the amount to the cap.
TEST_F(UIShowGameResultTest, AZeroStandsOnlyForARewardTheStorageRefusedInThisBattle) {
    struct Case {
        const char* name;
        int woodBefore, jewelsBefore;
        std::string wood, ore;
    };
    // The cap is 1000 and each reward is 40. An amount of 990 is still below the cap, so the gain
    // is accepted and shows 40 although 990 + 40 passes 1000. Amounts of 1000 or 1200 are refused
    // and show 0. Wood and jewels are judged separately.
    const Case cases[] = {
        {"both below the cap", 0, 0, "40", "40"},  {"jewels at the cap", 0, 1000, "40", "0"},
        {"wood at the cap", 1000, 5, "0", "40"},   {"an accepted gain reaches the cap", 990, 960, "40", "40"},
        {"both at the cap", 1200, 1000, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal marks would otherwise carry over: the second case refuses jewels, and the
        // third expects 40 of them.
        stage().resetRewardTotals();
        UserData::_myWood = c.woodBefore;
        UserData::_myJewel = c.jewelsBefore;
        UserData::_myWaveData.idx = 1;
        stage().waveClearReward(eTeam::Team2);
        // The stage's jewel figure stays 40 even when the storage refused it, so the panel's "0"
        // has to come from the refusal and not from this number.
        ASSERT_EQ(stage()._victoryRewardJewel, 40);
        UIShowGameResult& result = show();
        EXPECT_EQ(result._woodText->text(), c.wood);
        EXPECT_EQ(result._oreText->text(), c.ore);
    }
    // A refusal belongs to its battle: the next battle's starter clears it.
    stage().resetRewardTotals();
    EXPECT_FALSE(stage()._rewardWoodRefused);
    EXPECT_FALSE(stage()._rewardJewelRefused);
}

TEST_F(UIShowGameResultTest, ThePanelReturnsToTheLobbyAfterThreeAndAHalfSecondsOfGameTime) {
    struct Case {
        float speed;
        double realSeconds;
    };
    // The delay is 3.5 s of game time, so at double speed it passes in 3.5 / 2 = 1.75 real
    // seconds.
    for (const Case& c : {Case{1.0f, 3.5}, Case{2.0f, 1.75}}) {
        SCOPED_TRACE(c.speed);
        flow.changes.clear();
        PlaySpeedChanger::Set(c.speed);
        show();
        // The two steps bracket the deadline. At normal speed they end at 3.45 s and 3.55 s, at
        // double speed at 1.70 s and 1.80 s, so both an early and a late return fail.
        engine.stepSeconds(c.realSeconds - 0.05);
        EXPECT_TRUE(flow.changes.empty());
        engine.stepSeconds(0.1);
        EXPECT_EQ(flow.changes, std::vector<eSceneName>{eSceneName::Lobby});
        screen->_resultObj->SetActive(false);
    }
}

}  // namespace
