// The writer and reader against golden vectors made by the reference runtime
// (tools/nrbf-oracle) for every stored type and the histories that shape the
// stored form: adds, removes, re-adds, clears, empty collections, null runs
// and the buffer capacity steps. One test walks all files in data/, so a new
// vector needs no change here.
#include <gtest/gtest.h>

#include "platform/serial/Base64.h"
#include "tests/platform/serial/HistoryScript.h"

namespace {

TEST(NrbfGolden, WritesAndReadsTheReferenceBytesForEveryVector) {
    const auto cases = ReadHistoryCases(std::string(KORVANE_SOURCE_DIR) + "/tests/platform/serial/data");
    ASSERT_GE(cases.size(), 30u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto expected = platform::serial::Base64::Decode(c.expectedBase64);
        const HistoryOutcome out = ReplayHistory(c);
        EXPECT_EQ(platform::serial::Base64::Encode(out.ours), c.expectedBase64) << "our bytes for the same history";
        EXPECT_TRUE(out.sameValue) << "the reference bytes read back differ from the history";
        EXPECT_EQ(out.rewritten, expected) << "reading and writing again changed the bytes";
    }
}

}  // namespace
