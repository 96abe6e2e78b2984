#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

// HTTP client on libcurl's multi interface. Requests run in the background of
// the multi handle; nothing calls back until poll(), so every completion runs
// on the thread that polls (the main thread, once per frame), in the order the
// transfers ended. Several requests may be in flight at once.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    struct Options {
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds totalTimeout{30000};
        // Plain HTTP is refused except to loopback addresses unless this is set.
        bool allowPlainHttp = false;
        // A longer reply body ends the request with HttpOutcome::ReplyTooLarge; the game's replies are small.
        std::size_t maxReplyBytes = 4 * 1024 * 1024;
    };

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId send(HttpRequest request, Completion done);
    RequestId get(std::string url, Completion done);
    RequestId postForm(std::string url, FormFields form, Completion done);

    // Advances the transfers without blocking and runs the completions of the
    // ones that ended. A completion may send new requests; they complete in a
    // later poll. Calls from inside a completion do nothing.
    void poll() {
        if (!delivering_ && (!transfers_.empty() || !finished_.empty())) pollNow();
    }
    // Blocks up to `limit` for network activity, then polls. For tools and
    // tests that have no frame loop.
    void wait(std::chrono::milliseconds limit);

    // Requests sent and not yet completed.
    std::size_t inFlight() const;
    const Options& options() const { return options_; }

    // Whether a URL's host is a loopback address or "localhost".
    static bool isLoopbackUrl(const std::string& url);
    // Form encoding of the fields, as the body of a POST is written.
    static std::string encodeForm(const FormFields& form);

private:
    struct Transfer;

    void reject(RequestId id, Completion done, std::string why);
    void collectFinished();

    Options options_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    RequestId nextId_ = 1;
    void pollNow();
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::deque<std::pair<Completion, HttpResponse>> finished_;
    bool delivering_ = false;
};

}  // namespace platform
