// The writer and reader against golden vectors made by the reference runtime
// (tools/nrbf-oracle) for every stored type and the histories that shape the
// stored form: adds, removes, re-adds, clears, empty collections, null runs
// and the buffer capacity steps.
#include <gtest/gtest.h>

#include "platform/serial/Base64.h"
#include "tests/platform/serial/HistoryScript.h"

namespace {

const std::string kData = std::string(KORVANE_SOURCE_DIR) + "/tests/platform/serial/data";

class NrbfGolden : public testing::TestWithParam<std::string> {};

TEST_P(NrbfGolden, WritesAndReadsTheReferenceBytes) {
    const HistoryCase c = ReadHistoryCase(kData + "/" + GetParam() + ".case");
    const auto expected = platform::serial::Base64::Decode(c.expectedBase64);
    const HistoryOutcome out = ReplayHistory(c);
    EXPECT_EQ(platform::serial::Base64::Encode(out.ours), c.expectedBase64)
        << "our bytes for the same history";
    EXPECT_TRUE(out.sameValue) << "the reference bytes read back differ from the history";
    EXPECT_EQ(out.rewritten, expected) << "reading and writing again changed the bytes";
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& c : ReadHistoryCases(kData)) names.push_back(c.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Vectors, NrbfGolden, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
