/*
 * Runs GET and form POST requests side by side on one curl multi handle, without blocking the
 * caller. send checks the URL, sets up a Transfer and hands it to curl; collectFinished turns
 * ended transfers into responses on the finished_ queue; pollNow then calls the completions.
 * Refused requests join the same queue, so a completion runs from a poll and not from inside send.
 * curl holds raw pointers into each Transfer, which must therefore leave the multi handle before
 * it is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {

// Stand in for limits of zero or less in the options, so the fallback given to boundedMillis is
// positive.
constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
constexpr std::chrono::milliseconds kDefaultTotalTimeout{30000};

// curl wants its global set-up done before other calls. The constructor, encodeForm and
// isLoopbackUrl all come through here, so whichever runs first does it, and call_once makes
// concurrent first calls wait.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

// A time-out of zero would mean "wait for ever" to curl; a request must always end.
long boundedMillis(std::optional<std::chrono::milliseconds> wanted, std::chrono::milliseconds fallback) {
    // A missing, zero or negative limit takes the fallback: with a fallback of 10000, 0 gives
    // 10000 and 2500 stays 2500.
    auto value = wanted.value_or(fallback);
    if (value.count() <= 0) value = fallback;
    return static_cast<long>(value.count());
}

// The URL without its query, which may carry keys and ids.
std::string redacted(const std::string& url) {
    // Cuts at a fragment too. When neither mark occurs, the position is npos and substr keeps the
    // whole URL.
    return url.substr(0, url.find_first_of("?#"));
}

// Keeps the reason phrase of the last status line (after interim 1xx replies).
size_t readHeader(char* data, size_t size, size_t count, void* target) {
    // curl passes one header line per call without a terminating null, so the length has to come
    // from size * count.
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        auto& text = *static_cast<std::string*>(target);
        // Cleared before parsing, so a status line without a reason phrase leaves the text empty
        // instead of keeping the phrase of an earlier one.
        text.clear();
        auto afterVersion = line.find(' ');
        auto afterCode =
            afterVersion == std::string_view::npos ? afterVersion : line.find(' ', afterVersion + 1);
        // "HTTP/1.1 404 Not Found" plus its line end gives "Not Found": the text after the second
        // space, with the line end stripped.
        if (afterCode != std::string_view::npos) {
            auto phrase = line.substr(afterCode + 1);
            while (!phrase.empty() && (phrase.back() == '\r' || phrase.back() == '\n'))
                phrase.remove_suffix(1);
            text.assign(phrase);
        }
    }
    // Any other count would make curl abort the transfer, so lines that are not used are reported
    // as taken as well.
    return size * count;
}

}  // namespace

// State of one request. curl keeps the addresses of this object and of its statusText, error and
// postData, so it lives on the heap behind a unique_ptr and must not move while the transfer runs.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Completion done;
    // curl does not copy the data given as POSTFIELDS, so the encoded form has to live as long as
    // the transfer.
    std::string postData;
    std::string body;
    std::string statusText;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    // Starts empty, so a first character of zero later means that curl left no detailed message.
    char error[CURL_ERROR_SIZE] = {};

    // Taking less than was given makes curl end the transfer with a write error.
    static size_t appendBody(char* data, size_t size, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        const size_t bytes = size * count;
        // body never exceeds maxBody, so the subtraction cannot wrap, while adding the sizes
        // could. With a limit of 100 and 90 bytes held, a chunk of 10 still fits and one of 11
        // ends the transfer.
        if (bytes > transfer.maxBody - transfer.body.size()) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(options) {
    initCurlOnce();
    if (options_.connectTimeout.count() <= 0) options_.connectTimeout = kDefaultConnectTimeout;
    if (options_.totalTimeout.count() <= 0) options_.totalTimeout = kDefaultTotalTimeout;
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Unfinished requests end without a reply and without calling back.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multiOf(multi_), transfer->easy);
    // Frees the easy handles after they have left the multi handle and before that is cleaned up,
    // the order curl requires. Replies still waiting in finished_ are dropped without a call too.
    transfers_.clear();
    curl_multi_cleanup(multiOf(multi_));
}

HttpClient::RequestId HttpClient::get(std::string url, Completion done) {
    HttpRequest request;
    request.url = std::move(url);
    return send(std::move(request), std::move(done));
}

HttpClient::RequestId HttpClient::postForm(std::string url, FormFields form, Completion done) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return send(std::move(request), std::move(done));
}

std::string HttpClient::encodeForm(const FormFields& form) {
    initCurlOnce();
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        // Names and values are escaped separately, so the '&' and '=' added here stay the only
        // separators: the pair "a b", "1&2" becomes "a%20b=1%262". For a length of zero curl
        // measures the string itself, which gives zero again for an empty one.
        char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (n) encoded += n;
        encoded += '=';
        if (v) encoded += v;
        curl_free(n);
        curl_free(v);
    }
    return encoded;
}

// Lets curl's own parser find the host, so user info, port and path are not mistaken for it. A URL
// that cannot be parsed counts as not loopback.
bool HttpClient::isLoopbackUrl(const std::string& url) {
    initCurlOnce();
    CURLU* parsed = curl_url();
    bool loopback = false;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h(host);
        std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
        // inet_pton stores network byte order; after ntohl the first octet is the top byte, so
        // shifting by 24 leaves it alone and the whole 127 block passes. Names other than
        // localhost are not resolved.
        in_addr v4{};
        loopback = h == "localhost" || h == "[::1]" ||
                   (inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return loopback;
}

void HttpClient::reject(RequestId id, Completion done, std::string why) {
    spdlog::warn("http: request {} refused: {}", id, why);
    HttpResponse response;
    response.outcome = HttpOutcome::TransportError;
    response.error = std::move(why);
    // Queued rather than called, so the caller of send has its id before the completion runs.
    finished_.emplace_back(std::move(done), std::move(response));
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Completion done) {
    // Taken before any check, so a refused request has its own id as well.
    const RequestId id = nextId_++;
    // rfind from position 0 is a prefix test. It is case-sensitive, so a scheme in capitals is
    // refused.
    const bool https = request.url.rfind("https://", 0) == 0;
    const bool http = request.url.rfind("http://", 0) == 0;
    if (!https && !http) {
        reject(id, std::move(done), "only http and https URLs are fetched");
        return id;
    }
    if (http && !options_.allowPlainHttp && !isLoopbackUrl(request.url)) {
        reject(id, std::move(done), "plain http is allowed only to loopback addresses");
        return id;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->done = std::move(done);
    transfer->maxBody = options_.maxReplyBytes;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        // The completion already moved into the transfer, so it has to be taken back from there.
        reject(id, std::move(transfer->done), "the transfer could not be made");
        return id;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which would disturb a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     boundedMillis(request.connectTimeout, options_.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, boundedMillis(request.totalTimeout, options_.totalTimeout));
    // A reply that announces its length is refused before its body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBody));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, readHeader);
    // Must stay a std::string*, the type readHeader casts its target to.
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->statusText);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // The way back from an easy handle to its Transfer when collectFinished gets curl's message.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == HttpMethod::Post) {
        transfer->postData = encodeForm(request.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The pointer refers into postData, so the string must not change from here on. The
        // explicit size below saves curl from measuring it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postData.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postData.size()));
        // No round trip waiting for "100 Continue" on long forms.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    // On failure the transfer is in neither curl nor transfers_, so leaving this function frees
    // it.
    if (curl_multi_add_handle(multiOf(multi_), easy) != CURLM_OK) {
        reject(id, std::move(transfer->done), "the transfer could not be started");
        return id;
    }
    spdlog::debug("http: {} {} {}", id, request.method == HttpMethod::Post ? "POST" : "GET",
                  redacted(request.url));
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl above
    // stay valid.
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::collectFinished() {
    int running = 0;
    // Advances all transfers as far as they can go without waiting; the loop below then collects
    // the ones that ended.
    curl_multi_perform(multiOf(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now because the message is no longer valid once its handle is removed from the
        // multi handle.
        const CURLcode code = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);

        HttpResponse response;
        if (code == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            // CURLE_OK only means that a reply arrived, so the status decides: 204 is a Success,
            // 404 an HttpError. Redirects are not followed unless curl is told to, so a 302 is an
            // HttpError as well.
            response.outcome = response.status >= 200 && response.status < 300 ? HttpOutcome::Success
                                                                               : HttpOutcome::HttpError;
            response.statusText = std::move(transfer->statusText);
            response.body = std::move(transfer->body);
        } else if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            // A body stopped by appendBody ends with curl's general write error, so the flag is
            // needed to recognize it; the other code covers replies that announced their size.
            response.outcome = HttpOutcome::ReplyTooLarge;
            response.error = fmt::format("the reply is larger than {} bytes", transfer->maxBody);
        } else {
            response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
            if (code == CURLE_OPERATION_TIMEDOUT) {
                // curl reports both limits with one code. Until the request went out (TCP and TLS
                // done, or a kept-alive connection reused) it is the connect limit.
                long sent = 0;
                curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
                response.outcome = sent > 0 ? HttpOutcome::Timeout : HttpOutcome::ConnectTimeout;
            } else {
                response.outcome = HttpOutcome::TransportError;
            }
        }
        spdlog::debug("http: {} ended with {} (status {})", transfer->id, response.resultCode(),
                      response.status);
        // Must come before the extraction: node then owns the Transfer and frees its easy handle
        // at the end of this pass.
        curl_multi_remove_handle(multiOf(multi_), easy);
        auto node = transfers_.extract(transfer->id);
        finished_.emplace_back(std::move(node.mapped()->done), std::move(response));
    }
}

// poll() comes here only with something in flight or to deliver: otherwise curl has nothing to
// advance, and a frame should not pay for asking it.
void HttpClient::pollNow() {
    if (!transfers_.empty()) collectFinished();
    delivering_ = true;
    // Only what had ended before this poll; completions sent meanwhile wait for the next one.
    for (auto pending = finished_.size(); pending > 0 && !finished_.empty(); --pending) {
        // Moved out and popped before the call, so the completion may send new requests and change
        // the queue freely.
        auto [done, response] = std::move(finished_.front());
        finished_.pop_front();
        if (done) done(response);
    }
    delivering_ = false;
}

void HttpClient::wait(std::chrono::milliseconds limit) {
    // Sleeps only when nothing is ready to deliver. curl wakes on any network activity or at the
    // limit, so wait can return before a request has ended. A negative limit counts as zero.
    if (finished_.empty() && !transfers_.empty()) {
        curl_multi_poll(multiOf(multi_), nullptr, 0, static_cast<int>(std::max<long long>(0, limit.count())),
                        nullptr);
    }
    poll();
}

std::size_t HttpClient::inFlight() const {
    // Includes refused and ended requests whose completion is still to come. One being delivered
    // has left the queue and no longer counts.
    return transfers_.size() + finished_.size();
}

}  // namespace platform
