// Random object histories of every stored type, built both by the Mono
// oracle and by our replay, compared byte for byte in both directions.
// KORVANE_NRBF_SEED and KORVANE_NRBF_CASES choose another run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/serial/Base64.h"
#include "tests/platform/serial/HistoryScript.h"

namespace {

namespace fs = std::filesystem;
using platform::serial::Base64;

std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so KORVANE_NRBF_CASES="" still gives 400.
    return v && *v ? v : fallback;
}

// Returns the raw status of std::system, where 0 means success. The shell parses args as they
// stand, so callers quote their own paths; an empty output leaves stdout unredirected.
int runOracle(const std::string& args, const std::string& output) {
    const std::string command = std::string("\"") + KORVANE_MONO + "\" \"" + KORVANE_NRBF_ORACLE + "\" " +
                                args + (output.empty() ? "" : " > \"" + output + "\"");
    return std::system(command.c_str());
}

TEST(NrbfCrossCheck, RandomHistoriesMatchTheReferenceRuntimeBothWays) {
    const std::string seed = env("KORVANE_NRBF_SEED", "20261227");
    const std::string count = env("KORVANE_NRBF_CASES", "400");
    const fs::path dir = fs::path(KORVANE_CROSSCHECK_DIR) / ("seed-" + seed);
    // The directory is named by seed alone, so a rerun with another count would otherwise find the
    // earlier run's files here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(runOracle("random " + seed + " " + count + " \"" + dir.string() + "\"", ""), 0);

    const auto cases = ReadHistoryCases(dir.string());
    // Compared as text, so the count must be plain decimal: "0400" fails even with 400 cases.
    ASSERT_EQ(std::to_string(cases.size()), count);
    std::ofstream ours(dir / "ours.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.declaration);
        const HistoryOutcome out = ReplayHistory(c);
        const auto reference = Base64::Decode(c.expectedBase64);
        EXPECT_EQ(Base64::Encode(out.ours), c.expectedBase64) << "our bytes for the same history";
        EXPECT_TRUE(out.sameValue) << "the reference bytes read by us differ from the history";
        EXPECT_EQ(out.rewritten, reference) << "the reference bytes read and written again by us changed";
        // Written even when the checks above fail, so line n here stays case n for the verdicts
        // below.
        ours << Base64::Encode(out.ours) << '\n';
    }
    // Flushes the buffered tail before the oracle, a separate process, opens the file.
    ours.close();

    // Our bytes read by the reference runtime and written again by it.
    const fs::path verdicts = dir / "verdicts.txt";
    EXPECT_EQ(runOracle("check \"" + (dir / "ours.txt").string() + "\"", verdicts.string()), 0);
    std::ifstream in(verdicts);
    size_t line = 0;
    for (std::string verdict; std::getline(in, verdict); ++line)
        EXPECT_EQ(verdict, "OK") << cases.at(line).name << " read by the reference runtime";
    // Catches missing verdicts: an empty or unopened file skips the loop and leaves line at 0.
    EXPECT_EQ(line, cases.size());
}

}  // namespace
