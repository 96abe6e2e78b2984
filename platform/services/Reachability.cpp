/*
 * Turns the outcome of one HTTP request at a time into a NetStatus and tells listeners when it
 * changes. start() fixes the URL and sends the first probe; update() counts down to the next one
 * while no request is in flight, and the reply handler restarts the countdown. A forced status
 * bypasses all of this: start() reports it and update() then does nothing.
 */
#include "platform/services/Reachability.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "platform/settings/Settings.h"

namespace platform {

const char* netStatusName(NetStatus status) {
    switch (status) {
        case NetStatus::Offline:
            return "Offline";
        case NetStatus::PendingVerification:
            return "PendingVerification";
        case NetStatus::Error:
            return "Error";
        case NetStatus::Mismatch:
            return "Mismatch";
        case NetStatus::NetVerified:
            return "NetVerified";
    }
    return "Error";
}

namespace {

// Matches the exact name or the number: "NetVerified" and "4" give the same status, "netverified"
// gives none. The upper bound of the loop has to follow the enum when a value is added.
std::optional<NetStatus> statusNamed(const std::string& text) {
    for (int value = 0; value <= 4; ++value) {
        const auto status = static_cast<NetStatus>(value);
        if (text == netStatusName(status) || text == std::to_string(value)) return status;
    }
    return std::nullopt;
}

NetStatus statusOf(const HttpResponse& response) {
    switch (response.outcome) {
        case HttpOutcome::Success:
            return NetStatus::NetVerified;
        case HttpOutcome::HttpError:
            return NetStatus::Mismatch;
        case HttpOutcome::TransportError:
            return NetStatus::Offline;
        case HttpOutcome::ConnectTimeout:
        case HttpOutcome::Timeout:
            return NetStatus::Error;
    }
    return NetStatus::Error;
}

}  // namespace

Reachability::Options Reachability::optionsFromSettings(const Settings& settings) {
    Options options;
    options.probeUrl = settings.text("reachability.probeUrl");
    options.timeoutSeconds = settings.number("reachability.timeoutSeconds", options.timeoutSeconds);
    options.recheckSeconds = settings.number("reachability.recheckSeconds", options.recheckSeconds);
    const std::string forced = settings.text("reachability.forceStatus");
    if (!forced.empty()) {
        options.forced = statusNamed(forced);
        if (!options.forced) spdlog::warn("reachability: unknown forced status '{}' ignored", forced);
    }
    return options;
}

Reachability::Reachability(HttpClient& http, Options options)
    : http_(http), options_(std::move(options)), self_(std::make_shared<Reachability*>(this)) {}

Reachability::~Reachability() = default;

void Reachability::start(const std::string& serverUrl) {
    if (started_) return;
    started_ = true;
    if (options_.forced) {
        report(*options_.forced);
        return;
    }
    url_ = options_.probeUrl.empty() ? serverUrl : options_.probeUrl;
    report(NetStatus::PendingVerification);
    probe();
}

void Reachability::update(double deltaSeconds) {
    if (!started_ || options_.forced || probing_) return;
    untilRecheck_ -= deltaSeconds;
    if (untilRecheck_ <= 0) probe();
}

void Reachability::probe() {
    // With neither a probe URL nor a server URL there is nothing to ask. The wait is still
    // restarted, so this branch runs once per recheckSeconds and not on each frame.
    if (url_.empty()) {
        report(NetStatus::Error);
        untilRecheck_ = options_.recheckSeconds;
        return;
    }
    probing_ = true;
    HttpRequest request;
    request.url = url_;
    const auto limit = std::chrono::milliseconds(static_cast<long long>(options_.timeoutSeconds * 1000));
    request.connectTimeout = limit;
    request.totalTimeout = limit;
    // The reply may come after this object is gone. self_ is released with it, so lock() then
    // fails and the handler returns without touching the dead object.
    std::weak_ptr<Reachability*> self = self_;
    http_.send(std::move(request), [self](const HttpResponse& response) {
        auto alive = self.lock();
        if (!alive) return;
        Reachability& me = **alive;
        // Both fields are set before report(), so a listener finds the probe already ended. With
        // recheckSeconds at 30, the next probe starts 30 s of update() time after this reply, not
        // after the request.
        me.probing_ = false;
        me.untilRecheck_ = me.options_.recheckSeconds;
        me.report(statusOf(response));
    });
}

void Reachability::report(NetStatus status) {
    // status_ starts as Error, so a first report of Error, as with a forced Error, reaches no
    // listener.
    if (status == status_) return;
    status_ = status;
    spdlog::info("reachability: {}", netStatusName(status));
    changed_.emit(status);
}

}  // namespace platform
