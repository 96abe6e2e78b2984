// The lobby root's frame and tabs, its wave milestones, the advert offer and the interstitial rules.
#include "lobby/UIRootLobby.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Environments.h"
#include "online/AdNetworkManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/AdScript.h"
#include "platform/services/AdService.h"
#include "platform/services/EngineServices.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/UiPressed.h"
#include "tests/game/lobby/UIRootLobbyFixture.h"
#include "tests/support/TestJson.h"

namespace {

// An enabled lobby shows the frame on the base tab; the same tab slides it out and in again, another
// tab opens a hidden frame on itself and is only recorded while the frame is shown.
TEST_F(UIRootLobbyTest, MoveMainFrameUiOpensClosesOrOnlyRecordsTheTab) {
    // The frame's x is 0 while it is away and -500 while it is shown; beforeTabId is the tab
    // recorded after the move.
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
        // Each case gets a new lobby, so it starts with the frame shown on tab 1 whatever the case
        // before it did.
        makeLobby();
        EXPECT_FALSE(lobby->bMainFrameHide);
        EXPECT_FLOAT_EQ(frameX(), -500.0f);
        EXPECT_TRUE(catcherShown());
        if (c.hiddenBefore) {
            // Asking for the tab already shown is the way to hide the frame, so this leaves it
            // hidden with tab 1 still recorded.
            lobby->moveMainFrameUi(1);
            settle();
            ASSERT_TRUE(lobby->bMainFrameHide);
        }
        // Counted after the preparing move, whose own click must not be included.
        const int clicks = count("sound", "fx_click_02");
        lobby->moveMainFrameUi(c.tab);
        settle();
        EXPECT_EQ(lobby->bMainFrameHide, c.hiddenAfter);
        EXPECT_FLOAT_EQ(frameX(), c.x);
        // The catcher is there to close the frame, so it is shown exactly while the frame is.
        EXPECT_EQ(catcherShown(), !c.hiddenAfter);
        // In the third case this is the only visible change: the frame stays at -500 and the tab
        // goes from 1 to 4.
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

    // Pressed while the frame is away, so it slides in; with the frame shown the gate pick would
    // leave it as it is.
    ASSERT_TRUE(pressed(driver.press(kLobby + "PickGate")));
    settle();
    EXPECT_FALSE(lobby->bMainFrameHide);
    EXPECT_EQ(lobby->beforeTabId, 1);
    EXPECT_TRUE(driver.isShown(kBoards + "CastleBoard"));

    UserItemData::_tutorialStep = 1;  // the shop tab unlocked
    // The locks were worked out when the lobby was made, so the toggle is enabled by hand for the
    // press to count.
    lobby->tglShop->setInteractable(true);
    ASSERT_TRUE(pressed(driver.press(kTabs + "Tab_Shop")));
    settle();
    // The gate pick already opened the frame, so the tab press only swaps the boards and must not
    // slide the frame out.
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
        // Prepares the harder start: turning the toggle on opens the frame on tab 4, and asking
        // for tab 4 again hides it while the toggle stays on. The shop button then cannot rely on
        // a change of the toggle to open the frame.
        if (shopOnBefore) {
            lobby->tglShop->setIsOn(true);
            settle();
            ASSERT_FALSE(lobby->bMainFrameHide);
            lobby->moveMainFrameUi(4);
            settle();
            ASSERT_TRUE(lobby->bMainFrameHide);
        }
        // Both starts must end alike, with the toggle on and the frame shown on tab 4.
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
    // The tutorials are made from name-only templates and found by that name under the root.
    for (ePrefabs kind : {ePrefabs::UITowerTutorial, ePrefabs::UIItemTutorial}) {
        Global::_prefabDic[kind] = engine.core().resources().compileTemplate(
            testjson::parse(R"({"name": ")" + EnumName(kind) + R"("})"), "test", "Test/Tutorial");
    }
    // The first six numbers are the state before the entry; the remaining fields are what the
    // lobby must show or make.
    struct Case {
        const char* name;
        int w, b, firstReturn, towerTutorial, itemStep, townOpen;
        bool returnOpen;
        const char* returnText;
        bool towerLock, itemLock, shopLock;
        bool towerTutorialMade, itemTutorialMade, townTutorial;
    };
    // Milestones count as reached on equality: wave 3 opens the towers and makes their tutorial,
    // while wave 4 with the tutorial done makes none. After a Return the button asks for wave 2,
    // so index 2 opens it and index 1 does not, although the best wave is 30. The tabs stay open
    // in both of those cases.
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
        // Emptied for each case, so the town tutorial count below covers this entry alone.
        log().clear();
        makeLobby();
        EXPECT_EQ(driver.text(kLobby + "Return/WaveText"), c.returnText);
        EXPECT_EQ(driver.text(kLobby + "Castle/NowWave"), "WAVE " + std::to_string(c.w));
        EXPECT_EQ(shown(lobby->_returnLockBtn), !c.returnOpen);
        EXPECT_EQ(shown(lobby->_goReturnParicle), c.returnOpen);
        // Button 13 is Return, so its lock, its particles and its interactable state must agree.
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
        // Making the item tutorial also sets the new-box mark from 0 to 1, which brings up the new
        // item icon.
        EXPECT_EQ(UserItemData::_newBox, c.itemTutorialMade ? 1 : 0);
        EXPECT_EQ(shown(lobby->_goNewItemIcon), c.itemTutorialMade);
        EXPECT_EQ(count("lobby", "town tutorial from step 0"), c.townTutorial ? 1 : 0);
        leaveLobby();
        // The tutorials hang under the root and not under the lobby, so they are destroyed here.
        // The step lets the destruction take effect; otherwise the next case could find them still
        // there.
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
    // The 28 characters replaced are the whole list of eight, leaving only its first three
    // entries.
    tables.replace(tables.find("[30, 20, 3, 6, 5, 8, 10, 12]"), 28, "[30, 20, 3]");
    loadTablesFromText(tables);
    UserItemData::_tutorialStep = 0;  // items and shop stay locked but for their milestones
    makeLobby();
    EXPECT_FALSE(shown(lobby->_tabLockItemObj));
    EXPECT_FALSE(shown(lobby->_tabLockShopObj));
    // The tower milestone is the third entry and survives the cut, so towers still wait for wave
    // 3.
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
    // Count 0 is even but offers nothing, 2 offers and 3 is odd. The last case has count 2 again,
    // but at wave 3 the tower tutorial starts and takes the place of the offer.
    const Case cases[] = {{0, 1, false}, {2, 1, true}, {3, 1, false}, {2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playCount << " at wave " << c.w);
        UserData::_myAutoBalData.playCount = c.playCount;
        UserData::_myWaveData.idx = c.w;
        // Cleared so that wave 3 really starts the tutorial.
        UserData::_towerTutorial = 0;
        makeLobby();
        EXPECT_EQ(shown(lobby->_adsPopupObj), c.offered);
        leaveLobby();
    }
}

// A lobby with an advert network that loads and shows without delay, so each entry can be judged
// by the calls the network received.
class LobbyRulesTest : public UIRootLobbyTest {
protected:
    void SetUp() override {
        UIRootLobbyTest::SetUp();
        UserData::_intstiData = {};
        UserData::_intstiData._authTime = std::string("2025-12-31 00:00:00");
        platform::AdScripts& scripts = network().scripts();
        // With all delays at zero, single engine steps are enough and no test has to wait for
        // simulated time.
        scripts.initDelaySeconds = 0;
        scripts.interstitial.loadDelaySeconds = 0;
        scripts.interstitial.showSeconds = 0;
        adverts = &AdNetworkManager::instance();
        engine.step(2);
    }
    static platform::AdService& network() { return platform::EngineServices::current().adverts(); }
    // Counts over the whole call log, so a caller must compare the number before and after.
    int shows() const {
        int n = 0;
        for (const std::string& call : network().calls()) n += call == "show interstitial" ? 1 : 0;
        return n;
    }
    // One lobby entry with an interstitial loaded; whether it was shown.
    bool enter() {
        // The advert is requested and given a step to load before the entry. Without one ready, a
        // missing show could not be blamed on the rule.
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
    // An interval of 3 shows on entries 3 and 6. An interval of "0" or "abc" shows none, and with
    // target "N" even an interval of 1 is ignored.
    const Case cases[] = {
        {"Y", "3", {false, false, true, false, false, true}},
        {"Y", "0", {false, false, false}},
        {"Y", "abc", {false, false}},
        {"N", "1", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.every);
        Global::_intstConditionDic.clear();
        // The interval is the sixth value of the rule; the rule itself is looked up by its id as
        // the key.
        Global::_intstConditionDic["1"] = {c.target, {"", "", "", "0", "1", c.every, "", ""}};
        UserData::_intstiData._welcomeLobbyCnt = 0;
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(enter(), c.shown[i]) << "entry " << i + 1;
        // Six entries at an interval of 3 leave 6 % 3 = 0, so the counter starts over after each
        // show.
        const int expected = std::string(c.target) == "Y" ? static_cast<int>(c.shown.size()) % 3 : 0;
        if (std::string(c.every) == "3") {
            EXPECT_EQ(UserData::_intstiData._welcomeLobbyCnt, expected);
        }
    }
    // Without the rule the counter stays.
    Global::_intstConditionDic.clear();
    // A counter of 7 must come back as 7, since an entry counts only when the rule exists.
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
    // The count must equal the value, not merely reach or pass it: "abc" read as 0 shows at 0 but
    // not at 1. A show sets the count back to 0, as from 2 in the second case, while target "N"
    // leaves 2 untouched.
    const Case cases[] = {
        {"Y", "2", 1, false, 1},   {"Y", "2", 2, true, 0},   {"Y", "2", 0, false, 0},
        {"Y", "abc", 1, false, 1}, {"Y", "abc", 0, true, 0},  // "abc" reads as 0
        {"N", "2", 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.value << " at " << c.returns);
        Global::_intstConditionDic.clear();
        Global::_intstConditionDic["4"] = {c.target, {"", "", "", "0", "4", c.value, "", ""}};
        // Set for each case, because a show in the case before has changed it.
        UserData::_intstiData._returnCnt = c.returns;
        EXPECT_EQ(enter(), c.shown);
        EXPECT_EQ(UserData::_intstiData._returnCnt, c.returnsAfter);
    }
}

}  // namespace
