/*
 * Sends the engine's focus, pause and quit events to a running lobby and checks what the game
 * saves, stops and restarts in response. Saving is judged by reopening the preference store from
 * its directory, so values held only in memory do not count. Pausing and resuming are judged by
 * the game status, the time scale and the stamina ticker. Both depend on the game mode and on
 * _bAutoInstOn, which is why each test sets these before sending the event. The advert test reads
 * the service's call list instead.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIStamina.h"
#include "core/saved/UserData.h"
#include "core/saved/UserTownData.h"
#include "core/util/Util.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineServices.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using platform::store::PlayerPrefs;

constexpr int kNow = 1767225600;  // 2026-01-01 00:00

class MGGameApplicationTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The clock is set before the lobby is entered, so the start already reads kNow, and the
        // tests can compare stored leaving times with it exactly.
        engine.clock().set(kNow);
        game = &enterLobby();
    }

    // A top bar with its stamina ticker and pause panel, wired as its template wires them.
    UIRootTopBar& makeTopBar() {
        platform::GameObject& bar = engine.object("UISubTopBars");
        // Activation comes last, after both references are set, so the top bar never becomes
        // active with its ticker or pause panel missing.
        bar.SetActive(false);
        platform::GameObject& stamina = engine.object("Stamina", &bar.transform());
        platform::GameObject& panel = engine.object("PausePopup", &bar.transform());
        panel.AddComponent<platform::RectTransform>();
        UIRootTopBar& root = bar.AddComponent<UIRootTopBar>();
        root._uiStamina = stamina.AddComponent<UIStamina>();
        root._pausePopupObj = panel;
        bar.SetActive(true);
        return root;
    }

    // What the store holds on disk, read back from its file.
    static bool storedOnDisk(const std::filesystem::path& dir, const std::string& key, int value) {
        // Opening replaces the store in use by what the file holds, so a check of values in memory
        // has to come before this call. The HasKey test is needed because GetInt gives 0 for a
        // missing key, which would pass as a stored 0.
        PlayerPrefs::Open(dir);
        return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == value;
    }

    MGGame* game = nullptr;
};

TEST_F(MGGameApplicationTest, OnlyAFocusLossSavesEverything) {
    UserData::_myGold = 4321;
    // Gaining focus must not write: the gold amount has changed in memory, but the reopened file
    // does not hold it.
    engine.core().sendFocus(true);
    EXPECT_FALSE(storedOnDisk(dir_, "_myGold", 4321));

    UserData::_myGold = 4321;
    engine.core().sendFocus(false);
    EXPECT_TRUE(storedOnDisk(dir_, "_myGold", 4321));
}

TEST_F(MGGameApplicationTest, PauseSavesStopsTheTickerAndPausesABattle) {
    struct Case {
        eNowGameMode mode;
        bool autoInst;
        eGameStatus before;
        eGameStatus after;
    };
    // The mode or the flag is enough to pause a running game. In the lobby the status changes only
    // with _bAutoInstOn set, as rows two and three show.
    const Case cases[] = {
        {eNowGameMode::BattleGround, false, eGameStatus::Playing, eGameStatus::Paused},
        {eNowGameMode::GateLobby, false, eGameStatus::Playing, eGameStatus::Playing},
        {eNowGameMode::GateLobby, true, eGameStatus::Playing, eGameStatus::Paused},
        // A game the player had paused stays paused behind his back.
        {eNowGameMode::BattleGround, false, eGameStatus::Paused, eGameStatus::Paused},
    };
    UIRootTopBar& bar = makeTopBar();
    for (const Case& c : cases) {
        // The number names the failing row: mode times ten plus the earlier status, with 100 added
        // when the flag is set.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.before) + (c.autoInst ? 100 : 0));
        PlayerPrefs::Open(dir_);
        Global::_nowGameMode = c.mode;
        Global::_gameStat = c.before;
        game->_gStageManager->_bAutoInstOn = c.autoInst;
        // The ticker and the leaving time are put back to values the pause has to change, so a
        // result left by the previous row cannot pass.
        bar._uiStamina->_update = true;
        UserData::_myGold = 77;
        UserTownData::_outUnixTime = 0;

        engine.core().sendPause(true);
        EXPECT_EQ(Global::_gameStat, c.after);
        EXPECT_FALSE(bar._uiStamina->_update);
        EXPECT_EQ(UserTownData::_outUnixTime, kNow);
        // These two read the store in memory and belong together, since a missing key would also
        // read as 0. They stand before storedOnDisk, which reopens the store.
        EXPECT_EQ(PlayerPrefs::GetInt("_BldgCnt"), 0);
        EXPECT_TRUE(PlayerPrefs::HasKey("_BldgCnt"));
        EXPECT_TRUE(storedOnDisk(dir_, "_myGold", 77));
    }
}

TEST_F(MGGameApplicationTest, ResumeCatchesStaminaUpAndStartsAHeldBackWaveOnce) {
    UIRootTopBar& bar = makeTopBar();
    // A resume takes its time scale from this speed, so 2 rather than 1 shows that the chosen
    // speed comes back after the pause has set the scale to 0.
    PlaySpeedChanger::Set(2);
    Global::_nowGameMode = eNowGameMode::GateLobby;
    Global::_gameStat = eGameStatus::Playing;
    // The flag makes the pause stop the game although it is in the lobby. The resume uses it up:
    // it sets the status back to Playing and clears the flag.
    game->_gStageManager->_bAutoInstOn = true;

    engine.core().sendPause(true);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);

    engine.core().sendPause(false);
    EXPECT_TRUE(bar._uiStamina->_update);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);
    EXPECT_FALSE(game->_gStageManager->_bAutoInstOn);

    // A second resume with no pause before it finds the flag cleared and must leave the running
    // game as it is.
    engine.core().sendPause(false);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
}

TEST_F(MGGameApplicationTest, PausingABattleLeavesItPausedAfterResume) {
    makeTopBar();
    PlaySpeedChanger::Set(1);
    // Unlike the lobby case above, the flag is not set here, so the resume has no held-back wave
    // to start, and both the status and the zero time scale stay.
    Global::_nowGameMode = eNowGameMode::BattleGround;
    Global::_gameStat = eGameStatus::Playing;
    engine.core().sendPause(true);
    engine.core().sendPause(false);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(MGGameApplicationTest, ResumeRequestsEachAdvertThatIsNotLoaded) {
    const platform::AdService& adverts = platform::EngineServices::current().adverts();
    const auto loadsSince = [&adverts](std::size_t from) {
        std::vector<std::string> loads;
        for (std::size_t i = from; i < adverts.calls().size(); ++i) {
            const std::string& call = adverts.calls()[i];
            // Keeps only the first two words of a call: the search for a space begins at position
            // 5, just behind "load ". Whatever follows the advert kind is dropped, and a call
            // without a second space is kept whole.
            if (call.starts_with("load ")) loads.push_back(call.substr(0, call.find(' ', 5)));
        }
        return loads;
    };
    // The list also holds calls made while the lobby started, so only entries from this index on
    // are compared.
    const std::size_t before = adverts.calls().size();
    engine.core().sendPause(true);
    engine.core().sendPause(false);
    EXPECT_EQ(loadsSince(before), (std::vector<std::string>{"load interstitial", "load rewarded"}));

    engine.stepSeconds(2);  // both loads fill
    const std::size_t loaded = adverts.calls().size();
    engine.core().sendPause(true);
    engine.core().sendPause(false);
    EXPECT_TRUE(loadsSince(loaded).empty());
}

// Everything the quit stores reaches the disk in one write, the platform's quit flush included.
TEST_F(MGGameApplicationTest, QuitSavesOnceAndStoresTheLeavingTime) {
    UserData::_myGold = 55;
    UserData::SetBldgCompleteCnt(3);
    int writes = 0;
    // A write counts once it reaches the Renamed step, so one finished save adds exactly 1. The
    // hook refers to the local counter, which therefore has to outlive every save made in this
    // test.
    PlayerPrefs::Store().SetSaveStepHook([&](auto step) {
        if (step == platform::store::PreferenceStore::SaveStep::Renamed) ++writes;
    });
    engine.core().quit();
    // The flush must succeed without a further write, because the quit has already saved
    // everything. The disk checks follow the count, as each of them reopens the store.
    ASSERT_TRUE(PlayerPrefs::Save());  // the platform's flush at quit
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(UserTownData::_outUnixTime, kNow);
    EXPECT_TRUE(storedOnDisk(dir_, "_outUnixTime", kNow));
    // The count was set to 3 above, so the 0 on disk is written by the quit and is not a leftover
    // default.
    EXPECT_TRUE(storedOnDisk(dir_, "_BldgCnt", 0));
    EXPECT_TRUE(storedOnDisk(dir_, "_myGold", 55));
}

}  // namespace
