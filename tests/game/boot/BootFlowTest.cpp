#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/MGScene.h"
#include "boot/UIGameAwake.h"
#include "boot/UIRootLoading.h"
#include "boot/UIRootTitle.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "core/registry/NetworkEntityData.h"
#include "core/saved/UserData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/util/Util.h"
#include "items/UIKeyPopup.h"
#include "lobby/MGLayer.h"
#include "lobby/UIRewardPopup.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "online/AttributionManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineServices.h"
#include "tests/game/boot/BootFixture.h"

namespace {

TEST_F(BootFixture, StartGoesThroughTitleAndAtLeastOneSecondOfLoadingToTheLobby) {
    // The boot has run inside the first scene load: tables, registries, managers, saved state.
    EXPECT_TRUE(UIGameAwake::bInitGame);
    EXPECT_TRUE(GameSceneClass::_gNetworkManager);
    EXPECT_TRUE(GameSceneClass::_gUiRoot);
    EXPECT_TRUE(Global::_prefabDic.contains(ePrefabs::UIRootLobby));
    EXPECT_FALSE(Global::_charBasicDtDic.empty());
    EXPECT_TRUE(Global::_sprDic.contains("Paladin"));
    EXPECT_TRUE(UserData::_myHeroData.Find(ePrefabs::Paladin) != nullptr);
    EXPECT_GT(GameSceneClass::_screenSize.x, 0.0f);
    EXPECT_EQ(GameSceneClass::_screenSize.y, GameSceneClass::_screenSize.x * 0.0625f * 9.0f);
    EXPECT_EQ(Environments::_screenHalf.x, -2.0f * GameSceneClass::_screenSize.x);
    EXPECT_TRUE(showing<UIRootTitle>());
    // The town state set the WP maximum from its mana-max line while it loaded.
    EXPECT_EQ(Environments::_maxWP, 10.0f + static_cast<float>(UserTownData::GetManaMaxUpgradeCnt()));
    const GDEGameVersionData* firstVersionRow = &DBLoader::gameVersionDts().front();

    ASSERT_TRUE(stepUntil([] { return showing<UIRootLoading>(); }));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Lodding);
    // Prefabs/Game/ is registered by the title before it asks for the lobby; the loading screen
    // reloads the main scene underneath.
    const float loadingStart = platform::Time::time();
    ASSERT_TRUE(stepToLobby());
    EXPECT_GE(platform::Time::time() - loadingStart, 1.0f);
    EXPECT_TRUE(showing<UIRootLobby>());
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_EQ(Global::_nowGameMode, eNowGameMode::GateLobby);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainScene");

    // The main scene's second game-server client left the tables alone: the rows the game holds
    // are the same objects.
    EXPECT_EQ(&DBLoader::gameVersionDts().front(), firstVersionRow);
    EXPECT_EQ(platform::FindObjectsOfType<MGNetwork>().size(), 1u);
    EXPECT_TRUE(GameSceneClass::_gUIKeyPopup);
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
    // The canvas and its popups outlived both scene loads.
    EXPECT_EQ(platform::FindObjectsOfType<UIRoot>().size(), 1u);
}

// The timed-rewards clock is the game clock from the boot on: registered, read on the engine's wall
// clock, its date fetched by the per-frame tick, its claim told to whoever listens.
TEST_F(BootFixture, TheBootStartsAndRegistersTheTimedRewardsClockOnTheEnginesWallClock) {
    platform::TimedRewards& clock = platform::EngineServices::current().timedRewards();
    ASSERT_EQ(GameSceneClass::_gTimeRewards, &clock);
    engine.clock().set(1767225600.0 + 3600.25);
    EXPECT_EQ(Util::GetUnixTime(), 1767225600 + 3600);
    EXPECT_EQ(clock.localSeconds(), 1767225600 + 3600);
    EXPECT_TRUE(stepUntil([&] { return clock.hasFetchedTime(); }, 120));
    int claimed = 0;
    clock.claimed().subscribe([&](std::size_t) { ++claimed; });
    EXPECT_TRUE(clock.claim(0));
    EXPECT_FALSE(clock.claim(0));
    EXPECT_EQ(claimed, 1);
}

TEST_F(BootFixture, TheAttributionClientStartsOnceAndTheSupportMailCarriesItsAdvertisingId) {
    unsetenv("DISPLAY");  // record the mail link instead of starting a mail program
    unsetenv("WAYLAND_DISPLAY");
    platform::Services& services = platform::EngineServices::current();
    const auto clients = platform::FindObjectsOfType<AttributionManager>();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_TRUE(clients[0]->gameObject().hidden());
    EXPECT_TRUE(clients[0]->gameObject().persistent());
    EXPECT_EQ(NetworkEntityData::AdvertisingID, "");

    engine.step();  // its start
    EXPECT_EQ(services.attribution().calls(),
              (std::vector<std::string>{"start appId=com.tessaly.korvane developerKey=given",
                                        "requestAdvertisingId"}));
    std::string advertisingId;
    services.attribution().requestAdvertisingId(
        [&advertisingId](const std::string& id, bool, const std::string&) { advertisingId = id; });
    ASSERT_TRUE(stepToLobby());
    ASSERT_FALSE(advertisingId.empty());
    EXPECT_EQ(NetworkEntityData::AdvertisingID, advertisingId);
    EXPECT_EQ(platform::FindObjectsOfType<AttributionManager>().size(), 1u);  // kept across the loads

    Util::SendMailEvent(false);
    ASSERT_EQ(services.urls().opened().size(), 1u);
    EXPECT_NE(services.urls().opened()[0].find("AdsID%20%3A%20" + Util::EscapeURL(advertisingId) + "%0A"),
              std::string::npos);
}

TEST_F(BootFixture, EveryReturnToTheLobbyReloadsTheMainSceneAndKeepsWhatLivesForTheRun) {
    ASSERT_TRUE(stepToLobby());
    const platform::Ref<UIKeyPopup> keyPopup = GameSceneClass::_gUIKeyPopup;
    const platform::Ref<MGNetwork> network = GameSceneClass::_gNetworkManager;
    const GDECharacterBasicData* paladin = Global::_charBasicDtDic.at(ePrefabs::Paladin);
    const platform::Ref<UIRootLobby> firstLobby = GameSceneClass::_gLobbyUiRoot;
    const platform::Ref<MGGame> firstGame = GameSceneClass::_gMGGame;
    const platform::Ref<MGPool> firstPool = GameSceneClass::_gMGPool;
    ASSERT_TRUE(firstGame);
    ASSERT_TRUE(firstPool);
    EXPECT_EQ(Environments::_tooltipCount, 1);

    for (int entry = 2; entry <= 7; ++entry) {
        PlaySpeedChanger::Set(2.5f);  // a battle's speed; the lobby sets it back
        MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
        ASSERT_TRUE(stepUntil([] { return showing<UIRootLoading>(); }));
        ASSERT_TRUE(stepUntil([] { return showing<UIRootLobby>(); }));
        EXPECT_EQ(Environments::_tooltipCount, entry % 6) << entry;
    }
    EXPECT_FALSE(firstLobby);
    EXPECT_TRUE(GameSceneClass::_gLobbyUiRoot);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // Each lobby entry makes a new pool and game root; the old ones went with the scene.
    EXPECT_FALSE(firstGame);
    EXPECT_FALSE(firstPool);
    EXPECT_TRUE(GameSceneClass::_gMGGame);
    EXPECT_TRUE(GameSceneClass::_gMGPool);
    EXPECT_EQ(platform::FindObjectsOfType<MGGame>().size(), 1u);
    EXPECT_EQ(platform::FindObjectsOfType<MGPool>().size(), 1u);
    EXPECT_TRUE(GameSceneClass::_gUIKeyPopup == keyPopup);
    EXPECT_TRUE(GameSceneClass::_gNetworkManager == network);
    EXPECT_EQ(platform::FindObjectsOfType<MGNetwork>().size(), 1u);
    EXPECT_EQ(Global::_charBasicDtDic.at(ePrefabs::Paladin), paladin);
    EXPECT_EQ(platform::FindObjectsOfType<UIGameAwake>(true).size(), 1u);  // the current scene's only
}

TEST_F(BootFixture, ALobbyEntryLogsNoWarningAndMakesTheBarsAndTheLevelUpFlyoutOnce) {
    ASSERT_TRUE(stepToLobby());
    MGScene& scene = MGScene::instance();
    const platform::Ref<platform::Transform> townSub = scene._townSubTs;
    const platform::Ref<platform::Transform> firstBars = scene._subUiTs;

    // Warnings and worse during a return to the lobby land in the ring; the usual logger comes back.
    const std::shared_ptr<spdlog::logger> usual = spdlog::default_logger();
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    auto capture = std::make_shared<spdlog::logger>("capture", ring);
    capture->set_level(spdlog::level::warn);
    spdlog::set_default_logger(capture);
    scene.changeSceneWithLoading(eSceneName::Lobby);
    const bool loading = stepUntil([] { return showing<UIRootLoading>(); });
    const bool back = loading && stepUntil([] { return showing<UIRootLobby>(); });
    spdlog::set_default_logger(usual);
    ASSERT_TRUE(back);
    EXPECT_EQ(ring->last_formatted(), std::vector<std::string>{});

    EXPECT_TRUE(scene._townUiTs);
    EXPECT_TRUE(townSub);
    EXPECT_TRUE(scene._townSubTs == townSub);  // made once, shown again
    EXPECT_FALSE(firstBars);                   // the bars are rebuilt on every entry
    ASSERT_TRUE(scene._subUiTs);
    EXPECT_TRUE(GameSceneClass::_gTopBarUiRoot.get() ==
                scene._subUiTs->gameObject().GetComponent<UIRootTopBar>());
    int flyouts = 0;
    for (int i = 0; i < scene._uiRootTransform->childCount(); ++i) {
        const platform::GameObject& child = scene._uiRootTransform->GetChild(i)->gameObject();
        if (child.name() == "UILevelUp" && !child.activeSelf()) ++flyouts;
    }
    EXPECT_EQ(flyouts, 1);
}

TEST_F(BootFixture, ASecondBootComponentOnlyRebuildsTheCharacterDictionaries) {
    ASSERT_TRUE(stepToLobby());
    Global::_charBasicDtDic.clear();
    Global::_charGrowthDtDic.clear();
    Global::_prefabDic.erase(ePrefabs::UIKeyPopup);
    UserData::_myJewel = 4321;  // a restored state would overwrite it
    MGScene* scene = &MGScene::instance();
    const std::size_t objects = engine.core().objectCount();

    engine.object("UIGameAwake").AddComponent<UIGameAwake>();

    EXPECT_EQ(Global::_charBasicDtDic.size(), DBLoader::characterBasicDts().size());
    EXPECT_EQ(Global::_charGrowthDtDic.size(), DBLoader::characterGrowthDts().size());
    EXPECT_EQ(Global::_charBasicDtDic.at(ePrefabs::Paladin), DBLoader::GetCharacterBasicData("Paladin"));
    EXPECT_FALSE(Global::_prefabDic.contains(ePrefabs::UIKeyPopup));
    EXPECT_EQ(UserData::_myJewel, 4321);
    EXPECT_EQ(&MGScene::instance(), scene);
    EXPECT_EQ(engine.core().objectCount(), objects + 1);  // only the boot component's own object
}

TEST_F(BootFixture, MakeUIMakesOnlyThePopupsWhoseSlotIsEmpty) {
    ASSERT_TRUE(stepToLobby());
    const platform::Ref<UIKeyPopup> keyPopup = GameSceneClass::_gUIKeyPopup;
    const platform::Ref<UIRewardPopup> rewardPopup = GameSceneClass::_gUIRewardPopup;
    ASSERT_TRUE(keyPopup);
    ASSERT_TRUE(rewardPopup);
    platform::Destroy(rewardPopup->gameObject());
    engine.step();
    ASSERT_FALSE(GameSceneClass::_gUIRewardPopup);
    // An open popup is on the stack until the shared popups are rebuilt.
    keyPopup->gameObject().SetActive(true);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);

    MGScene::instance().MakeUI();

    EXPECT_TRUE(GameSceneClass::_gUIKeyPopup == keyPopup);
    ASSERT_TRUE(GameSceneClass::_gUIRewardPopup);
    EXPECT_FALSE(GameSceneClass::_gUIRewardPopup->gameObject().activeSelf());
    EXPECT_EQ(platform::FindObjectsOfType<UIKeyPopup>(true).size(), 1u);
    EXPECT_EQ(platform::FindObjectsOfType<UIRewardPopup>(true).size(), 1u);
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
}

TEST_F(BootFixture, ATownToggleWithinTheSlideKillsTheFirstSlideAndRunsFromWhereTheCameraIs) {
    ASSERT_TRUE(stepToLobby());
    // The stage driver registers the main camera when the game root is made.
    ASSERT_TRUE(GameSceneClass::_gMainCamTs);
    platform::GameObject& camera = GameSceneClass::_gMainCamTs->gameObject();
    GameSceneClass::_gMainCamTs = nullptr;
    EXPECT_FALSE(MGScene::instance().changeTownGO());  // no main camera
    EXPECT_FALSE(MGScene::instance()._townCheck);
    GameSceneClass::_gMainCamTs = &camera.transform();
    platform::CanvasGroup& lobby = *GameSceneClass::_gLobbyUiRoot->canvasGroup();

    EXPECT_TRUE(MGScene::instance().changeTownGO());
    EXPECT_EQ(lobby.alpha, 0.0f);
    engine.stepSeconds(0.35);
    const float halfway = camera.transform().localPosition().x;
    EXPECT_LT(halfway, 0.0f);
    EXPECT_GT(halfway, -30.04f);

    EXPECT_FALSE(MGScene::instance().changeTownGO());
    engine.step();
    EXPECT_GT(camera.transform().localPosition().x, halfway);  // back towards the lobby from here
    engine.stepSeconds(0.5);
    // Past the first slide's end: its completion (towards the town) never ran.
    EXPECT_TRUE(lobby.blocksRaycasts);
    engine.stepSeconds(0.3);
    EXPECT_EQ(camera.transform().localPosition().x, 0.0f);
    EXPECT_EQ(lobby.alpha, 1.0f);
    EXPECT_TRUE(lobby.blocksRaycasts);
    EXPECT_FALSE(MGScene::instance()._townCheck);

    EXPECT_TRUE(MGScene::instance().changeTownGO());
    engine.stepSeconds(0.8);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, -30.04f);
    EXPECT_FALSE(lobby.blocksRaycasts);
    EXPECT_EQ(lobby.alpha, 0.0f);
}

}  // namespace
