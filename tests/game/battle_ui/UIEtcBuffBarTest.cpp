/*
 * Checks which boost entries the top bar's buff bar shows and how their seconds run down. The
 * tests write boost counters into the static user data, build a top bar, and then either refresh
 * the entries directly or start the game on the bar, which begins the countdown. The countdown
 * writes back to the same counters and updates the texts, so both are compared. A refresh shows
 * entries but does not hide them; hiding happens when the bar is enabled, which is why the
 * table-driven tests build a fresh bar per row.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIEtcBuffBar.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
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
    // Built with the game's own formatter, so the test pins which value is shown and not how a
    // clock is laid out.
    const std::string clock = Util::GetReplaceTime3(75);
    // An unlimited boost wins over remaining seconds: with 75 s of mana and the flag set, the text
    // is the infinity sign. Unlimited speed shows on the 3x entry alone, even when no 3x seconds
    // are left.
    for (const Case& c : {Case{0, 0, 0, 0, 0, "", "", ""}, Case{75, 0, 0, 0, 0, clock, "", ""},
                          Case{0, 1, 0, 0, 0, "\u221e", "", ""}, Case{75, 1, 0, 0, 0, "\u221e", "", ""},
                          Case{0, 0, 75, 75, 0, "", clock, clock}, Case{0, 0, 0, 75, 1, "", "", "\u221e"},
                          Case{0, 0, 0, 0, 1, "", "", "\u221e"}}) {
        SCOPED_TRACE(testing::Message() << c.autoMana << " " << c.autoManaInfinite << " " << c.speed2 << " "
                                        << c.speed3 << " " << c.speedInfinite);
        // A new bar starts with its entries hidden; one reused from the row before would still
        // show that row's entries.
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
            // References to the bar's fields and the row's texts: the table owns nothing and is
            // valid only while this bar and this row exist.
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

// The bar counts the boosts down from the moment it is shown, then once a second of game time: three
// steps in 2 s.
TEST_F(UIEtcBuffBarTest, TheCountdownRunsThe3xBeforeThe2Point5xAndThePickupOnItsOwn) {
    struct Case {
        const char* name;
        int speed2, speed3, speedInfinite, autoMana, autoManaInfinite;
        int speed2After, speed3After, autoManaAfter;
        // "" for an entry that stays hidden.
        std::string speed25Text, speed3Text, autoManaText;
    };
    const auto clock = [](int seconds) { return Util::GetReplaceTime3(seconds); };
    // Worked through three steps: 3x goes 5, 4, 3, 2 while 2.5x waits at 5. With one 3x second
    // left, the first step uses it up and the other two take 2.5x from 5 to 3. An entry that has
    // run out stays visible at zero. Unlimited speed stops both speed counters, whereas the pickup
    // keeps counting under its unlimited flag and shows its clock.
    const Case cases[] = {
        {"3x first", 5, 5, 0, 0, 0, 5, 2, 0, clock(5), clock(2), ""},
        {"2.5x alone", 5, 0, 0, 0, 0, 2, 0, 0, clock(2), "", ""},
        {"3x runs out, then 2.5x", 5, 1, 0, 0, 0, 3, 0, 0, clock(3), clock(0), ""},
        {"unlimited speed", 5, 5, 1, 0, 0, 5, 5, 0, clock(5), "\u221e", ""},
        {"pickup while unlimited", 0, 0, 0, 5, 1, 0, 0, 2, "", "", clock(2)},
        {"pickup runs out", 0, 0, 0, 2, 0, 0, 0, 0, "", "", clock(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are set before the game start, because the first second is taken off inside
        // initTopBarGameStart().
        UserData::_speed2Cnt = c.speed2;
        UserData::_speed3Cnt = c.speed3;
        UserData::_speedInfinite = c.speedInfinite;
        UserData::_autoManaCnt = c.autoMana;
        UserData::_autoManaInfinite = c.autoManaInfinite;
        UIRootTopBar& bar = makeTopBar();
        UIEtcBuffBar& buffs = *bar._buffBarObj->GetComponent<UIEtcBuffBar>();
        bar.initTopBarGameStart();
        // Steps fall at 0, 1 and 2 s; the extra 0.05 s puts the third one clearly inside the wait
        // and stays far from a fourth.
        engine.stepSeconds(2.05);
        EXPECT_EQ(UserData::_speed2Cnt, c.speed2After);
        EXPECT_EQ(UserData::_speed3Cnt, c.speed3After);
        EXPECT_EQ(UserData::_autoManaCnt, c.autoManaAfter);
        // The saved value is compared just for rows that count the 3x down, since the others give
        // the countdown no reason to write it.
        if (c.speed3 != c.speed3After) {
            EXPECT_EQ(platform::store::PlayerPrefs::GetInt("_speed3Cnt"), c.speed3After);
        }
        const struct {
            const platform::Ref<platform::GameObject>& entry;
            const platform::Ref<platform::Text>& count;
            const std::string& expected;
        } entries[] = {{buffs._speed25Obj, buffs._speed25CountText, c.speed25Text},
                       {buffs._speed3Obj, buffs._speed3CountText, c.speed3Text},
                       {buffs._automanaObj, buffs._automanaCountText, c.autoManaText}};
        for (const auto& e : entries) {
            EXPECT_EQ(e.entry->activeSelf(), !e.expected.empty()) << e.entry->name();
            if (!e.expected.empty()) {
                EXPECT_EQ(e.count->text(), e.expected) << e.entry->name();
            }
        }
        platform::Destroy(bar.gameObject());
        engine.step();
    }
}

TEST_F(UIEtcBuffBarTest, TheCountdownStandsStillWhilePausedAndEndsWithTheBar) {
    UserData::_speed3Cnt = 10;
    UIRootTopBar& bar = makeTopBar();
    bar.initTopBarGameStart();
    EXPECT_EQ(UserData::_speed3Cnt, 9);  // the first step at once
    platform::Time::setTimeScale(0.0f);
    // The countdown waits in scaled time, so three seconds at scale 0 take nothing off.
    engine.stepSeconds(3.0);
    EXPECT_EQ(UserData::_speed3Cnt, 9);
    platform::Time::setTimeScale(2.0f);
    // At double speed 1.05 s become 2.1 s of game time, enough for two more steps: 9, 8, 7.
    engine.stepSeconds(1.05);  // 2 s of game time
    EXPECT_EQ(UserData::_speed3Cnt, 7);
    bar._buffBarObj->SetActive(false);
    // Hiding the bar ends the countdown, so the seconds spent hidden are not taken off later
    // either.
    engine.stepSeconds(3.0);
    EXPECT_EQ(UserData::_speed3Cnt, 7);
    // Shown again: every entry hidden first, then the running ones, and a fresh first step.
    UserData::_speed2Cnt = 0;
    bar._buffBarObj->SetActive(true);
    // Read with no step in between: enabling the bar takes a second at once, from 7 to 6, so
    // hiding and showing it again costs one second of the boost.
    EXPECT_EQ(UserData::_speed3Cnt, 6);
    EXPECT_FALSE(bar._buffBarObj->GetComponent<UIEtcBuffBar>()->_speed25Obj->activeSelf());
}

}  // namespace
