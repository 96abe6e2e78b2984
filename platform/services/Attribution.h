#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/EventQueue.h"

namespace platform {

class Settings;

// Stand-in of the install-attribution service: start, an asynchronous
// advertising-id query, the customer user id and named events, which are
// appended to a local JSON-lines log. Answers arrive in update(dt).
class Attribution {
public:
    struct Options {
        std::filesystem::path eventLog;
        std::string advertisingId;  // the id the query answers
        bool trackingEnabled = true;
        double answerDelaySeconds = 0.5;
    };
    // From attribution.advertisingId (empty: one made once and kept in the data
    // folder), .trackingEnabled, .answerDelaySeconds and .eventLog (a file name in the data folder).
    static Options optionsFromSettings(const Settings& settings, const std::filesystem::path& dataDir);

    using AdvertisingIdAnswer =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    explicit Attribution(Options options);

    // The developer key is a secret: it is never recorded or logged, only whether it was given.
    void start(const std::string& appId, const std::string& developerKey);
    void requestAdvertisingId(AdvertisingIdAnswer answer);
    void setCustomerUserId(const std::string& id);
    void logEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void update(double deltaSeconds) { queue_.advance(deltaSeconds); }

    bool started() const { return started_; }
    const std::string& customerUserId() const { return customerUserId_; }
    // "start appId=... developerKey=given", "requestAdvertisingId", "setCustomerUserId", "event <name>".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    Options options_;
    EventQueue queue_;
    bool started_ = false;
    std::string customerUserId_;
    std::vector<std::string> calls_;
};

}  // namespace platform
