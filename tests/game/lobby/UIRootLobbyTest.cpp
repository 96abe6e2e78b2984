#include "lobby/UIRootLobby.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Environments.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/util/Util.h"
#include "lobby/UIBoard.h"
#include "online/AdNetworkManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/AdScript.h"
#include "platform/services/AdService.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/UiPressed.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace {

using eLobbyButtons = UIRootLobby::eLobbyButtons;
const std::string kLobby = "UIRoot/UIRootLobby/";
const std::string kTabs = kLobby + "MainFrame/Tab Board/TabGroup/";
const std::string kBoards = kLobby + "MainFrame/Tab Contents/";

class UIRootLobbyTest : public LobbyFixture {
protected:
    float frameX() const { return lobby->mainFrmTrm->anchoredPosition().x; }
    // Lets the 0.1 s slide finish.
    void settle() const { engine.stepSeconds(0.3); }
    bool catcherShown() const { return shown(lobby->popupCloseScreenObj); }
};

// An enabled lobby shows the frame on the base tab; the same tab slides it out and in again, another
// tab opens a hidden frame on itself and is only recorded while the frame is shown.
TEST_F(UIRootLobbyTest, MoveMainFrameUiOpensClosesOrOnlyRecordsTheTab) {
    struct Case {
        bool hiddenBefore;
        int tab;
        bool hiddenAfter;
        float x;
        int beforeTabId;
    };
    const Case cases[] = {
        {false, 1, true, 0.0f, 1},      // shown, same tab: out
        {true, 1, false, -500.0f, 1},   // hidden, same tab: in
        {false, 4, false, -500.0f, 4},  // shown, other tab: only recorded
        {true, 3, false, -500.0f, 3},   // hidden, other tab: in on that tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hiddenBefore << " tab " << c.tab);
        makeLobby();
        EXPECT_FALSE(lobby->bMainFrameHide);
        EXPECT_FLOAT_EQ(frameX(), -500.0f);
        EXPECT_TRUE(catcherShown());
        if (c.hiddenBefore) {
            lobby->moveMainFrameUi(1);
            settle();
            ASSERT_TRUE(lobby->bMainFrameHide);
        }
        const int clicks = count("sound", "fx_click_02");
        lobby->moveMainFrameUi(c.tab);
        settle();
        EXPECT_EQ(lobby->bMainFrameHide, c.hiddenAfter);
        EXPECT_FLOAT_EQ(frameX(), c.x);
        EXPECT_EQ(catcherShown(), !c.hiddenAfter);
        EXPECT_EQ(lobby->beforeTabId, c.beforeTabId);
        EXPECT_EQ(count("sound", "fx_click_02") - clicks, 1);
        leaveLobby();
    }
}

TEST_F(UIRootLobbyTest, TheCatcherSlidesTheFrameOutAndTheGatePickOpensItOnTheBaseTab) {
    makeLobby();
    ASSERT_TRUE(pressed(driver.press(kLobby + "PopupCloseScreen")));
    settle();
    EXPECT_TRUE(lobby->bMainFrameHide);
    EXPECT_FALSE(catcherShown());
    EXPECT_FLOAT_EQ(frameX(), 0.0f);
    // The tab strip stays on screen while the frame is away.
    EXPECT_TRUE(driver.isShown(kTabs + "Tab_Shop"));

    ASSERT_TRUE(pressed(driver.press(kLobby + "PickGate")));
    settle();
    EXPECT_FALSE(lobby->bMainFrameHide);
    EXPECT_EQ(lobby->beforeTabId, 1);
    EXPECT_TRUE(driver.isShown(kBoards + "CastleBoard"));

    UserItemData::_tutorialStep = 1;  // the shop tab unlocked
    lobby->tglShop->setInteractable(true);
    ASSERT_TRUE(pressed(driver.press(kTabs + "Tab_Shop")));
    settle();
    EXPECT_FALSE(lobby->bMainFrameHide);
    EXPECT_FLOAT_EQ(frameX(), -500.0f);
    EXPECT_EQ(lobby->beforeTabId, 4);
    EXPECT_TRUE(driver.isShown(kBoards + "ShopBoard"));
    EXPECT_FALSE(driver.isShown(kBoards + "CastleBoard"));
}

// The shop plus of the top bar: the shop toggle on, the frame opened only when hidden.
TEST_F(UIRootLobbyTest, TheTopBarsShopButtonOpensTheShopTab) {
    for (bool shopOnBefore : {false, true}) {
        SCOPED_TRACE(shopOnBefore);
        makeLobby();
        lobby->moveMainFrameUi(1);
        settle();
        ASSERT_TRUE(lobby->bMainFrameHide);
        if (shopOnBefore) {
            lobby->tglShop->setIsOn(true);
            settle();
            ASSERT_FALSE(lobby->bMainFrameHide);
            lobby->moveMainFrameUi(4);
            settle();
            ASSERT_TRUE(lobby->bMainFrameHide);
        }
        bar->OnClickShop(-1);
        settle();
        EXPECT_TRUE(lobby->tglShop->isOn());
        EXPECT_FALSE(lobby->bMainFrameHide);
        EXPECT_EQ(lobby->beforeTabId, 4);
        EXPECT_TRUE(shown(lobby->mainFrameObj));
        leaveLobby();
    }
}

// What a lobby entry opens at its wave index w and best wave b against the milestones 30, 20, 3, 6,
// 5, 8 of the fixture.
TEST_F(UIRootLobbyTest, WaveMilestonesOpenReturnTabsAndTutorials) {
    for (ePrefabs kind : {ePrefabs::UITowerTutorial, ePrefabs::UIItemTutorial}) {
        Global::_prefabDic[kind] = engine.core().resources().compileTemplate(
            platform::Json::parse(R"({"name": ")" + EnumName(kind) + R"("})"), "test", "Test/Tutorial");
    }
    struct Case {
        const char* name;
        int w, b, firstReturn, towerTutorial, itemStep, townOpen;
        bool returnOpen;
        const char* returnText;
        bool towerLock, itemLock, shopLock;
        bool towerTutorialMade, itemTutorialMade, townTutorial;
    };
    const Case cases[] = {
        {"fresh", 1, 1, 0, 0, 0, 0, false, "WAVE 30", true, true, true, false, false, false},
        {"towers reached", 3, 3, 0, 0, 0, 0, false, "WAVE 30", false, true, true, true, false, false},
        {"towers passed, tutorial done", 4, 4, 0, 1, 0, 0, false, "WAVE 30", false, true, true, false, false,
         false},
        {"shop", 5, 5, 0, 1, 0, 0, false, "WAVE 30", false, true, false, false, false, false},
        {"items reached", 6, 6, 0, 1, 0, 0, false, "WAVE 30", false, false, false, false, true, false},
        {"town reached", 8, 8, 0, 1, 1, 0, false, "WAVE 30", false, false, false, false, false, true},
        {"town open", 9, 9, 0, 1, 1, 2, false, "WAVE 30", false, false, false, false, false, false},
        {"Return reached", 30, 30, 0, 1, 1, 2, true, "WAVE 30", false, false, false, false, false, false},
        {"after a Return, wave 2", 2, 30, 1, 1, 1, 2, true, "WAVE 2", false, false, false, false, false,
         false},
        {"after a Return, wave 1", 1, 30, 1, 1, 1, 2, false, "WAVE 2", false, false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::_myWaveData.idx = c.w;
        UserData::_myWaveData._myBestWaveIdx = c.b;
        UserData::_FirstReturn = c.firstReturn;
        UserData::_towerTutorial = c.towerTutorial;
        UserItemData::_tutorialStep = c.itemStep;
        UserItemData::_newBox = 0;
        UserData::_TownOpen = c.townOpen;
        log().clear();
        makeLobby();
        EXPECT_EQ(driver.text(kLobby + "Return/WaveText"), c.returnText);
        EXPECT_EQ(driver.text(kLobby + "Castle/NowWave"), "WAVE " + std::to_string(c.w));
        EXPECT_EQ(shown(lobby->_returnLockBtn), !c.returnOpen);
        EXPECT_EQ(shown(lobby->_goReturnParicle), c.returnOpen);
        EXPECT_EQ(lobby->_myButtons[13]->interactable(), c.returnOpen);
        EXPECT_EQ(shown(lobby->_tabLockTowerObj), c.towerLock);
        EXPECT_EQ(lobby->tglTower->interactable(), !c.towerLock);
        EXPECT_EQ(shown(lobby->_tabLockItemObj), c.itemLock);
        EXPECT_EQ(lobby->tglItem->interactable(), !c.itemLock);
        EXPECT_EQ(shown(lobby->_tabLockShopObj), c.shopLock);
        EXPECT_FALSE(shown(lobby->_tabLockHeroObj));
        EXPECT_EQ(driver.text(kTabs + "Tab_Tower/Lock/Text"), "Opens at wave 3");
        EXPECT_EQ(driver.text(kTabs + "Tab_Item/Lock/Text"), "Opens at wave 6");
        EXPECT_EQ(driver.text(kTabs + "Tab_Shop/Lock/Text"), "Opens at wave 5");
        EXPECT_EQ(root->transform().Find("UITowerTutorial") != nullptr, c.towerTutorialMade);
        EXPECT_EQ(root->transform().Find("UIItemTutorial") != nullptr, c.itemTutorialMade);
        EXPECT_EQ(UserItemData::_newBox, c.itemTutorialMade ? 1 : 0);
        EXPECT_EQ(shown(lobby->_goNewItemIcon), c.itemTutorialMade);
        EXPECT_EQ(count("lobby", "town tutorial from step 0"), c.townTutorial ? 1 : 0);
        leaveLobby();
        for (const char* made : {"UITowerTutorial", "UIItemTutorial"}) {
            if (platform::Transform* t = root->transform().Find(made)) platform::Destroy(t->gameObject());
        }
        engine.step();
    }
}

// A milestone list shorter than eight reads 0 for the missing entries: items, shop and town open at
// once, and the town tutorial starts.
TEST_F(UIRootLobbyTest, MissingMilestonesReadAsZero) {
    std::string tables = kLobbyTables;
    tables.replace(tables.find("[30, 20, 3, 6, 5, 8, 10, 12]"), 28, "[30, 20, 3]");
    loadTablesFromText(tables);
    UserItemData::_tutorialStep = 0;  // items and shop stay locked but for their milestones
    makeLobby();
    EXPECT_FALSE(shown(lobby->_tabLockItemObj));
    EXPECT_FALSE(shown(lobby->_tabLockShopObj));
    EXPECT_TRUE(shown(lobby->_tabLockTowerObj));
    EXPECT_EQ(driver.text(kTabs + "Tab_Item/Lock/Text"), "Opens at wave 0");
    EXPECT_EQ(count("lobby", "town tutorial from step 0"), 1);
}

// Lobby entries with an even, non-zero play count offer the advert, unless a tutorial started.
TEST_F(UIRootLobbyTest, TheAdvertOfferFollowsThePlayCount) {
    struct Case {
        int playCount;
        int w;
        bool offered;
    };
    const Case cases[] = {{0, 1, false}, {2, 1, true}, {3, 1, false}, {2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playCount << " at wave " << c.w);
        UserData::_myAutoBalData.playCount = c.playCount;
        UserData::_myWaveData.idx = c.w;
        UserData::_towerTutorial = 0;
        makeLobby();
        EXPECT_EQ(shown(lobby->_adsPopupObj), c.offered);
        leaveLobby();
    }
}

class LobbyRulesTest : public UIRootLobbyTest {
protected:
    void SetUp() override {
        UIRootLobbyTest::SetUp();
        UserData::_intstiData = {};
        UserData::_intstiData._authTime = std::string("2025-12-31 00:00:00");
        platform::AdScripts& scripts = network().scripts();
        scripts.initDelaySeconds = 0;
        scripts.interstitial.loadDelaySeconds = 0;
        scripts.interstitial.showSeconds = 0;
        adverts = &AdNetworkManager::instance();
        engine.step(2);
    }
    static platform::AdService& network() { return platform::EngineServices::current().adverts(); }
    int shows() const {
        int n = 0;
        for (const std::string& call : network().calls()) n += call == "show interstitial" ? 1 : 0;
        return n;
    }
    // One lobby entry with an interstitial loaded; whether it was shown.
    bool enter() {
        adverts->RequestInterstitial();
        engine.step();
        const int before = shows();
        makeLobby();
        leaveLobby();
        return shows() > before;
    }
    AdNetworkManager* adverts = nullptr;
};

TEST_F(LobbyRulesTest, RuleOneShowsAnInterstitialOnEveryNthLobbyEntry) {
    struct Case {
        const char* target;
        const char* every;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"Y", "3", {false, false, true, false, false, true}},
        {"Y", "0", {false, false, false}},
        {"Y", "abc", {false, false}},
        {"N", "1", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.every);
        Global::_intstConditionDic.clear();
        Global::_intstConditionDic["1"] = {c.target, {"", "", "", "0", "1", c.every, "", ""}};
        UserData::_intstiData._welcomeLobbyCnt = 0;
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(enter(), c.shown[i]) << "entry " << i + 1;
        const int expected = std::string(c.target) == "Y" ? static_cast<int>(c.shown.size()) % 3 : 0;
        if (std::string(c.every) == "3") {
            EXPECT_EQ(UserData::_intstiData._welcomeLobbyCnt, expected);
        }
    }
    // Without the rule the counter stays.
    Global::_intstConditionDic.clear();
    UserData::_intstiData._welcomeLobbyCnt = 7;
    EXPECT_FALSE(enter());
    EXPECT_EQ(UserData::_intstiData._welcomeLobbyCnt, 7);
}

TEST_F(LobbyRulesTest, RuleFourShowsOneWhenTheReturnCountReachesItsValueThenCountsFromZero) {
    struct Case {
        const char* target;
        const char* value;
        int returns;
        bool shown;
        int returnsAfter;
    };
    const Case cases[] = {
        {"Y", "2", 1, false, 1},   {"Y", "2", 2, true, 0},   {"Y", "2", 0, false, 0},
        {"Y", "abc", 1, false, 1}, {"Y", "abc", 0, true, 0},  // "abc" reads as 0
        {"N", "2", 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.value << " at " << c.returns);
        Global::_intstConditionDic.clear();
        Global::_intstConditionDic["4"] = {c.target, {"", "", "", "0", "4", c.value, "", ""}};
        UserData::_intstiData._returnCnt = c.returns;
        EXPECT_EQ(enter(), c.shown);
        EXPECT_EQ(UserData::_intstiData._returnCnt, c.returnsAfter);
    }
}

// A board that counts its recolourings.
class ProbeBoard : public UIBoard {
public:
    void RefreshTextColor() override { ++refreshed; }
    int refreshed = 0;
};

TEST_F(UIRootLobbyTest, OnlyTheFirstBoardInViewRecoloursAndAnInactiveLobbyNone) {
    makeLobby();
    std::vector<ProbeBoard*> boards;
    for (const char* name : {"CastleBoard", "HeroBoard", "ShopBoard"}) {
        platform::GameObject* object = driver.find(kBoards + name);
        ASSERT_NE(object, nullptr);
        boards.push_back(&object->AddComponent<ProbeBoard>());
        lobby->_lobbyBoards.emplace_back(*boards.back());
    }
    boards[0]->gameObject().SetActive(false);
    boards[1]->gameObject().SetActive(true);
    boards[2]->gameObject().SetActive(true);
    lobby->RefreshBoardTextColor();
    EXPECT_EQ(boards[0]->refreshed, 0);
    EXPECT_EQ(boards[1]->refreshed, 1);
    EXPECT_EQ(boards[2]->refreshed, 0);
    lobby->setAniMainFrmUi(true);
    EXPECT_EQ(boards[1]->refreshed, 2);
    lobby->gameObject().SetActive(false);
    lobby->RefreshBoardTextColor();
    EXPECT_EQ(boards[1]->refreshed, 2);
}

// Every lobby button by its id; the ids of screens this build lacks do nothing.
TEST_F(UIRootLobbyTest, TheButtonDispatch) {
    UserData::_myWaveData.idx = 30;
    makeLobby();
    ASSERT_EQ(lobby->_myButtons.size(), 16u);
    ASSERT_EQ(lobby->btnNames.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<int>(lobby->btnNames[i]), i);
    struct Case {
        int id;
        int clicks;
        const char* shownAfter;  // a field's object, by name
    };
    const Case cases[] = {{1, 0, nullptr},  {2, 0, nullptr},
                          {3, 0, nullptr},  {4, 0, nullptr},
                          {9, 0, nullptr},  {11, 0, nullptr},
                          {12, 1, nullptr}, {13, 0, "ReturnPopup"},
                          {14, 0, nullptr}, {15, 1, "TowerRemovePopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        lobby->subPopupObj->SetActive(true);
        lobby->heroDetailPopupObj->SetActive(true);
        const int clicks = count("sound", "fx_click_02");
        lobby->btnClickType(static_cast<eLobbyButtons>(c.id));
        EXPECT_EQ(count("sound", "fx_click_02") - clicks, c.clicks);
        if (c.shownAfter != nullptr) {
            EXPECT_TRUE(driver.isShown(kLobby + "Popups/" + c.shownAfter));
            driver.find(kLobby + "Popups/" + c.shownAfter)->SetActive(false);
        }
        // The tower tree's button closes the details.
        EXPECT_EQ(lobby->subPopupObj->activeSelf(), c.id != 11);
        EXPECT_EQ(lobby->heroDetailPopupObj->activeSelf(), c.id != 11);
        EXPECT_FALSE(lobby->bMainFrameHide);
    }
    // Return before its milestone: nothing.
    UserData::_myWaveData.idx = 29;
    lobby->btnClickType(eLobbyButtons::Return);
    EXPECT_FALSE(shown(lobby->_returnPopupObj));
    // The gate pick with the frame shown keeps it; hidden, it opens it.
    lobby->btnClickType(eLobbyButtons::PickGate);
    EXPECT_FALSE(lobby->bMainFrameHide);
    lobby->moveMainFrameUi(1);
    lobby->btnClickType(eLobbyButtons::PickGate);
    EXPECT_FALSE(lobby->bMainFrameHide);
    EXPECT_TRUE(lobby->tglBase->isOn());
}

// The deck faces follow the stored deck; a player past wave 0 without Paladin gets him first.
TEST_F(UIRootLobbyTest, DeckFacesAndTheFirstHero) {
    struct Case {
        int w;
        bool paladinOwned;
        std::vector<ePrefabs> deck;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        {0, false, {}, {}},
        {1, false, {}, {"FaceCut_Paladin"}},
        {1, false, {ePrefabs::Archer}, {"FaceCut_Archer", "FaceCut_Paladin"}},
        {5, true, {ePrefabs::Archer, ePrefabs::Paladin}, {"FaceCut_Archer", "FaceCut_Paladin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wave " << c.w << " owned " << c.paladinOwned);
        UserData::_myHeroData = {};
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer})
            UserData::_myHeroData.Add(kind, HeroData(kind));
        UserData::_myHeroData.Find(ePrefabs::Archer)->_bOwned = true;
        UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned = c.paladinOwned;
        UserData::_myHeroUiData = {};
        platform::serial::NetList<ePrefabs> deck;
        for (ePrefabs kind : c.deck) deck.Add(kind);
        PlayerPrefEx::setList("_myHeroDeckList", deck);
        UserData::_myHeroDeckList = deck;
        UserData::_myWaveData.idx = c.w;
        makeLobby();
        std::vector<std::string> faces;
        for (const auto& face : lobby->heroFaceImgObjs) {
            if (face->gameObject().activeSelf()) {
                faces.push_back(face->gameObject().name());
                EXPECT_EQ(face->sprite.name(), face->gameObject().name());
            }
        }
        EXPECT_EQ(faces, c.faces);
        EXPECT_TRUE(UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned == (c.w >= 1));
        const auto stored = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
        EXPECT_EQ(stored.Count(), static_cast<int>(c.faces.size()));
        EXPECT_EQ(UserData::_myHeroDeckList.Count(), stored.Count());
        const HeroUIData* ui = UserData::_myHeroUiData.Find(ePrefabs::Archer);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->_faceSpr, (std::vector<std::string>{"Archer", "ArcherOff"}));
        EXPECT_TRUE(ui->_bOwned);
        leaveLobby();
    }
}

// The first hero is stored with the deck, so a restart before the next full save does not grant
// him a second time.
TEST_F(UIRootLobbyTest, TheFirstHeroSurvivesARestartBeforeTheFullSave) {
    UserData::_myHeroData = {};
    UserData::_myHeroData.Add(ePrefabs::Paladin, HeroData(ePrefabs::Paladin));
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    PlayerPrefEx::setList("_myHeroDeckList", platform::serial::NetList<ePrefabs>{});
    UserData::_myHeroDeckList = {};
    UserData::_myHeroUiData = {};
    UserData::_myWaveData.idx = 1;
    makeLobby();
    leaveLobby();

    // The restart: the records come back from the store.
    UserData::_myHeroData = PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData");
    UserData::_myHeroUiData = {};
    ASSERT_NE(UserData::_myHeroData.Find(ePrefabs::Paladin), nullptr);
    EXPECT_TRUE(UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned);
    makeLobby();
    const auto stored = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored[0], ePrefabs::Paladin);
    leaveLobby();
}

// The test panel exists only in test builds; each button sets its amount from the number field.
TEST_F(UIRootLobbyTest, TheTestPanel) {
    for (const char* build : {"LIVE", "TEST"}) {
        SCOPED_TRACE(build);
        loadTablesFromText(
            std::string(kLobbyTables).replace(std::string(kLobbyTables).find("LIVE"), 4, build));
        makeLobby();
        EXPECT_EQ(driver.isShown(kLobby + "TestPanel"), std::string(build) == "TEST");
        if (std::string(build) == "LIVE") leaveLobby();
    }
    const std::string panel = kLobby + "TestPanel/";
    UserData::_myRealGold = 10;
    UserData::_myWood = 10;
    UserData::_myJewel = 10;
    UserData::_myRealEnhanceStone = 10;
    struct Case {
        const char* typed;
        const char* button;
        double gold, stones;
        int wood, jewels;
    };
    const Case cases[] = {
        {"", "Gold", 10, 10, 10, 10},     {"abc", "Gold", 10, 10, 10, 10}, {"12x", "Res", 10, 10, 10, 10},
        {"250", "Gold", 250, 10, 10, 10}, {"40", "Res", 250, 10, 40, 40},  {"7.5", "Res", 250, 10, 40, 40},
        {"99", "Stone", 250, 99, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" " << c.button);
        lobby->_testCntInput->setText("");
        ASSERT_TRUE(pressed(driver.type(panel + "Count", c.typed)));
        ASSERT_TRUE(pressed(driver.press(panel + c.button)));
        EXPECT_EQ(UserData::_myRealGold, c.gold);
        EXPECT_EQ(UserData::_myRealEnhanceStone, c.stones);
        EXPECT_EQ(UserData::_myWood, c.wood);
        EXPECT_EQ(UserData::_myJewel, c.jewels);
    }

    // Keys and stamina below their maximum start their timer; at the maximum they leave it.
    const int now = Util::GetUnixTime();
    UserStageData::_staminaMax = 30;
    UserStageData::_staminaReloadTime = 600;
    struct Timer {
        std::string button;
        std::string typed;
        int count;
        int endTime;
    };
    const int maxKeys = UserItemData::GetKeyMaxCnt();
    const Timer timers[] = {
        {"Key", "2", 2, now + 900},
        {"Key", std::to_string(maxKeys), maxKeys, -1},
        {"Stamina", "3", 3, now + 600},
        {"Stamina", "30", 30, -1},
    };
    for (const Timer& t : timers) {
        SCOPED_TRACE(testing::Message() << t.button << " " << t.typed);
        UserItemData::_keyEndTime = -1;
        UserStageData::_staminaEndTime = -1;
        lobby->_testCntInput->setText("");
        ASSERT_TRUE(pressed(driver.type(panel + "Count", t.typed)));
        ASSERT_TRUE(pressed(driver.press(panel + t.button)));
        const bool keys = t.button == "Key";
        EXPECT_EQ(keys ? UserItemData::_keyCnt : UserStageData::_staminaCnt, t.count);
        EXPECT_EQ(keys ? UserItemData::_keyEndTime : UserStageData::_staminaEndTime, t.endTime);
        EXPECT_EQ(PlayerPrefEx::getInt(keys ? "_keyCnt" : "_staminaCnt"), t.count);
    }
}

TEST_F(UIRootLobbyTest, AClaimWhileEnabledSchedulesTheRewardReminderAndNoneAfterDisable) {
    platform::TimedRewards clock(platform::TimedRewards::Options{});
    GameSceneClass::_gTimeRewards = &clock;
    Global::_textDic["Alarm_Reward_Title"] = "Your reward is ready";
    makeLobby();
    auto& notifications = platform::EngineServices::current().notifications();
    const auto before = notifications.pending().size();
    clock.claimed().emit(0);
    ASSERT_EQ(notifications.pending().size(), before + 1);
    EXPECT_EQ(notifications.pending().back().title, "Your reward is ready");
    EXPECT_NE(notifications.calls().back().find(" in 14400 s"), std::string::npos)
        << notifications.calls().back();
    EXPECT_EQ(count("sound", "effect_tower_build"), 1);

    lobby->gameObject().SetActive(false);
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 1);
    lobby->gameObject().SetActive(true);
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 2);
    leaveLobby();
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 2);
    GameSceneClass::_gTimeRewards = nullptr;
}

// The stage map's mode buttons: the endless screen always, the champion screen only once the mode is
// open; each new mark is cleared once, and only the endless one saved.
TEST_F(UIRootLobbyTest, TheModeOpenersMakeTheirScreensAndClearTheirNewMarks) {
    for (ePrefabs kind : {ePrefabs::UIInfinityPopup, ePrefabs::UIBossPopup, ePrefabs::UIMapTutorial}) {
        Global::_prefabDic[kind] = engine.core().resources().compileTemplate(
            platform::Json::parse(R"({"name": ")" + EnumName(kind) + R"("})"), "test", "Test/Mode");
    }
    makeLobby();
    UserStageData::_newIcon = 0;
    lobby->OnClickIfStart();
    EXPECT_EQ(UserStageData::_newIcon, 1);
    EXPECT_EQ(PlayerPrefEx::getInt("_newIcon"), 1);
    EXPECT_EQ(count("sound", "NEW_Infinite_Popup"), 1);
    EXPECT_NE(root->transform().Find("UIInfinityPopup"), nullptr);

    UserData::_bChampModeOpen = 0;
    UserStageData::_champNewIcon = 0;
    lobby->OnClickBoss();
    EXPECT_EQ(count("sound", "NEW_Champ_Popup"), 0);
    EXPECT_EQ(root->transform().Find("UIBossPopup"), nullptr);
    UserData::_bChampModeOpen = 1;
    lobby->OnClickBoss();
    EXPECT_EQ(count("sound", "NEW_Champ_Popup"), 1);
    EXPECT_EQ(UserStageData::_champNewIcon, 1);
    EXPECT_EQ(PlayerPrefEx::getInt("_champNewIcon"), 0);
    EXPECT_NE(root->transform().Find("UIBossPopup"), nullptr);

    lobby->createMapTutorial(2);
    EXPECT_NE(root->transform().Find("UIMapTutorial"), nullptr);
}

// The shadow behind a detail popup closes both details and the sub popup host.
TEST_F(UIRootLobbyTest, TheSubPopupShadowClosesTheDetails) {
    makeLobby();
    for (auto* object : {&lobby->subPopupShadowObj, &lobby->subPopupObj, &lobby->heroDetailPopupObj,
                         &lobby->towerDetailPopupObj})
        (*object)->SetActive(true);
    ASSERT_TRUE(pressed(driver.press(kLobby + "SubPopupShadow")));
    EXPECT_FALSE(lobby->subPopupObj->activeSelf());
    EXPECT_FALSE(lobby->heroDetailPopupObj->activeSelf());
    EXPECT_FALSE(lobby->towerDetailPopupObj->activeSelf());
}

}  // namespace
