/*
 * Reads numbers from text by the rules of the .NET invariant culture and checks both the value and
 * the success flag that come back. A refused text must return the caller's fallback with the flag
 * false. An integer out of range is refused, while a decimal out of range succeeds as infinity or
 * zero.
 */
#include "platform/text/NetParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::NetParse;

namespace {

TEST(NetParse, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The fallback 99 is not the value of an accepted row, so seeing it proves that the text was
    // refused. 2147483648 must fail rather than wrap round to the minimum.
    const Case cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"007", true, 7},
        {"2147483647", true, std::numeric_limits<int>::max()},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 99},
        {"-2147483649", false, 99},
        {"99999999999999999999999", false, 99},
        {"12a", false, 99},
        {"", false, 99},
        {"  ", false, 99},
        {"-", false, 99},
        {"1.5", false, 99},
        {"1,000", false, 99},
        {"--1", false, 99},
    };
    for (const Case& c : cases) {
        auto [value, ok] = NetParse::Int(c.text, 99);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // The magnitude of the minimum is one more than the maximum, so it cannot be read as a
    // positive 64-bit value and negated afterwards.
    EXPECT_EQ(NetParse::Int64("-9223372036854775808").value, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NetParse::Int64("9223372036854775807").value, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(NetParse::Int64("9223372036854775808").ok);
}

// Group drops commas, so "1,5" is 15. Decimal treats a comma as the point, so "1,5" is 1.5 and
// "1,000.5" is refused for having two points.
TEST(NetParse, Decimals) {
    using Comma = NetParse::Comma;
    struct Case {
        const char* text;
        Comma comma;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", Comma::Group, true, 1.5},
        {" -2.25e1 ", Comma::Group, true, -22.5},
        {".5", Comma::Group, true, 0.5},
        {"5.", Comma::Group, true, 5},
        {"+1E-2", Comma::Group, true, 0.01},
        {"1,000.5", Comma::Group, true, 1000.5},
        {"1,5", Comma::Group, true, 15},  // the invariant culture reads ',' as a group separator
        {"1,5", Comma::Decimal, true, 1.5},
        {"1.5", Comma::Decimal, true, 1.5},
        {"1,000.5", Comma::Decimal, false, -1},
        {",5", Comma::Group, false, -1},
        {"1.2.3", Comma::Group, false, -1},
        {"abc", Comma::Group, false, -1},
        {"1e", Comma::Group, false, -1},
        {"0x10", Comma::Group, false, -1},
        {"", Comma::Group, false, -1},
        {"1e400", Comma::Group, true, std::numeric_limits<double>::infinity()},
        {"-1e400", Comma::Group, true, -std::numeric_limits<double>::infinity()},
        {"1e-400", Comma::Group, true, 0},
        {"-Infinity", Comma::Group, true, -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        auto [value, ok] = NetParse::Double(c.text, -1, c.comma);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot be a table row.
    EXPECT_TRUE(std::isnan(NetParse::Double("NaN").value));
    EXPECT_EQ(NetParse::Float("0.1").value, 0.1f);  // read straight to single precision
    // Fits a double but exceeds the largest float, about 3.4028235e38.
    EXPECT_EQ(NetParse::Float("3.4e39").value, std::numeric_limits<float>::infinity());
    EXPECT_EQ(NetParse::Float("junk", 2.5f).value, 2.5f);
    EXPECT_FALSE(NetParse::Float("junk", 2.5f).ok);
}

}  // namespace
