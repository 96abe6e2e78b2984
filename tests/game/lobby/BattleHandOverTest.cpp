#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "boot/GameTypes.h"
#include "lobby/BattleHandOver.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/EngineServices.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/TestJson.h"

namespace {

using Mode = BattleHandOver::Mode;

StageData mapStage(int idx) {
    StageData s;
    s._idx = idx;
    return s;
}

BattleHandOver::Args handing(Mode mode, std::optional<StageData> stage = std::nullopt) {
    BattleHandOver::Args args;
    args.mode = mode;
    args.stage = stage;
    return args;
}

// A scene manager that lets the test look at the game at the moment the battle screen is asked for.
struct WatchedSceneFlow : FixedSceneFlow {
    std::function<void()> onScreen;
    void changeUiGo(eSceneName inScene) override {
        if (onScreen) onScreen();
        FixedSceneFlow::changeUiGo(inScene);
    }
};

// The battle fixture in the lobby with the top bar of the shipped template, the endless offset 30, and
// the figures of a battle before: totals, refusals, experience and counters left over.
class BattleHandOverTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        platform::Json player = testjson::parse(kPlayerTables);
        player["Extra"]["IFPlusIdx"] = 30;
        loadTablesFromText(player.dump());
        appendTablesFromText(kBattleTables);
        GameSceneClass::_gSceneFlow = &flow;
    }
    void TearDown() override {
        GameSceneClass::_gSceneFlow = nullptr;
        BattleFixture::TearDown();
    }

    void enter(int waveIndex = 6) {
        BattleSetup setup;
        setup.waveIndex = waveIndex;
        startBattle(setup);
        bar = platform::Instantiate(*platform::Resources::Load<platform::Template>("Prefabs/UI/UISubTopBars"))
                  .GetComponent<UIRootTopBar>();
        step();
        MGStage& s = stage();
        s._rewardGoldTemp = 50;
        s._victoryRewardJewel = 4;
        s._rewardWoodRefused = s._rewardJewelRefused = true;
        UserData::_rewardExp = 9;
        UserData::_myAutoBalData.playCount = 3;
        UserData::_myAutoBalData.adsCount = 5;
    }

    static MGStage& stage() { return *GameSceneClass::_gMGGame->_gStageManager; }
    // The "wave" lines the wave starts wrote.
    std::vector<std::string> waveStarts() const {
        std::vector<std::string> found;
        for (const std::string& line : channel("wave"))
            if (line.starts_with("wave ")) found.push_back(line.substr(0, line.find(" groups")));
        return found;
    }

    WatchedSceneFlow flow;
    UIRootTopBar* bar = nullptr;
};

// What the game looks like when the screen change comes: everything before it is done, the wave not
// yet started; what comes after it follows.
TEST_F(BattleHandOverTest, TheScreenComesAfterTheResetsAndBeforeTheWave) {
    enter();
    UserStageData::_selectStage = mapStage(4);
    bool asked = false;
    flow.onScreen = [&] {
        asked = true;
        EXPECT_EQ(stage()._rewardGoldTemp, 0);
        EXPECT_EQ(stage()._victoryRewardJewel, 0);
        EXPECT_FALSE(stage()._rewardWoodRefused || stage()._rewardJewelRefused);
        EXPECT_TRUE(bar->_pauseBtnObj->activeSelf()) << "the battle layout comes first";
        EXPECT_EQ(UserData::_myAutoBalData.playCount, 4);
        EXPECT_EQ(UserData::_myAutoBalData.adsCount, 6);
        EXPECT_EQ(UserData::_rewardExp, 0);
        EXPECT_FALSE(UserStageData::_selectStage) << "the screen must not take the battle for a stage";
        EXPECT_TRUE(waveStarts().empty());
        EXPECT_TRUE(bar->_topSubOption->activeSelf());
    };
    ASSERT_TRUE(BattleHandOver::start());
    EXPECT_TRUE(asked);

    std::vector<std::string> order;
    for (const std::string& line : log().lines()) {
        const std::string text = line.substr(line.find(' ') + 1);
        if (text.starts_with("screen ") || text.starts_with("wave wave "))
            order.push_back(text.substr(0, text.find(" groups")));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"screen UIRootGame", "wave wave 6"}));
    ASSERT_TRUE(GameSceneClass::_gGameUiRoot);
    EXPECT_FALSE(bar->_topSubOption->activeSelf());
    EXPECT_TRUE(Global::_bDuringStage);
}

// A battle of the lobby after a map stage battle plays as a wave battle: the stage the first left
// selected is gone before the second's screen is made.
TEST_F(BattleHandOverTest, ALobbyBattleAfterAStageBattleIsNoStageBattle) {
    enter();
    ASSERT_TRUE(BattleHandOver::start(handing(Mode::Stage, mapStage(4))));
    ASSERT_TRUE(UserStageData::_selectStage);
    EXPECT_EQ(UserStageData::_selectStage->_idx, 4);
    std::optional<StageData> atScreen = mapStage(-1);
    flow.onScreen = [&] { atScreen = UserStageData::_selectStage; };
    ASSERT_TRUE(BattleHandOver::start());
    EXPECT_FALSE(atScreen);
    EXPECT_EQ(UserData::_myAutoBalData.playCount, 5);
}

TEST_F(BattleHandOverTest, WithoutAGameRootNothingChanges) {
    UserData::_myAutoBalData.playCount = 3;
    UserStageData::_selectStage = mapStage(2);
    EXPECT_FALSE(BattleHandOver::start());
    EXPECT_EQ(UserData::_myAutoBalData.playCount, 3);
    EXPECT_TRUE(UserStageData::_selectStage);
    EXPECT_TRUE(flow.screens.empty());
}

// The engine's device is a handheld one while it lives (its settings read the environment).
struct HandheldDevice {
    HandheldDevice() { ::setenv("KORVANE_DEVICE_HANDHELD", "1", 1); }
    ~HandheldDevice() { ::unsetenv("KORVANE_DEVICE_HANDHELD"); }
};

// First in the bases, so that the environment is set before the fixture's engine is made.
class HandheldHandOverTest : private HandheldDevice, public BattleHandOverTest {};

TEST_F(HandheldHandOverTest, AHandheldBattleRunsAt45FramesASecond) {
    ASSERT_TRUE(platform::EngineServices::current().device().isHandheld());
    enter();
    ASSERT_TRUE(BattleHandOver::start());
    EXPECT_EQ(engine.core().time().targetFrameRate(), 45);
}

TEST_F(BattleHandOverTest, ADesktopBattleKeepsItsFrameRate) {
    enter();
    ASSERT_TRUE(BattleHandOver::start());
    EXPECT_EQ(engine.core().time().targetFrameRate(), 50);
}

// The four starters: what each names, counts and starts.
struct StarterCase {
    const char* name;
    Mode mode;
    std::optional<StageData> stage;
    int playCount;
    std::optional<int> selected;
    bool champion;
    std::vector<std::string> waves;
};

void PrintTo(const StarterCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleHandOverStarters : public BattleHandOverTest, public testing::WithParamInterface<StarterCase> {};

TEST_P(BattleHandOverStarters, DifferOnlyInWhatTheyHandOver) {
    const StarterCase& c = GetParam();
    enter();
    UserStageData::_selectStage = mapStage(2);
    UserStageData::_ifIdx = 7;
    ASSERT_TRUE(BattleHandOver::start(handing(c.mode, c.stage)));
    EXPECT_EQ(UserData::_myAutoBalData.playCount, c.playCount);
    EXPECT_EQ(UserData::_myAutoBalData.adsCount, c.playCount + 2);
    EXPECT_EQ(
        UserStageData::_selectStage ? std::optional<int>(UserStageData::_selectStage->_idx) : std::nullopt,
        c.selected);
    EXPECT_EQ(Global::_bDuringChampMode, c.champion);
    EXPECT_EQ(waveStarts(), c.waves);
    EXPECT_EQ(stage()._rewardGoldTemp, 0);
    EXPECT_EQ(UserData::_rewardExp, 0);
    EXPECT_EQ(flow.screens, std::vector<eSceneName>{eSceneName::Game});
    EXPECT_FALSE(bar->_topSubOption->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Starters, BattleHandOverStarters,
    testing::Values(StarterCase{"Wave", Mode::Wave, std::nullopt, 4, std::nullopt, false, {"wave 6"}},
                    StarterCase{"Stage", Mode::Stage, mapStage(12), 4, 12, false, {"wave 6"}},
                    StarterCase{"Endless", Mode::Endless, std::nullopt, 4, std::nullopt, false, {"wave 37"}},
                    StarterCase{"Champion", Mode::Champion, std::nullopt, 3, std::nullopt, true, {}}),
    [](const testing::TestParamInfo<StarterCase>& info) { return std::string(info.param.name); });

}  // namespace
