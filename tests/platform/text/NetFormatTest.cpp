// Expected texts are what the .NET runtime (Core 3.0 and later, invariant culture) prints for
// the same value and format; many rows are the runtime's own published test vectors.
#include "platform/text/NetFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/text/NetNumberFormat.h"

using platform::NetFormat;
using platform::NetNumberFormat;

namespace {

// One row for both the standard format test and the custom pattern test. Symbols outside ASCII are
// written as UTF-8 byte escapes in the expected text, so the result does not depend on how the
// source file is encoded.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NetFormat, StandardFormatsOfDoublesRoundTheExactValueTiesToEven) {
    const DoubleCase cases[] = {
        {0.5, "F0", "0"},
        {1.5, "F0", "2"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {0.125, "F2", "0.12"},
        {0.005, "F2", "0.01"},  // 0.005 is slightly above its decimal
        {0.0046, "F2", "0.00"},
        {65747.125, "F2", "65747.12"},
        {1.25, "F1", "1.2"},
        {1.35, "F1", "1.4"},
        {0.05, "F1", "0.1"},
        {0.15, "F1", "0.1"},  // 0.1499999...
        {0.25, "F1", "0.2"},
        {0.35, "F1", "0.3"},  // 0.3499999...
        {999999.0, "F0", "999999"},
        {M_E, "F", "2.72"},
        {1844674407370955.25, "F2", "1844674407370955.25"},
        {545.1, "F20", "545.10000000000002273737"},
        {1e21, "F0", "1000000000000000000000"},
        {-1.5, "F1", "-1.5"},
        {-0.04, "F1", "-0.0"},
        {65747.125, "N", "65,747.12"},
        {1844674407370955.25, "N0", "1,844,674,407,370,955"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {999.5, "N0", "1,000"},
        {0.5, "n0", "0"},
        {0.125, "E", "1.250000E-001"},
        {65747.125, "E", "6.574712E+004"},
        {555.0, "E0", "6E+002"},
        {545.0, "E0", "5E+002"},
        {0.0, "E2", "0.00E+000"},
        {-1234.5, "e2", "-1.23e+003"},
        {12250.0, "E2", "1.22E+004"},
        {0.84551240822557006, "G", "0.8455124082255701"},
        {1844674407370955.25, "G", "1844674407370955.2"},
        {1e15, "G", "1E+15"},
        {1e14, "", "100000000000000"},
        {-60.0, "G", "-60"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {std::numeric_limits<double>::denorm_min(), "G", "5E-324"},
        {std::numeric_limits<double>::max(), "G", "1.7976931348623157E+308"},
        {-0.0, "G", "-0"},
        {545.0, "G2", "5.4E+02"},
        {555.0, "G2", "5.6E+02"},
        {0.125, "G2", "0.12"},
        {65747.125, "G4", "6.575E+04"},
        {1e-10, "g", "1e-10"},
        {M_PI, "R", "3.141592653589793"},
        {0.125, "P", "12.50 %"},
        {0.5, "P0", "50 %"},
        {-0.1234, "P1", "-12.3 %"},
        {1234.5, "C",
         "\xC2\xA4"
         "1,234.50"},
        {-1.0, "C0",
         "(\xC2\xA4"
         "1)"},
        {std::nan(""), "F2", "NaN"},
        {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    // EXPECT lets the remaining rows run after a failure. The stream prints the value to six
    // significant digits by default, so the format beside it helps to tell close rows apart.
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NetFormat::ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
}

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// Without a precision the text is the shortest one that reads back as the same float. An explicit
// precision shows the exact stored value instead, so 545.1f with F20 starts 545.0999. Custom
// patterns round halves up, so 12.25f with "0.#" gives 12.3, where an F1 tie would go to the even
// digit.
TEST(NetFormat, FloatsPrintTheirShortestRoundTripDigits) {
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.90000004f, "", "0.90000004"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "", "1E-45"},
        {2.71828182846f, "", "2.7182817"},
        {0.845512390f, "G", "0.8455124"},
        {429496.72f, "", "429496.72"},
        {12345678.0f, "", "12345678"},
        {10000000.0f, "", "1E+07"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "16777216"},
        {545.1f, "F20", "545.09997558593750000000"},
        {0.005f, "F2", "0.00"},  // the float is just below 0.005
        {429496.72f, "N0", "429,497"},
        {65747.125f, "P", "6,574,712.50 %"},
        {std::numeric_limits<float>::max(), "G20", "3.4028234663852885981E+38"},
        {12.25f, "0.#", "12.3"},
        {46.5f, "##.#", "46.5"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(NetFormat::ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
}

// The value is held in 64 bits to fit both widths, and the flag picks the overload. Width changes
// the text of negative hex: -1 is eight digits as a 32-bit integer and sixteen as a 64-bit one.
struct IntCase {
    std::int64_t value;
    bool wide;  // formatted as a 64-bit integer
    const char* format;
    const char* expected;
};

// Hex shows the two's complement bits, while D pads with zeros after the sign, so -42 with D5 is
// -00042. A G precision smaller than the digit count forces an exponent: 12345 with G2 becomes
// 1.2E+04. The same 12250 with E2 that a double rounds to 1.22E+004 gives 1.23E+004 here.
TEST(NetFormat, IntegerFormats) {
    const IntCase cases[] = {
        {0, false, "", "0"},
        {-42, false, "", "-42"},
        {std::numeric_limits<int>::min(), false, "", "-2147483648"},
        {std::numeric_limits<int>::min(), false, "X", "80000000"},
        {-1, false, "x", "ffffffff"},
        {-1, true, "X", "FFFFFFFFFFFFFFFF"},
        {255, false, "X4", "00FF"},
        {42, false, "D5", "00042"},
        {-42, false, "D5", "-00042"},
        {7, false, "D", "7"},
        {1234567, false, "N0", "1,234,567"},
        {1234567, false, "N", "1,234,567.00"},
        {5, false, "F1", "5.0"},
        {1000, false, "G", "1000"},
        {12345, false, "G2", "1.2E+04"},
        {12355, false, "G3", "1.24E+04"},
        {12250, false, "E2", "1.23E+004"},  // integers round their digits half up
        {1, false, "P", "100.00 %"},
        {std::numeric_limits<std::int64_t>::max(), true, "N0", "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), true, "", "-9223372036854775808"},
    };
    for (const IntCase& c : cases) {
        // The cast selects the 32-bit overload; without it the narrow row for -1 with "x" would
        // print sixteen digits. Rows with the flag false must hold values that fit an int.
        std::string text = c.wide ? NetFormat::ToString(c.value, c.format)
                                  : NetFormat::ToString(static_cast<int>(c.value), c.format);
        EXPECT_EQ(text, c.expected) << c.value << " \"" << c.format << "\"";
    }
    // Needs an unsigned path of its own: the same bits read as a signed 64-bit integer would print
    // -1.
    EXPECT_EQ(NetFormat::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

// A value is cut to 15 significant digits, scaled, then rounded at the last place of the pattern.
// For "#,," the two commas divide by 1000 twice, so 1234567890 becomes 1234.56789 and prints 1235.
// An unquoted percent sign multiplies by 100, but a quoted one is plain text, so 0.5 with "0'%'"
// rounds to 1%. The zero section is chosen after rounding: -0.001 under "0.0;(0.0);zero" gives
// zero, not (0.0). An empty negative section falls back to the first one with a minus sign.
TEST(NetFormat, CustomPatterns) {
    const DoubleCase cases[] = {
        {1234567.0, "#,###", "1,234,567"},
        {0.0, "#,###", ""},
        {999.0, "#,###", "999"},
        {1234.5, "#,###", "1,235"},  // custom patterns round the 15 digits half up
        {0.125, "#,###.00", ".13"},
        {65747.125, "#,###.00", "65,747.13"},
        {0.125, "##.#", ".1"},
        {0.5, "##.#", ".5"},
        {1.0, "##.#", "1"},
        {1844674407370955.25, "##.#", "1844674407370960"},
        {std::numeric_limits<double>::denorm_min(), "##.#", ""},
        {1.0, "0.#", "1"},
        {1.25, "0.#", "1.3"},
        {1.05, "0.#", "1.1"},
        {0.05, "0.#", "0.1"},
        {-1.25, "0.#", "-1.3"},
        {7.5, "00", "08"},
        {123.0, "00", "123"},
        {0.0, "#,##0", "0"},
        {1234567.0, "#,##0", "1,234,567"},
        {-1234.0, "#,##0", "-1,234"},
        {12.0, "0,000", "0,012"},
        {1.0, "0.0", "1.0"},
        {0.05, "0.0", "0.1"},
        {0.04, "0.0", "0.0"},
        {-0.04, "0.0", "-0.0"},
        {12.345, "#0.##", "12.35"},
        {3.0, "#0.##", "3"},
        {0.5, "#0.##", "0.5"},
        {99.95, "#0.#", "100"},
        {1.5, "0.#0", "1.50"},
        {0.256, "0%", "26%"},
        {0.256, "0.0%", "25.6%"},
        {0.5, "0'%'", "1%"},
        {1234567.0, "#,##0,", "1,235"},
        {1234567890.0, "#,,", "1235"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {5.0, "0;(0);zero", "5"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {-5.0, "0;", "-5"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {5.0, "0 kg", "5 kg"},
        {5.0, "\"x\"0", "x5"},
        {3.0, "0\xEC\x9D\xBC", "3\xEC\x9D\xBC"},
        {12345.0, "0.0E+0", "1.2E+4"},
        {0.00012, "0.00e-00", "1.20e-04"},
        {0.0, "0.0E+0", "0.0E+0"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NetFormat::ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    // Once a 0 has appeared before the point, a later # there is filled as well, so 5 with "0#"
    // gives 05. In "0,.0" the comma stands directly before the point and divides by 1000, which
    // turns 1500 into 1.5. Doubles differ on the sign: -0.04 with "0.0" keeps it.
    const IntCase ints[] = {
        {5, false, "0#", "05"},       {59, false, "0#", "59"},         {100, false, "0#", "100"},
        {0, false, "0#", "00"},       {-4, false, "0,", "0"},  // an integer that scales to zero has no sign
        {1500, false, "0,.0", "1.5"}, {1500, false, "0.0,", "1500.0"},  // a comma after the point neither
                                                                        // groups nor scales
    };
    // The wide flag is not read here; these rows go through the 32-bit overload.
    for (const IntCase& c : ints) {
        EXPECT_EQ(NetFormat::ToString(static_cast<int>(c.value), c.format), c.expected) << c.format;
    }
}

// Two kinds of refusal are covered. An unusable standard format falls back to the default text,
// while a broken custom pattern still applies what could be read, so 5 with "0'abc" gives 5abc.
// Both must return false and still leave usable text.
TEST(NetFormat, UnacceptedNumericFormatsGiveTheDefaultTextAndReportIt) {
    // FormatArg lets one table mix doubles, floats and ints, and keeps the kind so that the loop
    // can call the matching formatter.
    struct Case {
        platform::FormatArg value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, "F100", "1.5"},  // precision above 99
        {1.5, "F1234567890", "1.5"},
        {1.5, "D", "1.5"},  // integer-only formats
        {1.5, "X2", "1.5"},
        {1.5f, "Q", "1.5"},  // no such standard format
        {5, "Q2", "5"},
        {5, "R", "5"},
        {5, "0'abc", "5abc"},  // unterminated quote: the rest is literal
        {5, "0\\", "5"},       // escape with nothing after it
    };
    for (const Case& c : cases) {
        std::string out;
        // Starts true so that the check below can only pass when a formatter has really returned
        // false.
        bool accepted = true;
        // The rows left to the default branch are ints. They are read back as 64 bits, so the
        // width of 32 has to be passed beside the value.
        switch (c.value.kind()) {
            case platform::FormatArg::Kind::Double:
                accepted = NetNumberFormat::formatDouble(c.value.asDouble(), c.format, out);
                break;
            case platform::FormatArg::Kind::Float:
                accepted = NetNumberFormat::formatFloat(c.value.asFloat(), c.format, out);
                break;
            default:
                accepted = NetNumberFormat::formatInt(c.value.asInt64(), 32, c.format, out);
                break;
        }
        EXPECT_FALSE(accepted) << c.format;
        EXPECT_EQ(out, c.expected) << c.format;
        // The public call gives the same text but drops the flag, so its callers cannot tell that
        // a format was refused.
        EXPECT_EQ(NetFormat::ToString(c.value, c.format), c.expected) << c.format;
    }
}

// An item is an index, then an optional width and an optional format. A positive width pads on the
// left and a negative one on the right, and spaces around the comma are accepted. Each argument
// keeps the rounding of its format kind: 1.25 with F1 gives 1.2 by ties to even, while 12.25f with
// "0.#" gives 12.3.
TEST(NetFormat, CompositeItems) {
    EXPECT_EQ(NetFormat::Format("{0}", 5), "5");
    EXPECT_EQ(NetFormat::Format("{0}{1}", 1, "d"), "1d");
    EXPECT_EQ(NetFormat::Format("{1:F1}", 0, 1.25), "1.2");
    EXPECT_EQ(NetFormat::Format("{0:F1}M", 1.25), "1.2M");
    EXPECT_EQ(NetFormat::Format("{0,5}", 42), "   42");
    EXPECT_EQ(NetFormat::Format("{0,-5}|", 42), "42   |");
    EXPECT_EQ(NetFormat::Format("{0 , 4 :0.0}", 2.0), " 2.0");
    EXPECT_EQ(NetFormat::Format("{0,3}", "\xEC\x9D\xBC"), "  \xEC\x9D\xBC");  // width counts characters
    EXPECT_EQ(NetFormat::Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(NetFormat::Format("{0:0}}}", 7), "7}");  // "}}" inside an item's format is a literal brace
    EXPECT_EQ(NetFormat::Format("{0} x{1}", "Gold", 3), "Gold x3");
    EXPECT_EQ(NetFormat::Format("{0}{0}", 3), "33");
    EXPECT_EQ(NetFormat::Format("{0:#,###}", "1.2M"), "1.2M");  // texts take no format
    EXPECT_EQ(NetFormat::Format("{0:0#}", 7), "07");
    EXPECT_EQ(NetFormat::Format("{0:0.#}%", 12.25f), "12.3%");
    EXPECT_EQ(NetFormat::Format("{0}", true), "True");
    EXPECT_EQ(NetFormat::Format("{0}", std::string("text")), "text");
    EXPECT_EQ(NetFormat::Format("no items"), "no items");
    EXPECT_EQ(NetFormat::Format(""), "");
}

// .NET throws on such texts; here a bad item is copied through and the rest is still filled in, so
// "{0} {5}" with the argument 1 gives "1 {5}". Text without a usable item comes back unchanged.
TEST(NetFormat, MalformedCompositeTextsKeepTheBadItemAsWritten) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}", "{0}"},  // no arguments at all
        {"{1}", "{1}"},
        {"{0} {5}", "1 {5}"},
        {"a{", "a{"},
        {"{0", "{0"},
        {"{x}", "{x}"},
        {"{ 0}", "{ 0}"},
        {"}", "}"},
        {"a}b", "a}b"},
        {"{0:F1", "{0:F1"},
        {"{0,}", "{0,}"},
        {"{0,-}", "{0,-}"},
        {"{0:{}", "{0:{}"},
        {"{99999999}", "{99999999}"},
        {"{0,99999999}", "{0,99999999}"},
        {"{-1}", "{-1}"},
    };
    for (const Case& c : cases) {
        // The "{0}" row is called without arguments, so even index 0 is out of range; the other
        // rows get the single argument 1. The format is wrapped in a std::string because comparing
        // two char pointers would compare addresses.
        std::string out =
            std::string(c.format) == "{0}" ? NetFormat::Format(c.format) : NetFormat::Format(c.format, 1);
        EXPECT_EQ(out, c.expected) << c.format;
    }
}

// Format texts from data can be anything: random texts built from the special characters must
// come back as some text, never read outside their bounds (the sanitizer build checks that).
TEST(NetFormat, ArbitraryFormatTextsAreSafe) {
    // The braces appear twice so that they are picked more often. Bytes are drawn one at a time,
    // so the multi-byte characters at the end also arrive split and out of order. The digits are
    // 0, 1 and 9: the first two can name an argument, while 9 is past the five that are given.
    const std::string alphabet = "{}{}0#.,;:%Ee+-'\"\\ 9xFfNnGgDXPR1\xE2\x80\xB0\xEC\x9D\xBC";
    // The fixed seed repeats the same texts on each run with one standard library; another library
    // may draw differently from the distributions.
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string format;
        for (int n = length(random); n > 0; --n) format.push_back(alphabet[pick(random)]);
        std::string composite = NetFormat::Format(format, -1234567, 2.5, -0.125f, "s", std::int64_t{1} << 40);
        // The bound grows with the format because refused items are copied into the output. Only
        // the size is checked, as there is no expected text for random input.
        EXPECT_LE(composite.size(), 1024u + format.size()) << format;
        // Chosen for sign, size and zero handling. A long but valid result is 1e300 with N99: 301
        // digits, 100 commas, a point and 99 decimals make 501 characters, still under the limit.
        for (const platform::FormatArg& value : {platform::FormatArg(-7), platform::FormatArg(1e300),
                                                 platform::FormatArg(-0.0f), platform::FormatArg(0.0)}) {
            EXPECT_LE(NetFormat::ToString(value, format).size(), 1024u) << format;
        }
    }
}

}  // namespace
