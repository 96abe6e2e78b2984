#include "platform/services/Attribution.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/JsonView.h"
#include "platform/settings/Settings.h"
#include "tests/platform/TestDir.h"
#include "tests/support/TestJson.h"

using namespace platform;

TEST(Attribution, TheAdvertisingIdArrivesLaterInUpdate) {
    const auto dir = korvane_test::freshTestDir();
    Settings settings(
        testjson::parse(R"({"attribution": {"answerDelaySeconds": 1, "trackingEnabled": false}})"));
    auto options = Attribution::optionsFromSettings(settings, dir);
    Attribution attribution(options);
    attribution.start("com.tessaly.korvane", "SECRETDEVKEY0123456789");
    std::vector<std::string> answers;
    attribution.requestAdvertisingId([&](const std::string& id, bool tracking, const std::string& error) {
        // A successful answer has an empty error, so the expected text ends in a space after
        // "off".
        answers.push_back(id + (tracking ? " on " : " off ") + error);
    });
    attribution.update(0.5);
    EXPECT_TRUE(answers.empty());
    // The two halves add up to the 1 s answer delay, and reaching it exactly is enough.
    attribution.update(0.5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], options.advertisingId + " off ");
    EXPECT_EQ(options.advertisingId.size(), 32u);
    EXPECT_EQ(Attribution::optionsFromSettings(settings, dir).advertisingId, options.advertisingId)
        << "the made-up id is kept";

    // Searching for the start of the key also catches a shortened copy of it.
    for (const auto& call : attribution.calls())
        EXPECT_EQ(call.find("SECRETDEVKEY"), std::string::npos) << call;
    EXPECT_EQ(attribution.calls().front(), "start appId=com.tessaly.korvane developerKey=given");
}

TEST(Attribution, EventsAreAppendedAsJsonLines) {
    const auto dir = korvane_test::freshTestDir();
    Settings settings(
        testjson::parse(R"({"attribution": {"advertisingId": "fixed", "eventLog": "../../escape.jsonl"}})"));
    auto options = Attribution::optionsFromSettings(settings, dir);
    // Only the file name of the configured path is used; the steps to parent folders are dropped.
    EXPECT_EQ(options.eventLog, dir / "escape.jsonl") << "the log stays in the data folder";
    Attribution attribution(options);
    attribution.setCustomerUserId("device-1");
    // The quotation marks and the Korean text must survive both the writing and the parsing.
    attribution.logEvent("login", {{"result", "ok"}, {"nick", "\"용사\""}});
    attribution.logEvent("tutorial_done", {});

    std::ifstream in(options.eventLog);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(*parseJson(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "login");
    EXPECT_EQ(lines[0]["values"]["nick"], "\"용사\"");
    // An event without values is written with an empty object, not with null.
    EXPECT_EQ(lines[1]["values"], Json::object());
    EXPECT_EQ(attribution.customerUserId(), "device-1");
}
