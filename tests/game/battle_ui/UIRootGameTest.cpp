/*
 * Calls the battle screen's display methods directly, on a screen made under the top bar fixture's
 * root with no battle started. The texts are registered before the screen is made; each test then
 * sets the counters or flags, calls the method and reads the labels back.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIRootGame.h"
#include "core/saved/UserItemData.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

class UIRootGameTest : public TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        Global::_textDic["UI_CHEST"] = "Box";
        Global::_textDic["UI_Item_15"] = "Gem";
        // The notice has two places to fill. With only the box flag raised the second stays empty,
        // which gives "full:Box".
        Global::_textDic["UI_Battle_Notice"] = "full:{0}{1}";
        screen = make<UIRootGame>("UIRootGame", &root->transform());
        ASSERT_NE(screen, nullptr);
    }
    UIRootGame* screen = nullptr;
};

TEST_F(UIRootGameTest, TheResultTextHidesOrNamesTheOutcome) {
    struct Case {
        eTeam loser;
        bool shown;
        float alpha;
        std::string text;
        bool won;
    };
    // A loss by Team2 is the player's victory. The None row hides the text through alpha 0 alone:
    // its wording and the win flag still read as a victory.
    for (const Case& c :
         {Case{eTeam::Team2, true, 1, "VICTORY", true}, Case{eTeam::None, false, 0, "VICTORY", true},
          Case{eTeam::Team1, true, 1, "YOU LOSE", false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.loser) << " " << c.shown);
        screen->setWinUi(c.loser, c.shown);
        const platform::Text& text = *screen->_winText;
        EXPECT_EQ(text.color.a, c.alpha);
        EXPECT_EQ(text.color.r, 1);
        EXPECT_EQ(text.text(), c.text);
        EXPECT_EQ(screen->_bWinLose, c.won);
    }
    EXPECT_FALSE(screen->_resultObj->activeSelf());
}

TEST_F(UIRootGameTest, TheLootCountersAndTheNoticeFollowTheBattle) {
    UserItemData::_waveGetItem.Clear();
    // The box counter is the number of items in the list, so two default items are enough for "Box
    // x2".
    UserItemData::_waveGetItem.Add(Item{});
    UserItemData::_waveGetItem.Add(Item{});
    screen->_gemCnt = 3;
    screen->UpdateText();
    EXPECT_EQ(screen->_txtBoxCnt->text(), "Box x2");
    EXPECT_EQ(screen->_txtGemCnt->text(), "Gem x3");

    screen->_maxBox = true;
    screen->OnStorageMaxPopup();
    EXPECT_EQ(screen->_txtMaxPopup->text(), "full:Box");
    engine.stepSeconds(0.7);
    EXPECT_FLOAT_EQ(screen->_maxPopup->localPosition().y, 190);

    // Unlike the slide out, the reset puts the notice back at 0 at once, with no step in between.
    // It also empties the item list and redraws both counters.
    screen->ResetStorageMaxPopup();
    EXPECT_FLOAT_EQ(screen->_maxPopup->localPosition().y, 0);
    EXPECT_FALSE(screen->_maxBox);
    EXPECT_EQ(screen->_gemCnt, 0);
    EXPECT_EQ(UserItemData::_waveGetItem.Count(), 0);
    EXPECT_EQ(screen->_txtBoxCnt->text(), "Box x0");
    EXPECT_EQ(screen->_txtGemCnt->text(), "Gem x0");
}

}  // namespace
