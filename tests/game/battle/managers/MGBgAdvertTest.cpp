/*
 * Tests when an interstitial advert comes between two automatic waves and how it holds back the
 * next one. Each run puts rules and counters into static game state, lets a scripted network load
 * an advert or fail to, and wins the wave. It then steps the transition to "FadeIn", where the
 * decision is visible, and on to "None", by which time the next wave must have started exactly
 * once. Because the state is static, each run sets the values it depends on.
 */
#include "battle/managers/MGBg.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include "tests/game/battle/managers/MGBgFixture.h"

namespace {

// Login times are counted back from this value, so it has to agree with the clock the game reads:
// a shift of one second would upset the rows at 59 and 60 seconds.
constexpr std::int64_t kNow = 1767225600;  // the fake clock: 2026-01-01 00:00:00

// A rule's values as text, the way the game receives them: "Y" or "N" for whether it applies to
// this player, the count of wins or clears it waits for, and the seconds that must have passed
// since the login.
struct Rule {
    const char* target;
    const char* conditionValue;
    const char* timingValue;
};

// The rows fill these fields by position, so a new field in the middle shifts the values after it.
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
    // In the rows, 16 goes with rule 2 and 17 with rule 3. A rule that fires is logged even if no
    // advert appears.
    std::vector<int> requests{};
    int winsAfter = 0, clearsAfter = 0;
};

// The interstitial step of an automatic restart, rule by rule.
TEST_F(MGBgTest, TheInterstitialRulesBetweenAutomaticWaves) {
    // Rule 2 compares the wins as they stand: with "3", two wins stay at 2, while three fire and
    // go back to 0. Rule 3 first counts the clear just made: with "5", a count of 3 becomes 4 and
    // nothing happens, while 4 becomes 5, fires and is reset. A fired rule resets its counter even
    // when the advert is missing or the grace period holds it back. A required count of 0 fires
    // rule 2 at once but never rule 3. If both fire, both are logged but one advert is shown.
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
        // A rule left over from the previous row could fire in this one.
        Global::_intstConditionDic.clear();
        for (const auto& [kind, rule] : c.rules)
            Global::_intstConditionDic[kind] = {
                rule.target, {"", "", "", rule.timingValue, kind, rule.conditionValue, "", ""}};
        UserData::_myAutoBalData.winCount = c.wins;
        UserData::_intstiData._waveMultipleClearCnt = c.clears;
        // The login time is written as date text: 60 seconds before the fake clock gives
        // "2025-12-31 23:59:00". An authTime in the row replaces it, which is how the unreadable
        // text gets in.
        UserData::_intstiData._authTime =
            c.authTime ? std::string(c.authTime)
                       : fmt::format("{:%Y-%m-%d %H:%M:%S}",
                                     std::chrono::sys_seconds(std::chrono::seconds(kNow - c.sinceLogin)));
        // The script decides the outcome of the load, and the step after the request lets that
        // outcome arrive. The assertion makes sure the row starts from the state it describes.
        network().scripts().interstitial.fills = {c.loaded};
        adverts->RequestInterstitial();
        step();
        ASSERT_EQ(adverts->IsInterstitialAdLoaded(), c.loaded);
        // Cleared after the load, so that the counts below cover the transition alone.
        log().clear();
        const int showsBefore = shows();

        // Setting the flag directly ends the wave without raising the win count, so the rule sees
        // the number of wins from the row.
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

// The rule below asks for 0 wins and 0 seconds, so it would fire and log 16 if rules were
// consulted. The empty log therefore shows that a test build goes by the loaded advert alone.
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
    // With a required count of 1 and no grace period, rule 3 fires on the first clear.
    Global::_intstConditionDic["3"] = {"Y", {"", "", "", "0", "3", "1", "", ""}};
    std::vector<std::string> appEvents;
    platform::HookToken focus =
        engine.core().hooks().onFocus([&](bool on) { appEvents.push_back(on ? "focus" : "focus lost"); });
    platform::HookToken pause =
        engine.core().hooks().onPause([&](bool on) { appEvents.push_back(on ? "pause" : "resume"); });
    auto loads = [] {
        int n = 0;
        // A match at position 0 means the call starts with this text; calls that merely contain it
        // are not counted.
        for (const std::string& call : network().calls())
            n += call.rfind("load interstitial", 0) == 0 ? 1 : 0;
        return n;
    };
    // The log and the network calls already hold entries from the setup, so later checks compare
    // against these starting counts.
    const int waves = count(" wave wave ");
    const int loadsBefore = loads();
    // One death message is sent for each monster of the wave, which wins it the way play does.
    // With a count of 0 the loop would send nothing, hence the assertion.
    const int kills = GameSceneClass::_gMGGame->_gWaveManager->monMaxNumInWave;
    ASSERT_GT(kills, 0);
    for (int i = 0; i < kills; ++i)
        MGGameStatistics::instance().sendMessage(
            {0, eMsg::CharacterDeath, eTeam::Team2, ePrefabs::SlimeGreen, {}});

    ASSERT_TRUE(runUntilState("FadeIn"));
    // Unlike the flag in the tests above, a real win raises this count, and it stays at 1 because
    // no rule 2 is there to reset it.
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 1);
    EXPECT_TRUE(stage()._bAutoInstOn);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(logRequests(), std::vector<int>{17});
    EXPECT_TRUE(appEvents.empty()) << "nothing inside the show call";
    EXPECT_EQ(count(" wave wave "), waves);

    // The first step delivers the loss of the game to the advert, and the wave is still held back.
    step();
    EXPECT_EQ(appEvents, (std::vector<std::string>{"focus lost", "pause"}));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_EQ(count(" wave wave "), waves);

    // The second step brings the game back in the reverse order, resume before focus, and releases
    // the wave.
    step();
    EXPECT_EQ(appEvents, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_FALSE(stage()._bAutoInstOn);
    EXPECT_EQ(loads(), loadsBefore + 1) << "the resume asks for the next interstitial";

    // Running on for another second shows that the resume and the end of the transition don't each
    // start a wave.
    ASSERT_TRUE(runUntilState("None"));
    stepSeconds(1);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(appEvents.size(), 4u);
}

}  // namespace
