#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/services/NetStatus.h"
#include "platform/services/Signal.h"

namespace platform {

class Settings;

// The internet-reachability verifier: probes the game-server host with a GET
// and a time-out and reports the status. A 2xx reply verifies the connection;
// any other reply is a mismatch (something answered, not our server: a portal
// or proxy); no connection is offline; a time-out is an error. The first probe
// reports PendingVerification first; later probes, every `recheckSeconds` of
// update() time, keep the status until their answer. Changes are sent to the
// listeners on the main thread (from HttpClient::poll or start).
class Reachability {
public:
    struct Options {
        std::string probeUrl;  // empty: the game-server URL given to start()
        double timeoutSeconds = 5;
        double recheckSeconds = 30;
        std::optional<NetStatus> forced;  // reported once, no probing
    };
    // From reachability.probeUrl, .timeoutSeconds, .recheckSeconds and .forceStatus
    // (a status name or number).
    static Options optionsFromSettings(const Settings& settings);

    Reachability(HttpClient& http, Options options);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    void start(const std::string& serverUrl);
    void update(double deltaSeconds);

    // Error until the first report.
    NetStatus status() const { return status_; }
    Signal<NetStatus>& statusChanged() { return changed_; }

private:
    void probe();
    void report(NetStatus status);

    HttpClient& http_;
    Options options_;
    std::string url_;
    NetStatus status_ = NetStatus::Error;
    bool started_ = false;
    bool probing_ = false;
    double untilRecheck_ = 0;
    Signal<NetStatus> changed_;
    std::shared_ptr<Reachability*> self_;
};

}  // namespace platform
