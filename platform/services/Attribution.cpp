/*
 * Records attribution calls in memory and appends named events to a JSON-lines file.
 * optionsFromSettings() settles the id, the tracking flag, the delay and the log path beforehand;
 * after that an id query waits in the queue for update(), while logEvent() writes to disk at once.
 * No call depends on start(), which only sets a flag and records itself.
 */
#include "platform/services/Attribution.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>

#include "platform/net/Json.h"
#include "platform/services/PersistentId.h"
#include "platform/settings/Settings.h"

namespace platform {

Attribution::Options Attribution::optionsFromSettings(const Settings& settings,
                                                      const std::filesystem::path& dataDir) {
    Options options;
    options.advertisingId = settings.text("attribution.advertisingId");
    // Reached only without a configured id, so a configured one leaves the id file alone.
    if (options.advertisingId.empty()) options.advertisingId = loadOrCreateId(dataDir / "advertising-id");
    options.trackingEnabled = settings.flag("attribution.trackingEnabled", options.trackingEnabled);
    options.answerDelaySeconds =
        settings.number("attribution.answerDelaySeconds", options.answerDelaySeconds);
    // Only a file name: the log stays inside the data folder.
    const std::filesystem::path name =
        std::filesystem::path(settings.text("attribution.eventLog", "attribution-events.jsonl")).filename();
    // "logs/a.jsonl" is reduced to "a.jsonl"; "logs/" has no file name part and falls back to the
    // default.
    options.eventLog = dataDir / (name.empty() ? "attribution-events.jsonl" : name);
    return options;
}

Attribution::Attribution(Options options) : options_(std::move(options)) {}

void Attribution::start(const std::string& appId, const std::string& developerKey) {
    started_ = true;
    calls_.push_back(
        fmt::format("start appId={} developerKey={}", appId, developerKey.empty() ? "missing" : "given"));
    if (developerKey.empty()) spdlog::warn("attribution: started without a developer key");
}

void Attribution::requestAdvertisingId(AdvertisingIdAnswer answer) {
    calls_.push_back("requestAdvertisingId");
    // Id and flag are copied at the time of the request. Even with no delay the answer comes from
    // update(), never inside this call.
    queue_.schedule(options_.answerDelaySeconds, [answer = std::move(answer), id = options_.advertisingId,
                                                  tracking = options_.trackingEnabled] {
        if (answer) answer(id, tracking, "");
    });
}

void Attribution::setCustomerUserId(const std::string& id) {
    calls_.push_back("setCustomerUserId");
    customerUserId_ = id;
    spdlog::debug("attribution: customer user id {}", id);
}

void Attribution::logEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    calls_.push_back("event " + name);
    Json line;
    line["time"] =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    line["event"] = name;
    // Keeps the key present, as {}, for an event without values.
    line["values"] = Json::object();
    for (const auto& [key, value] : values) line["values"][key] = value;
    std::error_code error;
    std::filesystem::create_directories(options_.eventLog.parent_path(), error);
    // Opened anew for each event in append mode, so lines of earlier runs are kept.
    std::ofstream out(options_.eventLog, std::ios::app | std::ios::binary);
    out << writeJson(line) << '\n';
    // A folder that could not be made shows up here as a failed open; the event stays in calls_
    // either way.
    if (!out) spdlog::warn("attribution: cannot append to {}", options_.eventLog.string());
}

}  // namespace platform
