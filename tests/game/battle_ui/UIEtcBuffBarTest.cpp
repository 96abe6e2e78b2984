#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIEtcBuffBar.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "platform/ui/Text.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

using UIEtcBuffBarTest = TopBarFixture;

TEST_F(UIEtcBuffBarTest, TheShippedBarShowsTheRunningBoostsWithTheirTimesAndHidesNone) {
    struct Case {
        int autoMana, autoManaInfinite, speed2, speed3, speedInfinite;
        // "" for an entry that stays hidden.
        std::string autoManaText, speed25Text, speed3Text;
    };
    const std::string clock = Util::GetReplaceTime3(75);
    for (const Case& c : {Case{0, 0, 0, 0, 0, "", "", ""}, Case{75, 0, 0, 0, 0, clock, "", ""},
                          Case{0, 1, 0, 0, 0, "\u221e", "", ""}, Case{75, 1, 0, 0, 0, "\u221e", "", ""},
                          Case{0, 0, 75, 75, 0, "", clock, clock}, Case{0, 0, 0, 75, 1, "", "", "\u221e"},
                          Case{0, 0, 0, 0, 1, "", "", "\u221e"}}) {
        SCOPED_TRACE(testing::Message() << c.autoMana << " " << c.autoManaInfinite << " " << c.speed2 << " "
                                        << c.speed3 << " " << c.speedInfinite);
        UIRootTopBar& bar = makeTopBar();
        UIEtcBuffBar* buffs = bar._buffBarObj->GetComponent<UIEtcBuffBar>();
        ASSERT_NE(buffs, nullptr);
        UserData::_autoManaCnt = c.autoMana;
        UserData::_autoManaInfinite = c.autoManaInfinite;
        UserData::_speed2Cnt = c.speed2;
        UserData::_speed3Cnt = c.speed3;
        UserData::_speedInfinite = c.speedInfinite;
        buffs->refreshBuffInfo();
        const struct {
            const platform::Ref<platform::GameObject>& entry;
            const platform::Ref<platform::Text>& count;
            const std::string& expected;
        } entries[] = {{buffs->_automanaObj, buffs->_automanaCountText, c.autoManaText},
                       {buffs->_speed25Obj, buffs->_speed25CountText, c.speed25Text},
                       {buffs->_speed3Obj, buffs->_speed3CountText, c.speed3Text}};
        for (const auto& e : entries) {
            EXPECT_EQ(e.entry->activeSelf(), !e.expected.empty()) << e.entry->name();
            if (!e.expected.empty()) {
                EXPECT_EQ(e.count->text(), e.expected) << e.entry->name();
            }
        }
        // Shows only: with every boost over, the entries stay as they are.
        UserData::_autoManaCnt = UserData::_autoManaInfinite = 0;
        UserData::_speed2Cnt = UserData::_speed3Cnt = UserData::_speedInfinite = 0;
        buffs->refreshBuffInfo();
        for (const auto& e : entries)
            EXPECT_EQ(e.entry->activeSelf(), !e.expected.empty()) << e.entry->name();
        platform::Destroy(bar.gameObject());
        engine.step();
    }
}

}  // namespace
