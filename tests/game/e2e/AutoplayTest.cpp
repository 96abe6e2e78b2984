#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "tests/game/e2e/AutoplayFixture.h"

namespace {

using Mode = AutoplayOptions::Mode;

// One run as a player starts it: the mode and its stage or champion, the save, the seed, the waves and
// the speed; every row runs in the TEST build.
struct Row {
    const char* name;
    Mode mode;
    const char* target;
    AutoplaySave save;
    std::uint64_t seed;
    int waves;
    float speed;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

std::string speedText(float speed) {
    std::string text = std::to_string(speed);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

class AutoplayRow : public AutoplayFixture, public testing::WithParamInterface<Row> {
protected:
    AutoplayOptions rowOptions() {
        const Row& row = GetParam();
        AutoplayOptions o = options(row.save, row.waves, row.seed);
        o.mode = row.mode;
        if (row.mode == Mode::Stage) o.stage = std::stoi(row.target);
        if (row.mode == Mode::Champion) o.champion = row.target;
        o.speed = row.speed;
        o.buildType = "TEST";
        return o;
    }
    std::vector<std::string> toolArgs() const {
        const Row& row = GetParam();
        std::vector<std::string> args{"--save",       autoplaySaveName(row.save),
                                      "--seed",       std::to_string(row.seed),
                                      "--waves",      std::to_string(row.waves),
                                      "--speed",      speedText(row.speed),
                                      "--build-type", "TEST",
                                      "--mode"};
        if (row.mode == Mode::Endless) args.push_back("endless");
        if (row.mode == Mode::Stage) args.insert(args.end(), {"stage", row.target});
        if (row.mode == Mode::Champion) args.insert(args.end(), {"champ", row.target});
        return args;
    }
};

// The run ends quietly where it should, and the program on the same arguments plays the same game.
TEST_P(AutoplayRow, FinishesAndPlaysTheSameGameTwice) {
    const Row& row = GetParam();
    const AutoplayResult first = play(rowOptions());
    ASSERT_EQ(first.status, 0) << first.fault << "\n" << printed;
    EXPECT_EQ(first.wavesPlayed, row.mode == Mode::Endless ? row.waves : 1) << printed;
    EXPECT_EQ(first.waveLines.size(), static_cast<std::size_t>(first.wavesPlayed));

    const ToolRun second = runTool(toolArgs());
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.closing, autoplayClosingLine(first)) << "the second run:\n" << second.out;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutoplayRow,
    testing::Values(Row{"EndlessFresh10", Mode::Endless, "", AutoplaySave::Fresh, 1, 10, 1.5f},
                    Row{"EndlessMid20Speed3", Mode::Endless, "", AutoplaySave::Mid, 2, 20, 3.0f},
                    Row{"StageOneFresh", Mode::Stage, "1", AutoplaySave::Fresh, 3, 1, 1.5f},
                    Row{"ChampionStrong", Mode::Champion, "BOSS_STAGE1", AutoplaySave::Strong, 4, 1, 1.5f}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Arguments the program cannot play: it stops with a failing status before any wave.
TEST_F(AutoplayFixture, TheProgramRefusesWhatItCannotPlay) {
    const std::vector<std::vector<std::string>> refused{
        {"--mode", "stage", "x"},
        {"--mode", "arena"},
        {"--speed", "2"},
        {"--save", "rich"},
        {"--waves", "0"},
        {"--mode", "champ", "NO_SUCH_ROW"},
        {"--save", "fresh", "--speed", "3"},
    };
    for (const std::vector<std::string>& args : refused) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolRun run = runTool(args);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out.find("wave "), std::string::npos) << run.out;
    }
}

// The live build with the advert stand-in filled, and the login's rule "3" (an interstitial every two
// cleared waves, a minute after the login) put into the condition map; there is no login, so the login
// time is set a day back. Each advert holds the next wave until the game resumes.
class LiveAdvertRow : public AutoplayFixture {
protected:
    AutoplayOptions liveOptions(const std::filesystem::path& log) {
        AutoplayOptions o = options(AutoplaySave::Mid, 5, 5);
        o.speed = 3.0f;
        o.buildType = "LIVE";
        o.interstitialFill = true;
        o.eventLog = log;
        o.inLobby = [](platform::Engine&) {
            CHECK_AUTH_INTERSTITIAL rule;
            rule.is_target = "Y";
            rule.ad_info.timing_value = "60";
            rule.ad_info.condition_value = "2";
            Global::_intstConditionDic["3"] = rule;
            UserData::_intstiData._authTime = "2025-12-31 00:00:00";
        };
        return o;
    }
};

TEST_F(LiveAdvertRow, EveryOtherWaveShowsAnAdvertAndTheNextStartsOnResumeTheSameInTwoRuns) {
    const std::filesystem::path logs = folder("logs");
    const ToolRun second = playInChild(liveOptions(logs / "second.log"));
    const AutoplayResult run = play(liveOptions(logs / "first.log"));
    ASSERT_EQ(run.status, 0) << run.fault << "\n" << printed;
    EXPECT_EQ(run.wavesPlayed, 5);
    int shown = 0;
    for (const std::string& line : readLines(logs / "first.log"))
        shown += line.find(" advert 17 shown") != std::string::npos ? 1 : 0;
    EXPECT_EQ(shown, 2) << "after the 2nd and the 4th cleared wave";

    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(firstDifference(readLines(logs / "first.log"), readLines(logs / "second.log")), "");
    EXPECT_EQ(second.closing, autoplayClosingLine(run));
}

}  // namespace
