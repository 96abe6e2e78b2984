/*
 * Feeds marked-up strings to RichText::parse and compares the runs of text, colour and size that
 * come back. A tag that is understood disappears from the text; anything else stays in it letter
 * for letter. The same table names the tests, through caseName.
 */
#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace platform;

namespace {

const Color kWhite = Color::white();
const Color kRed{1, 0, 0, 1};

struct Case {
    const char* text;
    // False turns tag parsing off, and the whole text must come back as one run.
    bool tags;
    // The size is 0 where no size tag applies.
    std::vector<TextRun> runs;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.tags ? "" : " untagged");
}

// The case's position and its text's letters and digits: "3_a_color_FF0000_b_color_c".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // The index keeps names unique, even for texts that differ only in punctuation.
    std::string name = std::to_string(info.index);
    // Starts true so that an underscore parts the index from the first word. A stretch of other
    // characters, however long, adds just one.
    bool gap = true;
    for (const char* p = info.param.text; *p != '\0'; ++p) {
        // isalnum is undefined for negative values, which a plain char can hold.
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            if (gap) name += '_';
            name += *p;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, SplitsRunsByTags) {
    const Case& c = GetParam();
    EXPECT_EQ(RichText::parse(c.text, kWhite, c.tags), c.runs) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        Case{"plain", true, {{"plain", kWhite, 0}}},
        Case{"a <color=#FF0000>b</color> c", true, {{"a ", kWhite, 0}, {"b", kRed, 0}, {" c", kWhite, 0}}},
        Case{"<color=red><size=30>big</size> red</color>", true, {{"big", kRed, 30}, {" red", kRed, 0}}},
        Case{"<b>bold</b> x", true, {{"bold x", kWhite, 0}}},
        // Not tags: bad colour, unknown tag, stray closing tag, unclosed bracket.
        Case{"<color=#XYZ>a", true, {{"<color=#XYZ>a", kWhite, 0}}},
        Case{"<u>a</u>", true, {{"<u>a</u>", kWhite, 0}}},
        Case{"a</color>", true, {{"a</color>", kWhite, 0}}},
        Case{"1 < 2 <color=red>x", true, {{"1 < 2 ", kWhite, 0}, {"x", kRed, 0}}},
        // Other players' words keep every character.
        Case{"<color=red>hi</color>", false, {{"<color=red>hi</color>", kWhite, 0}}}),
    caseName);

}  // namespace
