/*
 * Pins the exact results of the Util helpers: number and duration texts, sums, weighted picks,
 * shuffles, rating colours, stat ranges, URL and mail escaping, and the game clock. Most tests
 * walk a table of inputs and expected outputs, so a new case is usually one more row. Util takes
 * its language rule, random draws and rewards clock from process-wide sources, and the tests that
 * replace one use the UtilSources fixture, which restores the defaults. Where a known clock or
 * seed matters, a headless engine supplies it.
 */
#include "core/util/Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SystemWallClock.h"

namespace {

using namespace std::chrono;

// Sources set by a test capture its locals; put the defaults back before those go.
class UtilSources : public ::testing::Test {
protected:
    // gtest runs this even when an ASSERT ends the body early, so no source stays set for the next
    // test in the process.
    void TearDown() override {
        Util::SetTimedRewardsClock(nullptr);
        Util::SetKoreanUnitsSource(nullptr);
        Util::SetRangeDraw(nullptr);
        Util::SetShuffleDraw(nullptr);
    }
};

TEST(Util, ShortNumberTexts) {
    struct Case {
        double num;
        const char* kmbt;
    };
    // The tie is decided on tenths: 1050000 is 10.5 tenths of a million and goes to the even 10,
    // while 1350000 is 13.5 and goes to 14. Printing the double 1.05 with one decimal would give
    // 1.1 instead, because it is stored slightly above 1.05. Exactly 1000000000 is not above the
    // billion threshold, so it stays in millions.
    const Case cases[] = {
        {0, "0"},
        {999999, "999999"},
        {1000000, "1000000"},  // the thresholds are strictly greater
        {1250000, "1.2M"},     // 1.25 rounds half to even
        {1350000, "1.4M"},
        {1050000, "1.0M"},
        {1500000, "1.5M"},
        {999999.5, "1000000"},
        {1000000000, "1000.0M"},
        {1250000000, "1.2B"},
        {2500000000, "2.5B"},
        {-5, "-5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetNumberByKMBT(c.num), c.kmbt) << c.num;
        EXPECT_EQ(Util::GetThousandCommaText(c.num), c.kmbt)
            << c.num;  // the pattern leaves the text as it is
    }
    EXPECT_EQ(Util::GetThousandCommaText(0.4), "0");
}

TEST(Util, DurationTexts) {
    struct Case {
        int second;
        const char* latin;
        const char* korean;
        const char* clock;
        const char* paddedClock;
    };
    // The lettered texts skip units that are zero, apart from 0 itself, and a negative count gives
    // an empty text. The padded clock widens fields to at least two digits, so 100 days keeps
    // three, and shows MAX at zero or below. The whole-day rows have three fields, so 86400 reads
    // 1:0:0 just as 3600 does, while 90061 shows four. The Korean literals are split after each
    // unit because a hex escape swallows any hex digit that follows, and the next count would
    // become part of it.
    const Case cases[] = {
        {0, "0s", "0\xEC\xB4\x88", "0:0", "MAX"},
        {-1, "", "", "0:0", "MAX"},
        {59, "59s", "59\xEC\xB4\x88", "0:59", "00:59"},
        {60, "1m", "1\xEB\xB6\x84", "1:0", "01:00"},
        {3600, "1h", "1\xEC\x8B\x9C\xEA\xB0\x84", "1:0:0", "01:00:00"},
        {3661, "1h1m1s",
         "1\xEC\x8B\x9C\xEA\xB0\x84"
         "1\xEB\xB6\x84"
         "1\xEC\xB4\x88",
         "1:1:1", "01:01:01"},
        {86400, "1d", "1\xEC\x9D\xBC", "1:0:0", "01:00:00"},
        {90061, "1d1h1m1s",
         "1\xEC\x9D\xBC"
         "1\xEC\x8B\x9C\xEA\xB0\x84"
         "1\xEB\xB6\x84"
         "1\xEC\xB4\x88",
         "1:1:1:1", "01:01:01:01"},
        {8640000, "100d", "100\xEC\x9D\xBC", "100:0:0", "100:00:00"},
        {std::numeric_limits<int>::min(), "", "", "0:0", "MAX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetReplaceTime(c.second, false), c.latin) << c.second;
        EXPECT_EQ(Util::GetReplaceTime(c.second, true), c.korean) << c.second;
        EXPECT_EQ(Util::GetReplaceTime2(c.second), c.clock) << c.second;
        EXPECT_EQ(Util::GetReplaceTime3(c.second), c.paddedClock) << c.second;
    }
}

TEST_F(UtilSources, DurationUnitsFollowTheLanguageRule) {
    EXPECT_EQ(Util::GetReplaceTime(61), "1m1s");  // Latin until the text loader says otherwise
    // The one-argument form asks this source for the units. The rule answers yes for a LIVE build
    // on a Korean system, although the language code is ENG.
    Util::SetKoreanUnitsSource([] { return Util::UseKoreanUnits("LIVE", "ENG", true); });
    EXPECT_EQ(Util::GetReplaceTime(61),
              "1\xEB\xB6\x84"
              "1\xEC\xB4\x88");
    struct Case {
        const char* buildType;
        const char* langCode;
        bool systemKorean;
        bool korean;
    };
    // A TEST build goes by the language code and a LIVE build by the system language, so the other
    // input is set to disagree in each row but the first and the last pair of equals.
    const Case cases[] = {
        {"TEST", "KOR", false, true},
        {"TEST", "ENG", true, false},
        {"LIVE", "KOR", false, false},
        {"LIVE", "ENG", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::UseKoreanUnits(c.buildType, c.langCode, c.systemKorean), c.korean)
            << c.buildType << " " << c.langCode;
    }
}

TEST(Util, SumOfRange) {
    struct Case {
        int n, m, sum;
    };
    // Both ends count: 5 to 10 is 55 - 10 = 45. A reversed range is empty and sums to 0, and 1 to
    // 100000 makes 5000050000, which is past the largest int.
    const Case cases[] = {
        {1, 10, 55},
        {5, 10, 45},
        {1, 1, 1},
        {3, 2, 0},
        {1, 100000, std::numeric_limits<int>::max()},  // saturates where the game's cast is unspecified
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetSumNfromM(c.n, c.m), c.sum) << c.n << ".." << c.m;
}

TEST_F(UtilSources, WeightedPickOnTheIntervalEdges) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int index;
    };
    // Weights stack up into intervals open at both ends, and a draw inside none of them falls back
    // to index 0. With three weights of 0.25, a draw of 0.6 lies between 0.5 and 0.75 and gives 2,
    // while 0.5 gives 0. Weights of 0.25 and 0.5 are exact in binary, so their sums meet the edge
    // draws exactly; weights such as 0.1 would blur these rows.
    const Case cases[] = {
        {{0.5f, 0.5f}, 0.3f, 0},           {{0.5f, 0.5f}, 0.5f, 0},  // a boundary belongs to no interval
        {{0.5f, 0.5f}, 0.7f, 1},           {{0.5f, 0.5f}, 0.0f, 0},
        {{0.5f, 0.5f}, 1.0f, 0},           {{0.25f, 0.25f, 0.25f}, 0.1f, 0},
        {{0.25f, 0.25f, 0.25f}, 0.25f, 0}, {{0.25f, 0.25f, 0.25f}, 0.3f, 1},
        {{0.25f, 0.25f, 0.25f}, 0.5f, 0},  {{0.25f, 0.25f, 0.25f}, 0.6f, 2},
        {{0.25f, 0.25f, 0.25f}, 0.75f, 0}, {{0.25f, 0.25f, 0.25f}, 0.8f, 0},  // beyond the sum
        {{0.0f, 1.0f}, 0.0f, 0},           {{}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetRandomRange(c.weights, c.draw), c.index) << c.draw;
    }
    // The source holds this by reference, so assigning it sets what the following pick draws.
    float next = 0.7f;
    Util::SetRangeDraw([&] { return next; });
    EXPECT_EQ(Util::GetRandomRange({0.5f, 0.5f}), 1);
    next = 0.5f;
    EXPECT_EQ(Util::GetRandomRange({0.5f, 0.5f}), 0);
}

TEST_F(UtilSources, ShuffleDrawsFromTheLastIndexDown) {
    std::vector<std::pair<int, int>> asked;
    // Answering the lowest index swaps each last place with the first: 1234 becomes 4231, then
    // 3241, then 2341.
    Util::SetShuffleDraw([&](int min, int max) {
        asked.emplace_back(min, max);
        return min;
    });
    std::vector<int> numbers{1, 2, 3, 4};
    Util::ShuffleList(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 1}));
    // The upper bound is exclusive and shrinks by one each step. The closing draw has only one
    // possible answer but is still made, so it counts towards how far a generator advances.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}, {0, 1}}));

    // Drawing max - 1 picks the item's own place, so each swap changes nothing.
    Util::SetShuffleDraw([](int, int max) { return max - 1; });
    std::vector<std::string> names{"a", "b", "c"};
    Util::ShuffleList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

    asked.clear();
    Util::SetShuffleDraw([&](int min, int max) {
        asked.emplace_back(min, max);
        return min;
    });
    // A list of one makes no draw at all, unlike the last step of a longer list.
    std::vector<int> one{7};
    Util::ShuffleList(one);
    EXPECT_TRUE(asked.empty());

    Util::SetShuffleDraw([](int, int max) { return max + 5; });  // a broken source stays inside the list
    std::vector<int> three{1, 2, 3};
    Util::ShuffleList(three);
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
}

// No source is set and no engine is built here, so the order is unknown; sorting first checks that
// no item is lost or doubled. The picks are held only to the last index, as their draws are just
// as unknown.
TEST(Util, ShuffleWithoutAConnectedGeneratorKeepsTheItems) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
    Util::ShuffleList(numbers);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 100; ++i) EXPECT_LE(Util::GetRandomRange({0.25f, 0.25f, 0.25f}), 2);
}

TEST(Util, RatingTextColours) {
    using C = Util::RatingColor;
    auto rgb = [](int r, int g, int b) { return C{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    const C white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        int rating;
        bool color;
        int tier;
        C expected;
    };
    // At tier 4 with the flag off, ratings 1 to 4 take their own colours. A lower tier takes the
    // colour of the rating below: rating 3 at tier 3 shows the blue of rating 2. Rating 1 has none
    // below it and turns grey, or white with the flag on. The rows for ratings 0 and 5 come out
    // white.
    const Case cases[] = {
        {1, false, 4, rgb(21, 161, 25)},
        {1, true, 4, white},
        {1, false, 2, grey},
        {1, true, 2, white},
        {2, false, 4, rgb(26, 138, 255)},
        {2, true, 1, rgb(21, 161, 25)},
        {3, false, 4, rgb(255, 206, 0)},
        {3, false, 3, rgb(26, 138, 255)},
        {4, false, 4, rgb(128, 65, 217)},
        {4, false, 0, rgb(255, 206, 0)},
        {5, false, 4, white},
        {0, true, 1, white},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetRatingTextColor(c.rating, c.color, c.tier), c.expected)
            << c.rating << " " << c.color << " " << c.tier;
    }
}

TEST(Util, StatRangeByRating) {
    // The helper accepts any row type with these four accessors, so a small local one is enough.
    // Comparing addresses proves that it hands back a pointer to the row's own vector and not to a
    // copy, which means the row must outlive the result.
    struct EquipmentRow {
        std::vector<float> normal{1, 2}, magic{3, 4}, rare{5, 6}, unique{7, 8};
        const std::vector<float>& StatRangeNormal() const { return normal; }
        const std::vector<float>& StatRangeMagic() const { return magic; }
        const std::vector<float>& StatRangeRare() const { return rare; }
        const std::vector<float>& StatRangeUnique() const { return unique; }
    } row;
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 1), &row.normal);
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 2), &row.magic);
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 3), &row.rare);
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 4), &row.unique);
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 5), nullptr);
    EXPECT_EQ(Util::GetItemEqStatRange(&row, 0), nullptr);
    // The cast gives the template a row type to deduce, which a bare nullptr would not.
    EXPECT_EQ(Util::GetItemEqStatRange(static_cast<const EquipmentRow*>(nullptr), 1), nullptr);
}

TEST(Util, EscapeURL) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works byte by byte, so one Korean letter, the UTF-8 bytes EC 9D BC, makes three
    // escapes. Such bytes can be negative as a plain char and must be read as unsigned to give two
    // hex digits.
    const Case cases[] = {
        {"", ""},
        {"Az09*-._", "Az09*-._"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},  // a written plus stays a plus
        {"1&2=3?#", "1%262%3D3%3F%23"},
        {"~/:@", "%7E%2F%3A%40"},
        {"\n\t", "%0A%09"},
        {"\xEC\x9D\xBC", "%EC%9D%BC"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::EscapeURL(c.text), c.escaped) << c.text;
}

TEST(Util, SupportMailEscapesEveryPart) {
    Util::SupportMail mail;
    mail.address = "support@example.com";
    mail.subjectText = "Inquiry";
    mail.introText = "Tell us";
    mail.deviceModel = "PC";
    mail.operatingSystem = "Linux 6";
    mail.gameVersion = "1.8.0";
    mail.userId = "u1";
    mail.advertisingId = "ad";
    mail.nickname = "me&cc=x@y.z";  // a nickname cannot add mail fields
    EXPECT_EQ(
        Util::BuildSupportMailUrl(mail),
        "mailto:support@example.com?subject=Inquiry&body=Tell%20us.%0A%0A%0A%0A________%0A%0A"
        "Device%20Model%20%3A%20PC%0A%0ADevice%20OS%20%3A%20Linux%206%0A%0AGame%20Version%20%3A%201.8.0"
        "%0A%0ATqUID%20%3A%20u1%0A%0AAdsID%20%3A%20ad%0A%0ANickname%20%3A%20me%26cc%3Dx%40y.z%0A%0A________");
    // The review mail swaps the given subject for a fixed one. Cutting at the first &body= is
    // reliable because an ampersand inside a field is escaped to %26.
    mail.reviewType = true;
    std::string review = Util::BuildSupportMailUrl(mail);
    EXPECT_EQ(review.substr(0, review.find("&body=")),
              "mailto:support@example.com?subject=Review%20by%20RATE%20US");
    mail.address = "help?cc=spy@example.com";  // the address is escaped around its '@' too
    review = Util::BuildSupportMailUrl(mail);
    EXPECT_EQ(review.substr(0, review.find("&body=")),
              "mailto:help%3Fcc%3Dspy@example.com?subject=Review%20by%20RATE%20US");
}

// Takes the fields as they stand and applies no time zone, so a test names the very wall time it
// expects back.
Util::ClockReading at(int y, unsigned mo, unsigned d, int h, int mi, int s, int micro = 0) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + microseconds{micro};
}

TEST_F(UtilSources, GameClock) {
    platform::HeadlessEngine engine;
    const auto setLocal = [&](Util::ClockReading reading) {
        engine.clock().set(duration<double>(reading.time_since_epoch()).count());
    };
    setLocal(at(2000, 1, 1, 13, 59, 59));
    EXPECT_EQ(Util::GetUnixTime(), 946735199);
    EXPECT_EQ(Util::GetTimeHour(), 13);
    struct Case {
        int second;
        int micro;
        int unix;
    };
    // Halves go to the even second: 1.5 and 2.5 both give 2, and one microsecond more than 2.5
    // gives 3.
    const Case halves[] = {{0, 500000, 0}, {1, 500000, 2}, {2, 500000, 2}, {2, 500001, 3}, {3, 499999, 3}};
    for (const Case& c : halves) {
        setLocal(at(1970, 1, 1, 0, 0, c.second, c.micro));
        EXPECT_EQ(Util::GetUnixTime(), c.unix) << c.second << "." << c.micro;
    }

    std::optional<Util::ClockReading> rewards = at(2026, 12, 27, 23, 0, 0);
    Util::SetTimedRewardsClock([&] { return rewards; });
    EXPECT_EQ(Util::GetTimeHour(), 23);
    EXPECT_EQ(Util::GetUnixTime(), 1798412400);
    rewards.reset();  // the clock object is gone: back to the engine's clock
    // The engine's clock still stands at the last row of halves, 3.499999 s, which rounds to 3.
    EXPECT_EQ(Util::GetUnixTime(), 3);
}

TEST(Util, WithoutAnEngineTheClockIsTheSystemTimeShiftedByTheZone) {
    // Time zones reach at most 14 hours from UTC, so 15 leaves room for the moment between the two
    // reads.
    auto shift = Util::ReadDeviceLocalClock() - time_point_cast<microseconds>(system_clock::now());
    EXPECT_LE(abs(duration_cast<hours>(shift).count()), 15);
    // Rounding to a whole second can move the result by half a second, and the two clocks are read
    // one after the other, hence the tolerance.
    EXPECT_LE(std::abs(Util::GetUnixTime() - platform::SystemWallClock().unixSeconds()), 1.0);
}

// Everything a shuffle moves in one seeded start: the shuffled lists, and the engine's own stream
// that the weighted picks and the battle draw from.
struct ShuffledStart {
    std::vector<int> first, second;
    std::vector<int> picks;
    std::vector<float> engineDraws;
    // Compares each member, the floats exactly, so a replay has to match bit for bit.
    bool operator==(const ShuffledStart&) const = default;
};

ShuffledStart seededStart(std::uint64_t seed) {
    // Building the engine from the seed starts the streams afresh, so nothing carries over from an
    // earlier call.
    platform::HeadlessEngine engine{.seed = seed};
    ShuffledStart run;
    for (int i = 0; i < 20; ++i) run.first.push_back(i);
    // Copied before the first shuffle, so both lists start in the same order and differ afterwards
    // only by their draws.
    run.second = run.first;
    Util::ShuffleList(run.first);
    for (int i = 0; i < 5; ++i) run.picks.push_back(Util::GetRandomRange({0.2f, 0.3f, 0.5f}));
    // Placed between the picks and the raw draws on purpose: a shuffle that took from the engine's
    // stream would shift engineDraws.
    Util::ShuffleList(run.second);
    for (int i = 0; i < 5; ++i) run.engineDraws.push_back(platform::Random::value());
    return run;
}

TEST(Util, ASeededStartShufflesAlikeEveryTimeAndLeavesTheEngineStreamAlone) {
    const ShuffledStart once = seededStart(7);
    EXPECT_EQ(seededStart(7), once);
    EXPECT_NE(once.first, once.second) << "the second shuffle goes on with the stream";
    EXPECT_NE(seededStart(8).first, once.first);

    // Each pick costs one engine draw, so after five discarded values the next five must equal
    // engineDraws. Changing the number of picks in seededStart needs the same change in the
    // discarding loop.
    platform::HeadlessEngine plain{.seed = 7};
    std::vector<float> unshuffled;
    for (int i = 0; i < 5; ++i) platform::Random::value();  // the picks' draws
    for (int i = 0; i < 5; ++i) unshuffled.push_back(platform::Random::value());
    EXPECT_EQ(once.engineDraws, unshuffled) << "the shuffles draw from their own generator";
}

}  // namespace
