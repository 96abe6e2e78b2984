/*
 * Checks that the game replays exactly from a fixed seed. One test has the autoplay program play
 * the same arguments in two processes and compares their event logs line by line. The other plays
 * each scripted run inside the test process and compares everything it printed with a text kept on
 * disk, which an environment variable can rewrite after an intended change.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/e2e/AutoplayFixture.h"

namespace {

class AutoplayReplay : public AutoplayFixture {};

// One seed and save, played by two processes: the same event log, line for line.
TEST_F(AutoplayReplay, TwoProcessesWriteTheSameEventLog) {
    const std::filesystem::path logs = folder("logs");
    // The list ends on --event-log so that each copy needs only its own path added.
    const std::vector<std::string> args{"--save", "mid", "--waves",      "3",    "--speed",    "3",
                                        "--seed", "11",  "--build-type", "TEST", "--event-log"};
    std::vector<std::string> first = args, second = args;
    first.push_back((logs / "first.log").string());
    second.push_back((logs / "second.log").string());
    const ToolRun a = runTool(first);
    const ToolRun b = runTool(second);
    ASSERT_EQ(a.status, 0) << a.out;
    ASSERT_EQ(b.status, 0) << b.out;
    const std::vector<std::string> left = readLines(logs / "first.log");
    // A log that cannot be opened comes back as no lines, and two empty logs would compare equal,
    // so the size is checked first.
    EXPECT_GT(left.size(), 1000u) << "three waves log their spawns, hits and deaths";
    EXPECT_EQ(firstDifference(left, readLines(logs / "second.log")), "");
    EXPECT_EQ(a.closing, b.closing);
}

// The scripted runs whose printed lines are kept in golden/ (see its README).
struct Scripted {
    // Also names the kept text: endless-fresh-20 is compared with golden/endless-fresh-20.txt.
    const char* name;
    AutoplaySave save;
    AutoplayOptions::Mode mode;
    int waves;
    float speed;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of
// Scripted.
void PrintTo(const Scripted& run, std::ostream* os) {
    *os << run.name;
}

class GoldenReplay : public AutoplayFixture, public testing::WithParamInterface<Scripted> {};

TEST_P(GoldenReplay, PrintsTheKeptLines) {
    const Scripted& run = GetParam();
    AutoplayOptions o = options(run.save, run.waves, 1);
    o.mode = run.mode;
    o.champion = "BOSS_STAGE1";
    o.speed = run.speed;
    o.buildType = "TEST";
    const AutoplayResult result = play(o);
    ASSERT_EQ(result.status, 0) << result.fault << "\n" << printed;

    const std::filesystem::path golden =
        std::filesystem::path(KORVANE_SOURCE_DIR "/tests/game/e2e/golden") / (std::string(run.name) + ".txt");
    // The run has already ended with status 0 here, so a failed one cannot overwrite the kept
    // text. Skipping keeps a rewrite from counting as a pass.
    if (const char* update = std::getenv("KORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(golden) << printed;
        GTEST_SKIP() << "rewritten: " << golden;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "missing " << golden << "; run with KORVANE_UPDATE_GOLDEN=1 once";
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(printed, kept);
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenReplay,
                         testing::Values(Scripted{"endless-fresh-20", AutoplaySave::Fresh,
                                                  AutoplayOptions::Mode::Endless, 20, 1.5f},
                                         Scripted{"endless-strong-30-speed3", AutoplaySave::Strong,
                                                  AutoplayOptions::Mode::Endless, 30, 3.0f},
                                         Scripted{"champion-boss-stage1", AutoplaySave::Strong,
                                                  AutoplayOptions::Mode::Champion, 1, 1.5f}),
                         [](const testing::TestParamInfo<Scripted>& info) {
                             // gtest wants only letters, digits and underscores here, so
                             // endless-fresh-20 becomes endlessfresh20. Names must still differ
                             // once the dashes are gone.
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
