/*
 * Checks how probes of a local server turn into a network status and when a change is reported. A
 * test subscribes, calls start with an address, and polls the HTTP client until the answer is in;
 * update() is what moves the recheck time. The client is declared before the Reachability that
 * refers to it, so it is destroyed later. A forced status skips the probing altogether.
 */
#include "platform/services/Reachability.h"

#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "tests/platform/net/LocalServer.h"
#include "tests/platform/net/TestPolling.h"
#include "tests/support/TestJson.h"

using namespace platform;
using korvane_test::LocalServer;
using korvane_test::pollUntil;

namespace {

// The short timeout keeps the stalled case quick. The 30 s are counted in seconds passed to
// update(), so polling alone does not bring on a recheck.
Reachability::Options quick() {
    Reachability::Options options;
    options.timeoutSeconds = 0.4;
    options.recheckSeconds = 30;
    return options;
}

}  // namespace

TEST(Reachability, AProbeOfTheServerHostGivesTheStatus) {
    struct Case {
        const char* name;
        NetStatus expected;
    };
    const Case cases[] = {{"answers", NetStatus::NetVerified},
                          {"answers with an error page", NetStatus::Mismatch},
                          {"refuses", NetStatus::Offline},
                          {"stalls", NetStatus::Error}};
    LocalServer server;
    server.reply("/korvane/api.php", {200, "ok"});
    // The redirect is judged as an answer in itself: only the 200 counts as verified here, and
    // this gives Mismatch.
    server.reply("/portal", {302, ""});
    // The request is taken but not answered, so only the 0.4 s timeout can end it. That gives
    // Error, while a refused connection gives Offline.
    server.hold("/stall");
    // In the same order as cases, since the loop uses one index for both.
    const std::string urls[] = {server.url("/korvane/api.php"), server.url("/portal"),
                                "http://127.0.0.1:" + std::to_string(korvane_test::refusedPort()) + "/",
                                server.url("/stall")};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        HttpClient http;
        Reachability reachability(http, quick());
        std::vector<NetStatus> reported;
        // Subscribed before start(), so that the PendingVerification report is not missed.
        reachability.statusChanged().subscribe([&](NetStatus s) { reported.push_back(s); });
        EXPECT_EQ(reachability.status(), NetStatus::Error) << "Error until the first report";
        reachability.start(urls[i]);
        ASSERT_TRUE(pollUntil(http, [&] { return reported.size() == 2; }));
        EXPECT_EQ(reported, (std::vector<NetStatus>{NetStatus::PendingVerification, cases[i].expected}));
        EXPECT_EQ(reachability.status(), cases[i].expected);
    }
    // Lets the held request go before the server is destroyed at the end of the test.
    server.release("/stall");
}

TEST(Reachability, RechecksKeepTheStatusUntilTheirAnswerAndReportOnlyChanges) {
    LocalServer server;
    server.reply("/api", {200, "ok"});
    HttpClient http;
    Reachability reachability(http, quick());
    std::vector<NetStatus> reported;
    reachability.statusChanged().subscribe([&](NetStatus s) { reported.push_back(s); });
    reachability.start(server.url("/api"));
    // The first probe must be finished before the recheck time is tested, or inFlight() could not
    // tell the two apart.
    ASSERT_TRUE(pollUntil(http, [&] { return http.inFlight() == 0; }));

    reachability.update(29);
    EXPECT_EQ(server.received().size(), 1u) << "no probe before the recheck time";
    // 29 + 1 reaches the 30 s exactly, and the probe goes out inside this call.
    reachability.update(1);
    EXPECT_EQ(http.inFlight(), 1u) << "the recheck is sent";
    ASSERT_TRUE(pollUntil(http, [&] { return http.inFlight() == 0; }));
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_EQ(reachability.status(), NetStatus::NetVerified);

    server.reply("/api", {503, "down"});
    reachability.update(30);
    EXPECT_EQ(reachability.status(), NetStatus::NetVerified) << "no fall to pending during a recheck";
    ASSERT_TRUE(pollUntil(http, [&] { return http.inFlight() == 0; }));
    // Three probes ran but only three reports came, the first of them for pending: the second
    // probe confirmed NetVerified and so reported nothing.
    EXPECT_EQ(reported, (std::vector<NetStatus>{NetStatus::PendingVerification, NetStatus::NetVerified,
                                                NetStatus::Mismatch}));
}

TEST(Reachability, AForcedStatusIsReportedWithoutProbing) {
    LocalServer server;
    HttpClient http;
    Settings settings(
        testjson::parse(R"({"reachability": {"forceStatus": "Offline", "timeoutSeconds": 2}})"));
    Reachability reachability(http, Reachability::optionsFromSettings(settings));
    std::vector<NetStatus> reported;
    reachability.statusChanged().subscribe([&](NetStatus s) { reported.push_back(s); });
    reachability.start(server.url("/api"));
    reachability.update(100);
    // Gives a probe sent by mistake time to reach the server before its list is checked.
    http.wait(std::chrono::milliseconds(20));
    // The forced status is the only report, without a PendingVerification before it.
    EXPECT_EQ(reported, std::vector<NetStatus>{NetStatus::Offline});
    EXPECT_TRUE(server.received().empty());

    // The status can also be given by its number, here as text, and 4 is NetVerified.
    Settings byNumber(testjson::parse(R"({"reachability": {"forceStatus": "4"}})"));
    EXPECT_EQ(Reachability::optionsFromSettings(byNumber).forced, NetStatus::NetVerified);
}

// The object goes away while its probe is still under way. The client lives on and finishes the
// request, so the completion must not reach into the destroyed object.
TEST(Reachability, AProbeAnsweredAfterTheVerifierIsGoneIsIgnored) {
    LocalServer server;
    server.reply("/api", {200, "ok"});
    HttpClient http;
    {
        Reachability reachability(http, quick());
        reachability.start(server.url("/api"));
    }
    ASSERT_TRUE(pollUntil(http, [&] { return http.inFlight() == 0; }));
}
