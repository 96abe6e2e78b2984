/*
 * Drives HttpClient against a server on the loopback interface and checks what each request
 * delivers. Sending only starts a request; its callback runs later, from polling, so tests store
 * the response in a local and pump the client with pollUntil() until it is filled. LocalServer
 * gives prepared replies, records the requests it received and can hold a path until it is
 * released, which lets a test decide the order of arrival. The callbacks capture locals by
 * reference, so these have to stay alive while the client may still call back.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "platform/net/Json.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "tests/platform/net/LocalServer.h"
#include "tests/platform/net/TestPolling.h"
#include "tests/support/TestJson.h"

using korvane_test::LocalServer;
using korvane_test::pollUntil;
using platform::HttpClient;
using platform::HttpResponse;
using platform::Json;

namespace {

// The connect limit is below the total one, so a stalled connection is reported as such before the
// total time runs out. Both are short because the stall cases wait them out in full.
HttpClient::Options shortTimeouts() {
    HttpClient::Options options;
    options.connectTimeout = std::chrono::milliseconds(300);
    options.totalTimeout = std::chrono::milliseconds(600);
    return options;
}

// Gives nullopt only when polling ends without a callback. A failed request still calls back and
// comes out as a response with a negative result code.
std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    client.get(url, [&](const HttpResponse& r) { result = r; });
    if (!pollUntil(client, [&] { return result.has_value(); })) return std::nullopt;
    return result;
}

}  // namespace

TEST(HttpClient, PostsFormEncodedFieldsThatTheServerDecodesExactly) {
    LocalServer server;
    server.reply("/korvane/api.php", {200, "[]"});
    HttpClient client;

    // Quotes and the backslash need escaping in JSON; &, =, +, % and spaces need it in a form; the
    // Korean text lies outside ASCII. The literal %20 has to arrive as those three characters, so
    // decoding twice would turn it into a space and fail.
    const std::string tricky = "say \"hi\" \\ a&b=c+d%20e 100% 한국어 닉네임";
    Json command;
    command["cmd"] = "check_nickname";
    command["id"] = "0";
    command["params"]["tq_uid"] = "";
    command["params"]["nickname"] = tricky;
    const std::string commandText = platform::writeJson(command);

    std::optional<HttpResponse> result;
    client.postForm(server.url("/korvane/api.php"), {{"commands", commandText}, {"extra", "x y"}},
                    [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->resultCode(), 0);
    EXPECT_EQ(result->body, "[]");

    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const auto& request = received[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    // Fields in the order given, separators only between them, nothing unencoded.
    EXPECT_EQ(request.body.rfind("commands=", 0), 0u);
    // Two fields need one & between them and two = signs. The & and = inside the nickname must
    // have been escaped, or these counts would be higher.
    EXPECT_EQ(std::count(request.body.begin(), request.body.end(), '&'), 1);
    EXPECT_NE(request.body.find("&extra="), std::string::npos);
    EXPECT_EQ(std::count(request.body.begin(), request.body.end(), '='), 2);
    // A space may not even appear as +, the short form that form encoding allows, so it has to be
    // percent-encoded.
    EXPECT_EQ(request.body.find_first_of(" +\"\\"), std::string::npos);
    // The cast matters where char is signed: a raw byte of the Korean text would be negative there
    // and pass the comparison with 0x80.
    EXPECT_TRUE(std::all_of(request.body.begin(), request.body.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));

    // Guards the find() below, whose result is dereferenced without a check.
    ASSERT_EQ(request.params.count("commands"), 1u);
    const std::string decoded = request.params.find("commands")->second;
    EXPECT_EQ(decoded, commandText);
    // tq_uid ahead of nickname shows that keys keep the order in which they were set; sorted keys
    // would come out the other way round.
    EXPECT_EQ(decoded.rfind(R"({"cmd":"check_nickname","id":"0","params":{"tq_uid":"","nickname":)", 0), 0u);
    auto parsed = platform::parseJson(decoded);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["params"]["nickname"], tricky);
    EXPECT_EQ(request.params.find("extra")->second, "x y");
}

TEST(HttpClient, GetDeliversStatusStatusTextAndBody) {
    LocalServer server;
    // The reply is registered for the path alone; the query string of the request plays no part in
    // finding it.
    server.reply("/json/", {200, R"({"countryCode":"KR"})"});
    HttpClient client;
    auto result = fetch(client, server.url("/json/?fields=49155&key=abc"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode(), 0);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->statusText, "OK");
    EXPECT_EQ(result->body, R"({"countryCode":"KR"})");
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].params.find("fields")->second, "49155");
}

TEST(HttpClient, EachWayOfEndingGivesItsResultCode) {
    struct Case {
        const char* name;
        int expected;
    };
    // 0 stands for success and each kind of failure has its own negative code. The rows are
    // matched by position with urls below, so both lists have to be kept in the same order.
    const Case cases[] = {
        {"success", 0}, {"server error", -1}, {"refused", -2}, {"connect stalls", -3}, {"reply stalls", -4}};
    LocalServer server;
    server.reply("/ok", {200, "fine"});
    server.reply("/broken", {500, "oops"});
    server.hold("/stall");
    korvane_test::StalledListener stalled;
    HttpClient client(shortTimeouts());
    const std::string urls[] = {server.url("/ok"), server.url("/broken"),
                                "http://127.0.0.1:" + std::to_string(korvane_test::refusedPort()) + "/",
                                "http://127.0.0.1:" + std::to_string(stalled.port()) + "/",
                                server.url("/stall")};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto result = fetch(client, urls[i]);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->resultCode(), cases[i].expected) << result->error;
        // An error status is still a complete answer, so status, status text and body are passed
        // on along with the failure code.
        if (cases[i].expected == -1) {
            EXPECT_EQ(result->status, 500);
            EXPECT_EQ(result->statusText, "Internal Server Error");
            EXPECT_EQ(result->body, "oops");
        }
        // Below -1 no usable answer arrived, so status stays 0 and error holds the explanation.
        if (cases[i].expected < -1) {
            EXPECT_EQ(result->status, 0);
            EXPECT_FALSE(result->error.empty());
        }
    }
    server.release("/stall");
}

TEST(HttpClient, AReplyPastTheSizeLimitFailsWithItsOwnResultCode) {
    const std::string atLimit(1000, 'a');
    const std::string pastLimit(1001, 'b');
    struct Case {
        const char* name;
        LocalServer::Reply reply;
        int expected;
    };
    // The limit is inclusive: 1000 bytes pass and 1001 fail. A chunked reply announces no length,
    // so its bytes have to be counted as they arrive. Size outranks status, since an oversized 500
    // gives -5 and not -1. The endless stream would not finish by itself, so the client has to cut
    // it off.
    const Case cases[] = {
        {"announced length at the limit", {200, atLimit}, 0},
        {"announced length past the limit", {200, pastLimit}, -5},
        {"error status past the limit", {500, pastLimit}, -5},
        {"chunked at the limit", {200, atLimit, "text/plain", true}, 0},
        {"chunked past the limit", {200, pastLimit, "text/plain", true}, -5},
        {"endless stream", {200, std::string(64 * 1024, 'c'), "text/plain", false, true}, -5},
    };
    LocalServer server;
    HttpClient::Options options;
    options.maxReplyBytes = 1000;
    HttpClient client(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply("/reply", c.reply);
        auto result = fetch(client, server.url("/reply"));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->resultCode(), c.expected) << result->error;
        if (c.expected == 0) {
            EXPECT_EQ(result->body, atLimit);
        } else {
            EXPECT_EQ(result->outcome, platform::HttpOutcome::ReplyTooLarge);
            // The part received before the cut-off is not handed over, so a truncated body cannot
            // be mistaken for a full one.
            EXPECT_TRUE(result->body.empty());
            EXPECT_NE(result->error.find("1000 bytes"), std::string::npos) << result->error;
        }
    }
}

TEST(HttpClient, TheReplyLimitComesFromTheSettingsWithAFewMegabytesByDefault) {
    EXPECT_EQ(HttpClient::Options{}.maxReplyBytes, 4u * 1024 * 1024);
    const auto limitOf = [](const char* text) {
        // The second source is empty and the lookup function finds nothing, so the limit depends
        // on the JSON text passed in and on the default.
        const platform::Settings settings(testjson::parse(text), Json::object(),
                                          [](const std::string&) { return std::optional<std::string>(); });
        return platform::Services::httpOptionsFromSettings(settings).maxReplyBytes;
    };
    EXPECT_EQ(limitOf(R"({"http": {"maxReplyBytes": 2048}})"), 2048u);
    // Zero, a negative number and a non-number all fall back to the default of 4 * 1024 * 1024 =
    // 4194304 bytes; none of them switches the limit off.
    for (const char* bad : {R"({"http": {"maxReplyBytes": 0}})", R"({"http": {"maxReplyBytes": -5}})",
                            R"({"http": {"maxReplyBytes": "big"}})"}) {
        EXPECT_EQ(limitOf(bad), 4u * 1024 * 1024) << bad;
    }
}

TEST(HttpClient, CompletionsRunOnThePollingThreadInArrivalOrder) {
    LocalServer server;
    server.reply("/slow", {200, "slow"});
    server.reply("/fast", {200, "fast"});
    // Holding /slow makes the request sent first finish last, so the order of sending and the
    // order of arrival differ.
    server.hold("/slow");
    HttpClient client;
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    auto record = [&](const HttpResponse& r) {
        order.push_back(r.body);
        threads.push_back(std::this_thread::get_id());
    };
    client.get(server.url("/slow"), record);
    client.get(server.url("/fast"), record);
    EXPECT_TRUE(order.empty()) << "nothing calls back from inside send";
    EXPECT_EQ(client.inFlight(), 2u);

    // /slow is released only after "fast" has been recorded, which makes the order certain without
    // relying on timing.
    ASSERT_TRUE(pollUntil(client, [&] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<std::string>{"fast"});
    server.release("/slow");
    ASSERT_TRUE(pollUntil(client, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    // Callbacks run on the thread that polls, so they can write to the two vectors without a lock.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST(HttpClient, ARequestSentFromACompletionCompletesInALaterPoll) {
    LocalServer server;
    server.reply("/a", {200, "a"});
    server.reply("/b", {200, "b"});
    HttpClient client;
    std::vector<std::string> order;
    client.get(server.url("/a"), [&](const HttpResponse& r) {
        order.push_back(r.body);
        // The inner callback runs after the outer one has returned. It uses order, which belongs
        // to the test, and not r.
        client.get(server.url("/b"), [&](const HttpResponse& r2) { order.push_back(r2.body); });
        client.poll();  // ignored inside a completion
    });
    ASSERT_TRUE(pollUntil(client, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(HttpClient, PlainHttpIsRefusedBeyondLoopbackUnlessAllowed) {
    HttpClient client;
    std::optional<HttpResponse> result;
    // The host is under the reserved .invalid domain, which does not resolve. One poll() is enough
    // to deliver the result, as the refusal is decided without waiting for a network reply.
    client.get("http://game.korvane.invalid/korvane/api.php", [&](const HttpResponse& r) { result = r; });
    EXPECT_FALSE(result.has_value()) << "refusals are delivered by poll too";
    client.poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode(), -2);

    // Cleared so that the checks below cannot pass on the first answer. A file URL gets the same
    // code as refused plain HTTP.
    result.reset();
    client.get("file:///etc/passwd", [&](const HttpResponse& r) { result = r; });
    client.poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode(), -2);
}

TEST(HttpClient, RecognisesLoopbackHostsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/x", true},
        {"http://127.1.2.3/", true},
        {"http://localhost/", true},
        {"http://LOCALHOST:9/", true},
        {"http://[::1]:8080/", true},
        {"http://127.0.0.1.example.invalid/", false},
        {"http://evil.invalid/?next=127.0.0.1", false},
        {"http://localhost.evil.invalid/", false},
        {"http://10.0.0.1/", false},
        {"not a url", false},
    };
    for (const auto& [url, loopback] : cases) EXPECT_EQ(HttpClient::isLoopbackUrl(url), loopback) << url;
}

TEST(HttpClient, DestroyingTheClientDropsUnfinishedRequestsWithoutCallingBack) {
    LocalServer server;
    server.hold("/stall");
    bool called = false;
    {
        // The inner scope destroys the client while called and the server still exist, so a
        // callback made during destruction would be seen by the check below.
        HttpClient client;
        client.get(server.url("/stall"), [&](const HttpResponse&) { called = true; });
        // Gives the request time to get under way, so that the client is destroyed with it
        // unfinished.
        client.wait(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(called);
    server.release("/stall");
}
