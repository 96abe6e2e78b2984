/*
 * Checks what a killed monster leaves behind: a gem for ordinary monsters, boxes for a boss, or
 * nothing but a notice when the storage is full. Each test sets the wave index, sends death
 * messages to the statistics manager and runs a frame, then reads the player's item lists and the
 * log. The drop rows are chosen by the wave index at the time of the kill, so a test can change it
 * without starting another wave. The item lists are static and are emptied for each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIRootGame.h"
#include "core/util/Util.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "tests/game/battle/managers/RoundFixture.h"

namespace {

// Every monster drops a gem (rate 100 of 100), from the GemBox rows of the wave; SlimeRoyal is a
// boss, whose boxes come from the BossBox rows, which leave waves 6 to 9 without a row.
constexpr const char* kDropRows = R"({
    "EtcValues": {"_gdeSchema": "EtcValues", "BoxStorageCnt": 20, "BoxUpCnt": 10, "MonGemRate": 100},
    "Gem_1": {"_gdeSchema": "GemBox", "WaveStart": 1, "WaveEnd": 5, "GemNo": [101]},
    "Gem_2": {"_gdeSchema": "GemBox", "WaveStart": 6, "WaveEnd": 10, "GemNo": [102]},
    "Gem_3": {"_gdeSchema": "GemBox", "WaveStart": 11, "WaveEnd": 20, "GemNo": [103]},
    "Box_1": {"_gdeSchema": "BossBox", "WaveStart": 1, "WaveEnd": 5, "BoxNo1": 201, "BoxNo2": 202},
    "Box_2": {"_gdeSchema": "BossBox", "WaveStart": 10, "WaveEnd": 20, "BoxNo1": 205, "BoxNo2": 206},
    "CB_SlimeRoyal": {"_gdeSchema": "CharacterBasic", "Index": 1104, "IndexName": "SlimeRoyal",
        "Type": "Boss", "UnitType": "Ground", "AttackType": "Melee", "HP": 500}
})";

class MGGameStatisticsTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        loadRoundTables(kDropRows);
        // These lists outlive a test, so items from an earlier one would otherwise show up in the
        // comparisons. The storage values leave room for the few drops the tests make, and the
        // full-storage test overrides them.
        UserItemData::_myGemList.Clear();
        UserItemData::_myItemBoxList.Clear();
        UserItemData::_waveGetItem.Clear();
        UserItemData::_gemStorageCnt = 1;
        UserItemData::_boxStorageCnt = 20;
        UserItemData::_boxStorageUpCnt = 0;
    }
    // Kills handled in one frame, outside a running wave: they count and drop, ending nothing.
    void kill(ePrefabs kind, int n = 1) {
        // All messages are sent before the single step, so n kills cost one frame. The team in the
        // message is that of the monster that died.
        for (int i = 0; i < n; ++i)
            MGGameStatistics::instance().sendMessage({0, eMsg::CharacterDeath, eTeam::Team2, kind, {}});
        step();
    }
    // The battle screen, as the switch to the battle makes it.
    UIRootGame& makeBattleScreen() {
        // The screen is owned by the engine's scene, and the reference returned is valid only
        // while its object lives. The template must carry a UIRootGame, since the result is
        // dereferenced unchecked.
        auto original = platform::Resources::Load<platform::Template>("Prefabs/UI/UIRootGame");
        return *original->instantiate(engine.core()).GetComponent<UIRootGame>();
    }
    static std::vector<int> numbers(const platform::serial::NetList<Item>& items) {
        std::vector<int> found;
        for (const Item& item : items) found.push_back(item._iNo);
        return found;
    }
};

TEST_F(MGGameStatisticsTest, AGemComesFromTheRowOfTheWaveAndBeyondTheLastStartFromTheLastRow) {
    struct Case {
        int wave;
        int gem;
    };
    startAt(1);
    // Wave 3 lies in 1 to 5 and wave 8 in 6 to 10, while 11 is the exact start of the third row.
    // Wave 25 is past that row's end at 20, yet still gets gem 103, because the last row also
    // serves all later waves.
    for (const Case& c : {Case{3, 101}, Case{8, 102}, Case{11, 103}, Case{15, 103}, Case{25, 103}}) {
        SCOPED_TRACE(c.wave);
        UserData::_myWaveData.idx = c.wave;
        // Emptied before each kill, so the list must hold exactly the one gem of this case.
        UserItemData::_myGemList.Clear();
        kill(ePrefabs::SlimeGreen);
        EXPECT_EQ(numbers(UserItemData::_myGemList), std::vector<int>{c.gem});
    }
}

TEST_F(MGGameStatisticsTest, ABossDropsTheBoxesOfItsRowAndNothingWithoutOne) {
    struct Case {
        int wave;
        std::vector<int> boxes;
    };
    startAt(1);
    // Wave 7 falls in the gap between the rows ending at 5 and starting at 10. Unlike gems, boxes
    // have no row to fall back on inside the gap, so the expected list is empty.
    for (const Case& c : {Case{3, {201, 202}}, Case{15, {205, 206}}, Case{7, {}}}) {
        SCOPED_TRACE(c.wave);
        UserData::_myWaveData.idx = c.wave;
        UserItemData::_myItemBoxList.Clear();
        UserItemData::_waveGetItem.Clear();
        log().clear();
        kill(ePrefabs::SlimeRoyal);
        EXPECT_EQ(numbers(UserItemData::_myItemBoxList), c.boxes);
        EXPECT_EQ(numbers(UserItemData::_waveGetItem), c.boxes);
        // Two boxes dropped together are saved once, and an empty drop saves nothing. The kill
        // line below appears in both cases, so a boss without boxes still counts as killed.
        EXPECT_EQ(countLines("save _newBox"), c.boxes.empty() ? 0 : 1);
        EXPECT_EQ(countLines(" kill "), 1);
    }
}

TEST_F(MGGameStatisticsTest, FullStoragesShowTheNoticeOnceEachAndLoseTheDrop) {
    // The placeholders show which storages a notice names. A full gem storage fills only the first
    // and gives "full:Gem", while the box notice fills both and gives "full:GemBox".
    Global::_textDic["UI_Battle_Notice"] = "full:{0}{1}";
    Global::_textDic["UI_Item_15"] = "Gem";
    Global::_textDic["UI_CHEST"] = "Box";
    startAt(3);
    UIRootGame& screen = makeBattleScreen();
    // Both storages are filled beforehand: twenty gems with _gemStorageCnt at 0, and two boxes for
    // a limit of 2. The next drop of either kind therefore finds no room.
    UserItemData::_gemStorageCnt = 0;
    for (int i = 0; i < 20; ++i) UserItemData::_myGemList.Add(Item{});
    UserItemData::_boxStorageCnt = 2;
    for (int i = 0; i < 2; ++i) UserItemData::_myItemBoxList.Add(Item{});
    platform::Text& notice = *screen._txtMaxPopup;

    kill(ePrefabs::SlimeGreen);
    EXPECT_TRUE(screen._maxGem);
    EXPECT_EQ(notice.text(), "full:Gem");
    // A second full gem storage in the same battle shows nothing more.
    notice.setText("");
    kill(ePrefabs::SlimeGreen);
    EXPECT_EQ(notice.text(), "");
    // The box storage's notice names both.
    kill(ePrefabs::SlimeRoyal);
    EXPECT_TRUE(screen._maxBox);
    EXPECT_EQ(notice.text(), "full:GemBox");
    // Emptying the text makes a repeated notice visible: if the second boss kill wrote the same
    // words again, the comparison with an empty string would fail.
    notice.setText("");
    kill(ePrefabs::SlimeRoyal);
    EXPECT_EQ(notice.text(), "");

    // A lost drop leaves no trace: the lists keep their sizes, the screen's gem counter stays at 0
    // and no drop line is logged.
    EXPECT_EQ(UserItemData::_myGemList.Count(), 20);
    EXPECT_EQ(UserItemData::_myItemBoxList.Count(), 2);
    EXPECT_EQ(screen._gemCnt, 0);
    EXPECT_EQ(countLines("drop"), 0);
    // The next battle's screen starts without the flags.
    screen.ResetStorageMaxPopup();
    EXPECT_FALSE(screen._maxGem);
    EXPECT_FALSE(screen._maxBox);
}

}  // namespace
