#include "battle/managers/MGBg.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGWave.h"
#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIStamina.h"
#include "core/CoreTypes.h"
#include "core/registry/CHECK_AUTH_INTERSTITIAL.h"
#include "online/AdNetworkManager.h"
#include "online/OnlineTypes.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/sched/Scheduler.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/battle/managers/CastleFixture.h"

namespace {

constexpr std::int64_t kNow = 1767225600;  // the fake clock: 2026-01-01 00:00:00

// Three groups of one SlimeGreen and a SlimeBlue boss in the first wave; the first spawn waits
// 1000 s, so nothing fights while a test runs.
constexpr const char* kWaveRows = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 3, "MonGroupBasic": 0.5, "MonGroupMax": 10,
              "BossIdNum": 2, "StorageCnt": 1000, "GateEnhanceVal": 0.25, "IFSpawnDelay": 1000},
    "AW_1": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
             "Kind": "SlimeGreen", "Race": "Golem"},
    "AW_Boss": {"_gdeSchema": "AutoWave", "GroupNum": 2, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                "Kind": "SlimeBlue", "Race": "Golem"},
    "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [1]},
    "WP_1": {"_gdeSchema": "WavePattern", "PtrnList": [1]}
})";

// The castle side with two footmen and the Paladin, a wave running, the UI pieces the transition
// uses (black panel, top bar, battle screen with its result panel) and the advert stand-in: every
// load fills at once, a showing lasts 0 s.
class MGBgTest : public CastleFixture {
protected:
    void SetUp() override {
        CastleFixture::SetUp();
        platform::PlatformRuntime::install(engine.core());
        OnlineTypes::registerAll();
        CoreTypes::registerAll();
        std::string player = kPlayerTables;
        const std::size_t extra = player.find("\"Extra\"");
        player.erase(extra, player.find('\n', extra) - extra);
        loadTablesFromText(player);
        appendTablesFromText(kBattleTables);
        appendTablesFromText(kCastleRows);
        appendTablesFromText(kWaveRows);
        addCharacter(ePrefabs::SlimeGreen);
        addCharacter(ePrefabs::SlimeBlue);
        UserData::_myWaveData = {};
        UserData::_myAutoBalData = {};
        UserData::_intstiData = {};
        UserData::_intstiData._authTime = std::string("2025-12-31 00:00:00");
        Global::_intstConditionDic.clear();
        Global::_bDuringChampMode = false;
        UserData::_autoBattleOnOff = 1;

        platform::AdScripts& scripts = network().scripts();
        scripts.initDelaySeconds = 0;
        scripts.interstitial.loadDelaySeconds = 0;
        scripts.interstitial.showSeconds = 0;
        adverts = &AdNetworkManager::instance();

        makeScreens();
        CastleSetup setup;
        setup.footmen = 1;
        setup.barracks = true;
        setup.heroDeck = {ePrefabs::Paladin};
        build(setup);
        bg = GameSceneClass::_mgBg.get();
        ASSERT_NE(bg, nullptr);
        Global::_nowGameMode = eNowGameMode::BattleGround;
        Global::_gameStat = eGameStatus::Playing;
        // The play speed a resume returns to, as the battle screen sets it.
        PlaySpeedChanger::Set(1);
        stage().startWave();
        step(2);
        ASSERT_TRUE(adverts->IsInterstitialAdLoaded());
    }

    void makeScreens() {
        platform::GameObject& black = engine.object("BlackPanel");
        black.AddComponent<platform::RectTransform>();
        panel = &black.AddComponent<platform::Image>();
        panel->color = {0, 0, 0, 0};
        Global::_blackPannel = panel;

        platform::GameObject& bar = engine.object("UISubTopBars");
        bar.SetActive(false);
        platform::GameObject& stamina = engine.object("Stamina", &bar.transform());
        platform::GameObject& pause = engine.object("PausePopup", &bar.transform());
        pause.AddComponent<platform::RectTransform>();
        topBar = &bar.AddComponent<UIRootTopBar>();
        topBar->_uiStamina = stamina.AddComponent<UIStamina>();
        topBar->_pausePopupObj = pause;
        bar.SetActive(true);

        platform::GameObject& screen = engine.object("UIRootGame");
        UIRootGame& root = screen.AddComponent<UIRootGame>();
        platform::GameObject& result = engine.object("Result", &screen.transform());
        result.SetActive(false);
        root._resultObj = result;
        resultPanel = &result;
    }

    static platform::AdService& network() { return platform::EngineServices::current().adverts(); }

    // Lines of the log holding the text.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log().lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The advert-view log requests, by index.
    std::vector<int> logRequests() const {
        std::vector<int> indexes;
        for (const std::string& line : log().lines()) {
            const std::size_t at = line.find("log_interstitial index=");
            if (at != std::string::npos) indexes.push_back(std::stoi(line.substr(at + 23)));
        }
        return indexes;
    }
    int shows() const {
        int n = 0;
        for (const std::string& call : network().calls()) n += call == "show interstitial" ? 1 : 0;
        return n;
    }
    // Steps until the background state has been started `times` more times.
    bool runUntilState(const char* state, int times = 1) {
        const int target = count(std::string("bg ") + state) + times;
        return runUntil([&] { return count(std::string("bg ") + state) >= target; }, 10);
    }

    AdNetworkManager* adverts = nullptr;
    MGBg* bg = nullptr;
    platform::Image* panel = nullptr;
    UIRootTopBar* topBar = nullptr;
    platform::GameObject* resultPanel = nullptr;
};

TEST_F(MGBgTest, TheFirstBackgroundIsShownAndALossNeverLeavesNone) {
    ASSERT_EQ(bg->_subObjList.size(), 4u);
    for (const char* name : {"BgStage001", "BgStage002", "BgStage003", "BgStage004"})
        EXPECT_EQ(bg->_subObjList.at(name)->activeSelf(), std::string(name) == "BgStage001") << name;
    bg->setSubStageBg("BgStage004");
    EXPECT_TRUE(bg->_subObjList.at("BgStage004")->activeSelf());
    EXPECT_FALSE(bg->_subObjList.at("BgStage001")->activeSelf());

    stage().defeatMessage(eTeam::Team1);
    stepSeconds(4);
    EXPECT_TRUE(resultPanel->activeSelf()) << "the stage driver's own result panel";
    EXPECT_EQ(bg->_stageStat, eStageStatus::None);
    EXPECT_EQ(count("bg FadeOut"), 0);
}

// The panel's alpha grows by the frame time and the fade takes one second of game time.
TEST_F(MGBgTest, AFadeLastsOneSecondOfGameTime) {
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        platform::Time::setTimeScale(speed);
        const float dt = 0.02f * speed;
        stage()._bVictory = true;
        ASSERT_TRUE(runUntilState("FadeOut"));
        std::vector<float> alphas{panel->color.a};
        while (bg->_stageStat == eStageStatus::FadeOut) {
            step();
            alphas.push_back(panel->color.a);
        }
        ASSERT_GT(alphas.size(), 2u);
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_NEAR(alphas[i], std::min(1.0f, static_cast<float>(i + 1) * dt), 1e-4f) << i;
        EXPECT_NEAR(static_cast<float>(alphas.size()) * dt, 1.0f, dt);
        ASSERT_TRUE(runUntilState("None"));
        EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    }
}

TEST_F(MGBgTest, WithAutomaticBattleOffTheResultPanelShowsWhileBlack) {
    UserData::_autoBattleOnOff = 0;
    const int waves = count(" wave wave ");
    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_TRUE(resultPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f - 0.02f) << "black until the fade-in's first step in this frame";
    EXPECT_FALSE(stage()._bVictory);
    ASSERT_TRUE(runUntilState("None"));
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    EXPECT_EQ(count(" wave wave "), waves);
}

TEST_F(MGBgTest, AChampionVictoryEndsOnTheResultPanel) {
    Global::_bDuringChampMode = true;
    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_TRUE(resultPanel->activeSelf());
}

// While the screen is black the castle side is made ready, the unowned routines stop and the next
// wave starts; the fade-in, started after the stop, runs on it.
TEST_F(MGBgTest, AutomaticBattleRestartsTheNextWaveWhileBlack) {
    Global::_intstConditionDic["2"] = {"Y", {"", "", "", "0", "2", "5", "", ""}};
    CONBoss& base = *castle();
    base._myCurHP = 1;
    MGGameStatistics::instance()._userTeamKillCount = 3;
    CONCharacter* footman = MGStage::live(stage()._footManEn[0]);
    CONEntity* paladin = MGStage::live(stage()._equipHeroEn[0]);
    ASSERT_TRUE(footman && paladin);
    footman->setPosition(9, footman->transform().position().y, footman->transform().position().z);
    paladin->setPosition(8, paladin->transform().position().y, paladin->transform().position().z);
    bool unowned = false;
    platform::Scheduler::CallAfter(3, [&unowned] { unowned = true; });
    const int waves = count(" wave wave ");

    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_FALSE(resultPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f - 0.02f) << "black until the fade-in's first step in this frame";
    EXPECT_EQ(MGGameStatistics::instance()._userTeamKillCount, 0);
    EXPECT_GT(base._myCurHP, 1.0f);
    EXPECT_LT(footman->transform().position().x, 9.0f);
    EXPECT_FLOAT_EQ(paladin->transform().position().x, base.transform().position().x + 3.5f);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_FALSE(stage()._bVictory);
    EXPECT_FALSE(stage()._bAutoInstOn);
    EXPECT_EQ(logRequests(), std::vector<int>{}) << "rule 2 wants 5 wins";
    ASSERT_TRUE(runUntilState("None"));
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    stepSeconds(3);
    EXPECT_FALSE(unowned);
}

// Without the black panel, the top bar or the battle screen each of their steps is skipped.
TEST_F(MGBgTest, TheTransitionRunsWithoutTheScreensItDrawsOn) {
    for (int autoBattle : {0, 1}) {
        SCOPED_TRACE(autoBattle);
        UserData::_autoBattleOnOff = autoBattle;
        Global::_blackPannel = nullptr;
        if (GameSceneClass::_gTopBarUiRoot)
            engine.core().destroy(GameSceneClass::_gTopBarUiRoot->gameObject());
        if (GameSceneClass::_gGameUiRoot) engine.core().destroy(GameSceneClass::_gGameUiRoot->gameObject());
        step();
        const int waves = count(" wave wave ");
        stage()._bVictory = true;
        ASSERT_TRUE(runUntilState("None"));
        EXPECT_EQ(count(" wave wave "), waves + autoBattle);
        EXPECT_FALSE(stage()._bVictory);
    }
}

struct Rule {
    const char* target;
    const char* conditionValue;
    const char* timingValue;
};

struct AdvertCase {
    const char* name;
    std::map<std::string, Rule> rules;
    int wins, clears;
    bool loaded = true;
    // Seconds from the login to now; the login time text itself when given.
    int sinceLogin = 3600;
    const char* authTime = nullptr;
    // Outcome: an advert on screen, the log requests, the counters after.
    bool shown = false;
    std::vector<int> requests{};
    int winsAfter = 0, clearsAfter = 0;
};

// The interstitial step of an automatic restart, rule by rule.
TEST_F(MGBgTest, TheInterstitialRulesBetweenAutomaticWaves) {
    const AdvertCase cases[] = {
        {"rule 2 after one win", {{"2", {"Y", "3", "0"}}}, 1, 0, true, 3600, nullptr, false, {}, 1, 0},
        {"rule 2 after two wins", {{"2", {"Y", "3", "0"}}}, 2, 0, true, 3600, nullptr, false, {}, 2, 0},
        {"rule 2 after three wins", {{"2", {"Y", "3", "0"}}}, 3, 0, true, 3600, nullptr, true, {16}, 0, 0},
        {"rule 2 not for this player", {{"2", {"N", "3", "0"}}}, 3, 0, true, 3600, nullptr, false, {}, 3, 0},
        {"rule 3 with 5, fourth clear", {{"3", {"Y", "5", "0"}}}, 0, 3, true, 3600, nullptr, false, {}, 0, 4},
        {"rule 3 with 5, fifth clear", {{"3", {"Y", "5", "0"}}}, 0, 4, true, 3600, nullptr, true, {17}, 0, 0},
        {"rule 3 with 0 never fires", {{"3", {"Y", "0", "0"}}}, 0, 0, true, 3600, nullptr, false, {}, 0, 1},
        {"rule 3 with an empty value", {{"3", {"Y", "", "0"}}}, 0, 0, true, 3600, nullptr, false, {}, 0, 1},
        {"rule 3 not for this player", {{"3", {"N", "1", "0"}}}, 0, 4, true, 3600, nullptr, false, {}, 0, 4},
        {"fired, nothing loaded", {{"2", {"Y", "3", "0"}}}, 3, 0, false, 3600, nullptr, false, {16}, 0, 0},
        {"grace not passed", {{"2", {"Y", "3", "60"}}}, 3, 0, true, 59, nullptr, false, {16}, 0, 0},
        {"grace just passed", {{"2", {"Y", "3", "60"}}}, 3, 0, true, 60, nullptr, true, {16}, 0, 0},
        {"unreadable login time", {{"2", {"Y", "3", "0"}}}, 3, 0, true, 0, "yesterday", false, {16}, 0, 0},
        {"non-integer values read as 0",
         {{"2", {"Y", "3x", "1.5"}}},
         0,
         0,
         true,
         0,
         nullptr,
         true,
         {16},
         0,
         0},
        {"both rules after one wave",
         {{"2", {"Y", "3", "0"}}, {"3", {"Y", "5", "0"}}},
         3,
         4,
         true,
         3600,
         nullptr,
         true,
         {16, 17},
         0,
         0},
    };
    for (const AdvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        Global::_intstConditionDic.clear();
        for (const auto& [kind, rule] : c.rules)
            Global::_intstConditionDic[kind] = {
                rule.target, {"", "", "", rule.timingValue, kind, rule.conditionValue, "", ""}};
        UserData::_myAutoBalData.winCount = c.wins;
        UserData::_intstiData._waveMultipleClearCnt = c.clears;
        UserData::_intstiData._authTime =
            c.authTime ? std::string(c.authTime)
                       : fmt::format("{:%Y-%m-%d %H:%M:%S}",
                                     std::chrono::sys_seconds(std::chrono::seconds(kNow - c.sinceLogin)));
        network().scripts().interstitial.fills = {c.loaded};
        adverts->RequestInterstitial();
        step();
        ASSERT_EQ(adverts->IsInterstitialAdLoaded(), c.loaded);
        log().clear();
        const int showsBefore = shows();

        stage()._bVictory = true;
        ASSERT_TRUE(runUntilState("FadeIn"));
        EXPECT_EQ(stage()._bAutoInstOn, c.shown);
        EXPECT_EQ(shows() - showsBefore, c.shown ? 1 : 0);
        EXPECT_EQ(count(" wave wave "), c.shown ? 0 : 1) << "the next wave starts at once unless held back";
        EXPECT_EQ(logRequests(), c.requests);
        EXPECT_EQ(UserData::_myAutoBalData.winCount, c.winsAfter);
        EXPECT_EQ(UserData::_intstiData._waveMultipleClearCnt, c.clearsAfter);
        ASSERT_TRUE(runUntilState("None"));
        EXPECT_EQ(count(" wave wave "), 1) << "a held-back wave starts on the resume, once";
        EXPECT_FALSE(stage()._bAutoInstOn);
        EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    }
}

TEST_F(MGBgTest, ATestBuildShowsALoadedInterstitialWithoutRules) {
    appendTablesFromText(R"({"V": {"_gdeSchema": "GameVersion", "BuildType": "TEST"}})");
    Global::_intstConditionDic["2"] = {"Y", {"", "", "", "0", "2", "0", "", ""}};
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        network().scripts().interstitial.fills = {loaded};
        adverts->RequestInterstitial();
        step();
        log().clear();
        UserData::_myAutoBalData.winCount = 0;
        stage()._bVictory = true;
        ASSERT_TRUE(runUntilState("FadeIn"));
        EXPECT_EQ(stage()._bAutoInstOn, loaded);
        EXPECT_EQ(count(" wave wave "), loaded ? 0 : 1);
        EXPECT_EQ(logRequests(), std::vector<int>{}) << "nothing logged";
        EXPECT_EQ(UserData::_myAutoBalData.winCount, 0);
        ASSERT_TRUE(runUntilState("None"));
        EXPECT_EQ(count(" wave wave "), 1);
    }
}

// A real win between automatic waves: the rule fires, the advert takes the game away and brings it
// back, and the held-back wave starts once, on the resume.
TEST_F(MGBgTest, AnAdvertBetweenAutomaticWavesHoldsTheNextWaveUntilTheGameResumes) {
    Global::_intstConditionDic["3"] = {"Y", {"", "", "", "0", "3", "1", "", ""}};
    std::vector<std::string> appEvents;
    platform::HookToken focus =
        engine.core().hooks().onFocus([&](bool on) { appEvents.push_back(on ? "focus" : "focus lost"); });
    platform::HookToken pause =
        engine.core().hooks().onPause([&](bool on) { appEvents.push_back(on ? "pause" : "resume"); });
    auto loads = [] {
        int n = 0;
        for (const std::string& call : network().calls())
            n += call.rfind("load interstitial", 0) == 0 ? 1 : 0;
        return n;
    };
    const int waves = count(" wave wave ");
    const int loadsBefore = loads();
    const int kills = GameSceneClass::_gMGGame->_gWaveManager->monMaxNumInWave;
    ASSERT_GT(kills, 0);
    for (int i = 0; i < kills; ++i)
        MGGameStatistics::instance().sendMessage(
            {0, eMsg::CharacterDeath, eTeam::Team2, ePrefabs::SlimeGreen, {}});

    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 1);
    EXPECT_TRUE(stage()._bAutoInstOn);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(logRequests(), std::vector<int>{17});
    EXPECT_TRUE(appEvents.empty()) << "nothing inside the show call";
    EXPECT_EQ(count(" wave wave "), waves);

    step();
    EXPECT_EQ(appEvents, (std::vector<std::string>{"focus lost", "pause"}));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_EQ(count(" wave wave "), waves);

    step();
    EXPECT_EQ(appEvents, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_FALSE(stage()._bAutoInstOn);
    EXPECT_EQ(loads(), loadsBefore + 1) << "the resume asks for the next interstitial";

    ASSERT_TRUE(runUntilState("None"));
    stepSeconds(1);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(appEvents.size(), 4u);
}

}  // namespace
