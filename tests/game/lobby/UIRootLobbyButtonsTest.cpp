// The lobby root's buttons and what they open: the boards, the button dispatch, the deck faces and
// the first hero, the test panel, the reward reminder and the mode openers.
#include "lobby/UIRootLobby.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/util/Util.h"
#include "lobby/UIBoard.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "tests/game/UiPressed.h"
#include "tests/game/lobby/UIRootLobbyFixture.h"
#include "tests/support/TestJson.h"

namespace {

// A board that counts its recolourings.
class ProbeBoard : public UIBoard {
public:
    // Replaces the real recolouring, so a call has no effect but the count.
    void RefreshTextColor() override { ++refreshed; }
    int refreshed = 0;
};

TEST_F(UIRootLobbyTest, OnlyTheFirstBoardInViewRecoloursAndAnInactiveLobbyNone) {
    makeLobby();
    std::vector<ProbeBoard*> boards;
    // The probes go on the template's own board objects and enter the list in this order, which
    // decides which board is first.
    for (const char* name : {"CastleBoard", "HeroBoard", "ShopBoard"}) {
        platform::GameObject* object = driver.find(kBoards + name);
        ASSERT_NE(object, nullptr);
        boards.push_back(&object->AddComponent<ProbeBoard>());
        lobby->_lobbyBoards.emplace_back(*boards.back());
    }
    boards[0]->gameObject().SetActive(false);
    boards[1]->gameObject().SetActive(true);
    // Two boards are active here, so the checks below tell the first active board apart from all
    // active ones.
    boards[2]->gameObject().SetActive(true);
    lobby->RefreshBoardTextColor();
    EXPECT_EQ(boards[0]->refreshed, 0);
    EXPECT_EQ(boards[1]->refreshed, 1);
    EXPECT_EQ(boards[2]->refreshed, 0);
    // Animating the frame in recolours as well, taking the count from 1 to 2.
    lobby->setAniMainFrmUi(true);
    EXPECT_EQ(boards[1]->refreshed, 2);
    lobby->gameObject().SetActive(false);
    lobby->RefreshBoardTextColor();
    EXPECT_EQ(boards[1]->refreshed, 2);
}

// Every lobby button by its id; the ids of screens this build lacks do nothing.
TEST_F(UIRootLobbyTest, TheButtonDispatch) {
    // Wave 30 is the Return milestone, so button 13 can open its popup.
    UserData::_myWaveData.idx = 30;
    makeLobby();
    ASSERT_EQ(lobby->_myButtons.size(), 16u);
    ASSERT_EQ(lobby->btnNames.size(), 16u);
    // Each name equals its position, so an id can serve as an index into both lists.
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
        // Both details are opened before each case. This makes the closing by id 11 visible and
        // shows that the other ids leave them alone.
        lobby->subPopupObj->SetActive(true);
        lobby->heroDetailPopupObj->SetActive(true);
        // The log keeps growing over the cases, so each one compares the count before and after.
        const int clicks = count("sound", "fx_click_02");
        lobby->btnClickType(static_cast<eLobbyButtons>(c.id));
        EXPECT_EQ(count("sound", "fx_click_02") - clicks, c.clicks);
        if (c.shownAfter != nullptr) {
            EXPECT_TRUE(driver.isShown(kLobby + "Popups/" + c.shownAfter));
            // Hidden again so that a popup from this case cannot satisfy a later one.
            driver.find(kLobby + "Popups/" + c.shownAfter)->SetActive(false);
        }
        // The tower tree's button closes the details.
        EXPECT_EQ(lobby->subPopupObj->activeSelf(), c.id != 11);
        EXPECT_EQ(lobby->heroDetailPopupObj->activeSelf(), c.id != 11);
        EXPECT_FALSE(lobby->bMainFrameHide);
    }
    // Return before its milestone: nothing.
    UserData::_myWaveData.idx = 29;
    // The lobby was made at wave 30 and only the index has changed since, so the dispatch must
    // look at the wave when the button is pressed, not at what was set up on entry.
    lobby->btnClickType(eLobbyButtons::Return);
    EXPECT_FALSE(shown(lobby->_returnPopupObj));
    // The gate pick with the frame shown keeps it; hidden, it opens it.
    lobby->btnClickType(eLobbyButtons::PickGate);
    EXPECT_FALSE(lobby->bMainFrameHide);
    // The frame is shown on tab 1, so asking for tab 1 slides it out and gives the next gate pick
    // something to open.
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
    // At wave 0 nothing is granted. At wave 1 an empty deck becomes Paladin alone, and a deck with
    // Archer grows to two. In the last case Paladin is already owned and in the deck, so it must
    // stay at two and not gain a second Paladin.
    const Case cases[] = {
        {0, false, {}, {}},
        {1, false, {}, {"FaceCut_Paladin"}},
        {1, false, {ePrefabs::Archer}, {"FaceCut_Archer", "FaceCut_Paladin"}},
        {5, true, {ePrefabs::Archer, ePrefabs::Paladin}, {"FaceCut_Archer", "FaceCut_Paladin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wave " << c.w << " owned " << c.paladinOwned);
        // The user data is static and outlives each lobby, so every case rebuilds it from nothing.
        UserData::_myHeroData = {};
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer})
            UserData::_myHeroData.Add(kind, HeroData(kind));
        UserData::_myHeroData.Find(ePrefabs::Archer)->_bOwned = true;
        UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned = c.paladinOwned;
        UserData::_myHeroUiData = {};
        platform::serial::NetList<ePrefabs> deck;
        for (ePrefabs kind : c.deck) deck.Add(kind);
        // The deck goes to the store and to memory, so both start out equal. The counts further
        // down check that a grant updates the two together.
        PlayerPrefEx::setList("_myHeroDeckList", deck);
        UserData::_myHeroDeckList = deck;
        UserData::_myWaveData.idx = c.w;
        makeLobby();
        std::vector<std::string> faces;
        // Faces without a hero are inactive and are skipped; each active one must be named after
        // the sprite it shows.
        for (const auto& face : lobby->heroFaceImgObjs) {
            if (face->gameObject().activeSelf()) {
                faces.push_back(face->gameObject().name());
                EXPECT_EQ(face->sprite.name(), face->gameObject().name());
            }
        }
        EXPECT_EQ(faces, c.faces);
        // Ownership must hold for each case from wave 1 on, whether Paladin was owned before or
        // granted on entry.
        EXPECT_TRUE(UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned == (c.w >= 1));
        const auto stored = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
        EXPECT_EQ(stored.Count(), static_cast<int>(c.faces.size()));
        EXPECT_EQ(UserData::_myHeroDeckList.Count(), stored.Count());
        // The UI records were emptied above, so this one was rebuilt from the hero data during
        // entry, with its normal and its off face.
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
    // The store starts with Paladin not owned and an empty deck, so whatever it holds after the
    // lobby was written by the entry.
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
    // This value was read back from the store, so the grant must have saved the ownership and not
    // only the deck.
    EXPECT_TRUE(UserData::_myHeroData.Find(ePrefabs::Paladin)->_bOwned);
    // The second entry is again at wave 1. Because Paladin comes back as owned, the stored deck
    // keeps one entry; a repeated grant would make it two.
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
        // Swaps the first LIVE in the tables for the build name, four characters either way. In
        // the first pass it is replaced by itself.
        loadTablesFromText(
            std::string(kLobbyTables).replace(std::string(kLobbyTables).find("LIVE"), 4, build));
        makeLobby();
        EXPECT_EQ(driver.isShown(kLobby + "TestPanel"), std::string(build) == "TEST");
        // The lobby of the TEST pass is kept, because the rest of the test presses its panel.
        if (std::string(build) == "LIVE") leaveLobby();
    }
    const std::string panel = kLobby + "TestPanel/";
    // Amounts other than 0 tell ignored input apart from input read as 0.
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
    // Amounts carry over from row to row. "abc" and "12x" leave everything at 10, "250" sets the
    // gold, and "40" with Res sets wood and jewels together. "7.5" is no whole number, so both
    // stay at 40.
    const Case cases[] = {
        {"", "Gold", 10, 10, 10, 10},     {"abc", "Gold", 10, 10, 10, 10}, {"12x", "Res", 10, 10, 10, 10},
        {"250", "Gold", 250, 10, 10, 10}, {"40", "Res", 250, 10, 40, 40},  {"7.5", "Res", 250, 10, 40, 40},
        {"99", "Stone", 250, 99, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" " << c.button);
        // Empties the field so that a case is judged by its own text alone.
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
    // The stamina timer must end this many seconds after the press.
    UserStageData::_staminaReloadTime = 600;
    struct Timer {
        std::string button;
        std::string typed;
        int count;
        int endTime;
    };
    const int maxKeys = UserItemData::GetKeyMaxCnt();
    // An end time of -1 means that no timer was started.
    const Timer timers[] = {
        {"Key", "2", 2, now + 900},
        {"Key", std::to_string(maxKeys), maxKeys, -1},
        {"Stamina", "3", 3, now + 600},
        {"Stamina", "30", 30, -1},
    };
    for (const Timer& t : timers) {
        SCOPED_TRACE(testing::Message() << t.button << " " << t.typed);
        // Both timers are reset for each row, otherwise the one started by the row below the
        // maximum would still be there in the row at the maximum.
        UserItemData::_keyEndTime = -1;
        UserStageData::_staminaEndTime = -1;
        lobby->_testCntInput->setText("");
        ASSERT_TRUE(pressed(driver.type(panel + "Count", t.typed)));
        ASSERT_TRUE(pressed(driver.press(panel + t.button)));
        const bool keys = t.button == "Key";
        EXPECT_EQ(keys ? UserItemData::_keyCnt : UserStageData::_staminaCnt, t.count);
        EXPECT_EQ(keys ? UserItemData::_keyEndTime : UserStageData::_staminaEndTime, t.endTime);
        // The count must be in the store right after the press, without waiting for a full save.
        EXPECT_EQ(PlayerPrefEx::getInt(keys ? "_keyCnt" : "_staminaCnt"), t.count);
    }
}

TEST_F(UIRootLobbyTest, AClaimWhileEnabledSchedulesTheRewardReminderAndNoneAfterDisable) {
    platform::TimedRewards clock(platform::TimedRewards::Options{});
    // The lobby listens to the clock behind this pointer, so it is set before the lobby is made.
    GameSceneClass::_gTimeRewards = &clock;
    Global::_textDic["Alarm_Reward_Title"] = "Your reward is ready";
    makeLobby();
    auto& notifications = platform::EngineServices::current().notifications();
    // Later checks are relative to this count, so notifications already pending do not matter.
    const auto before = notifications.pending().size();
    clock.claimed().emit(0);
    ASSERT_EQ(notifications.pending().size(), before + 1);
    EXPECT_EQ(notifications.pending().back().title, "Your reward is ready");
    // The delay is read from the text of the last call: 14400 s is four hours.
    EXPECT_NE(notifications.calls().back().find(" in 14400 s"), std::string::npos)
        << notifications.calls().back();
    EXPECT_EQ(count("sound", "effect_tower_build"), 1);

    // A disabled lobby must stop listening, so this claim adds nothing. After enabling, one claim
    // adds exactly one; a connection left over from before would add two.
    lobby->gameObject().SetActive(false);
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 1);
    lobby->gameObject().SetActive(true);
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 2);
    leaveLobby();
    clock.claimed().emit(0);
    EXPECT_EQ(notifications.pending().size(), before + 2);
    // The clock is a local of this test, so the pointer must be cleared before it goes out of
    // scope.
    GameSceneClass::_gTimeRewards = nullptr;
}

// The stage map's mode buttons: the endless screen always, the champion screen only once the mode is
// open; each new mark is cleared once, and only the endless one saved.
TEST_F(UIRootLobbyTest, TheModeOpenersMakeTheirScreensAndClearTheirNewMarks) {
    // Templates holding nothing but a name are enough here, because the checks look for the made
    // objects by name under the root.
    for (ePrefabs kind : {ePrefabs::UIInfinityPopup, ePrefabs::UIBossPopup, ePrefabs::UIMapTutorial}) {
        Global::_prefabDic[kind] = engine.core().resources().compileTemplate(
            testjson::parse(R"({"name": ")" + EnumName(kind) + R"("})"), "test", "Test/Mode");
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
    // With the mode closed the button must neither make the screen nor report it, so the later
    // count of 1 belongs to the second press alone.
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
    // All of them are opened first, so that each closing can be seen; the shadow must be shown to
    // receive the press.
    for (auto* object : {&lobby->subPopupShadowObj, &lobby->subPopupObj, &lobby->heroDetailPopupObj,
                         &lobby->towerDetailPopupObj})
        (*object)->SetActive(true);
    ASSERT_TRUE(pressed(driver.press(kLobby + "SubPopupShadow")));
    EXPECT_FALSE(lobby->subPopupObj->activeSelf());
    EXPECT_FALSE(lobby->heroDetailPopupObj->activeSelf());
    EXPECT_FALSE(lobby->towerDetailPopupObj->activeSelf());
}

}  // namespace
