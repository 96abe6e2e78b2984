/*
 * Checks how JSON is written, parsed and read from replies. The Json tests compare the exact text
 * from writeJson and expect an empty optional from parseJson for bad input. The JsonView tests
 * parse a literal, wrap it in a view and ask for values as text, integer, number or boolean, where
 * a missing or unfit value gives nullopt.
 */
#include "platform/net/Json.h"

#include <gtest/gtest.h>

#include "platform/net/JsonView.h"

using platform::Json;
using platform::JsonView;

TEST(Json, WritesCompactTextInMemberOrderWithEscapes) {
    Json command;
    command["cmd"] = "rank_get_top_wave";
    command["id"] = "0";
    command["is_admin"] = "plink";
    command["params"]["tq_uid"] = "a\"b\\c\n";
    command["params"]["cur_wave"] = 12;
    command["params"]["nickname"] = "용사";
    EXPECT_EQ(platform::writeJson(command),
              "{\"cmd\":\"rank_get_top_wave\",\"id\":\"0\",\"is_admin\":\"plink\","
              "\"params\":{\"tq_uid\":\"a\\\"b\\\\c\\n\",\"cur_wave\":12,\"nickname\":\"용사\"}}");
}

TEST(Json, WritingTextThatIsNotUtf8ReplacesTheBadBytes) {
    // The byte 0xFF cannot occur in UTF-8, so it must come out as U+FFFD, whose UTF-8 bytes are EF
    // BF BD.
    Json value = std::string("ok\xff");
    EXPECT_EQ(platform::writeJson(value), "\"ok\xEF\xBF\xBD\"");
}

TEST(Json, ParsingNeverThrows) {
    EXPECT_FALSE(platform::parseJson("").has_value());
    EXPECT_FALSE(platform::parseJson("[{\"id\":0,").has_value());
    EXPECT_FALSE(platform::parseJson("<html>502</html>").has_value());
    // "b" stands before "a" so that sorting the members by name would fail the round trip.
    auto parsed = platform::parseJson(R"([{"b":1,"a":2}])");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(platform::writeJson(*parsed), R"([{"b":1,"a":2}])");
}

TEST(JsonView, ReadsRepliesTolerantly) {
    auto reply = platform::parseJson(R"([{"success":"true","id":"0","result":{"version":181,"seq":"7",
        "pay_cnt":" 3 ","ratio":"2.5","flag":1,"no":false,"list":[1,"x"],"nothing":null,"huge":"inf"}},{"id":0}])");
    ASSERT_TRUE(reply.has_value());
    JsonView body(*reply);
    ASSERT_TRUE(body.isArray());
    EXPECT_EQ(body.size(), 2u);
    JsonView result = body[0]["result"];
    EXPECT_EQ(result["version"].text(), "181");
    EXPECT_EQ(result["seq"].text(), "7");
    EXPECT_EQ(result["seq"].integer(), 7);
    EXPECT_EQ(result["pay_cnt"].integer(), 3);
    EXPECT_EQ(result["ratio"].number(), 2.5);
    // Text must be whole to count as an integer: "2.5" is a number, but it is not cut to 2.
    EXPECT_EQ(result["ratio"].integer(), std::nullopt);
    EXPECT_EQ(result["huge"].number(), std::nullopt);
    EXPECT_EQ(result["flag"].boolean(), true);
    EXPECT_EQ(result["no"].text(), "false");
    EXPECT_EQ(result["list"][1].text(), "x");
    EXPECT_EQ(result["list"][5].text(), std::nullopt);
    // A null member counts as absent, so callers need no separate check for it.
    EXPECT_FALSE(result["nothing"].exists());
    EXPECT_EQ(result["nothing"].text(), std::nullopt);
    // Looking up a member or an index in something absent gives another absent view, so a long
    // path needs no check at each step.
    EXPECT_FALSE(result["missing"]["deeper"][0].exists());
    EXPECT_EQ(result["missing"].textOr(""), "");
    EXPECT_EQ(body[0]["id"].integer(), 0);
    EXPECT_EQ(body[1]["id"].integer(), 0);
    EXPECT_TRUE(body[1].has("id"));
    EXPECT_FALSE(body[1].has("result"));
    EXPECT_EQ(result["list"].text(), std::nullopt);
    EXPECT_EQ(JsonView()["x"].size(), 0u);
}

TEST(JsonView, WholeNumbersFromTextAndNumbers) {
    // JSON numbers drop their fraction toward zero, so -3.9 gives -3, while text must be a whole
    // number with an optional sign. Both must fit in 64 signed bits: 18446744073709551615 is 2^64
    // - 1 and gives nullopt.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {R"("180")", 180},
        {R"("-5")", -5},
        {R"("+4")", 4},
        {R"("")", std::nullopt},
        {R"("1.8.0")", std::nullopt},
        {R"("12abc")", std::nullopt},
        {"3.9", 3},
        {"-3.9", -3},
        {"1e300", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"true", std::nullopt},
        {R"("99999999999999999999")", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        auto value = platform::parseJson(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(JsonView(*value).integer(), expected) << text;
    }
}
