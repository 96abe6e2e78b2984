/*
 * Builds the scene in which the background tests run: tables first, then cleared player and advert
 * state, then UI objects, and last a castle with a wave already started. The steps depend on that
 * order, since the tables must be loaded before characters and waves are made, and bg is read from
 * the scene only after build. The pointers kept here (bg, panel, topBar, resultPanel, adverts) are
 * what the tests inspect afterwards.
 */
#include "tests/game/battle/managers/MGBgFixture.h"

void MGBgTest::SetUp() {
    CastleFixture::SetUp();
    platform::PlatformRuntime::install(engine.core());
    OnlineTypes::registerAll();
    CoreTypes::registerAll();
    std::string player = kPlayerTables;
    // Cuts the Extra row out of the player tables, because kWaveRows brings its own. The row has
    // to stand on one line: erase runs from the key up to the next newline and leaves the newline.
    // If the key were absent, erase would throw std::out_of_range.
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
    // A fatal failure here makes the test framework skip the test body, so the tests use bg
    // without checking it again.
    ASSERT_NE(bg, nullptr);
    Global::_nowGameMode = eNowGameMode::BattleGround;
    Global::_gameStat = eGameStatus::Playing;
    // The play speed a resume returns to, as the battle screen sets it.
    PlaySpeedChanger::Set(1);
    stage().startWave();
    step(2);
    ASSERT_TRUE(adverts->IsInterstitialAdLoaded());
}

void MGBgTest::makeScreens() {
    platform::GameObject& black = engine.object("BlackPanel");
    black.AddComponent<platform::RectTransform>();
    panel = &black.AddComponent<platform::Image>();
    panel->color = {0, 0, 0, 0};
    Global::_blackPannel = panel;

    platform::GameObject& bar = engine.object("UISubTopBars");
    // The bar stays inactive until its stamina and pause references are set, so whatever runs on
    // activation finds them filled.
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
