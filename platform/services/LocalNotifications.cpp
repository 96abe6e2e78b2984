#include "platform/services/LocalNotifications.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/net/Json.h"
#include "platform/net/JsonView.h"

namespace platform {

namespace {

Json toJson(const LocalNotification& n) {
    Json entry;
    entry["id"] = n.id;
    entry["due"] = n.dueUnixSeconds;
    entry["title"] = n.title;
    entry["message"] = n.message;
    entry["tint"] = Json::array({n.smallIconTint.r, n.smallIconTint.g, n.smallIconTint.b, n.smallIconTint.a});
    entry["iconKind"] = n.iconKind;
    entry["silent"] = n.silent;
    return entry;
}

// An id as the file holds it, kept within the ids the service issues (1 up to INT_MAX).
int idFrom(JsonView value, std::int64_t fallback) {
    return static_cast<int>(std::clamp<std::int64_t>(value.integerOr(fallback), 0, INT_MAX));
}

// The id issued after id: ids wrap to 1 past the largest.
int idAfter(int id) {
    return id >= INT_MAX ? 1 : id + 1;
}

// The due times the listing can show: 1970 up to the end of 9999.
constexpr std::int64_t kLastShownSecond = 253402300799;

LocalNotification fromJson(JsonView entry) {
    LocalNotification n;
    n.id = idFrom(entry["id"], 0);
    n.dueUnixSeconds = entry["due"].integerOr(0);
    n.title = entry["title"].textOr("");
    n.message = entry["message"].textOr("");
    JsonView tint = entry["tint"];
    n.smallIconTint = {static_cast<float>(tint[0].numberOr(1)), static_cast<float>(tint[1].numberOr(1)),
                       static_cast<float>(tint[2].numberOr(1)), static_cast<float>(tint[3].numberOr(1))};
    n.iconKind = static_cast<int>(entry["iconKind"].integerOr(0));
    n.silent = entry["silent"].booleanOr(false);
    return n;
}

std::string utcText(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

std::int64_t LocalNotifications::systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path LocalNotifications::fileIn(const std::filesystem::path& dataDir) {
    return dataDir / "notifications.json";
}

LocalNotifications::LocalNotifications(const std::filesystem::path& dataDir, Clock clock)
    : _file(fileIn(dataDir)), _clock(std::move(clock)) {
    read(true);
}

void LocalNotifications::read(bool setAsideDamaged) {
    std::ifstream in(_file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto document = parseJson(text.str());
    if (!document || !document->is_object()) {
        if (!setAsideDamaged) {
            spdlog::warn("notifications: {} is damaged", _file.string());
            return;
        }
        // Kept aside for inspection rather than overwritten.
        const auto aside = _file.string() + ".damaged-" + std::to_string(_clock());
        std::error_code error;
        std::filesystem::rename(_file, aside, error);
        spdlog::warn("notifications: damaged file set aside as {}", aside);
        return;
    }
    JsonView root(*document);
    _nextId = std::max(1, idFrom(root["nextId"], 1));
    const auto now = _clock();
    JsonView list = root["notifications"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        LocalNotification n = fromJson(list[i]);
        if (n.id >= _nextId) _nextId = idAfter(n.id);
        if (n.dueUnixSeconds > now) _scheduled.push_back(std::move(n));
    }
}

void LocalNotifications::write() const {
    Json document;
    document["nextId"] = _nextId;
    document["notifications"] = Json::array();
    for (const auto& n : _scheduled) document["notifications"].push_back(toJson(n));
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    const auto temporary = _file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) {
            spdlog::warn("notifications: cannot write to the data folder {}", _file.parent_path().string());
            return;
        }
    }
    std::filesystem::rename(temporary, _file, error);
    if (error) spdlog::warn("notifications: cannot replace {}: {}", _file.string(), error.message());
}

int LocalNotifications::schedule(const NotificationRequest& request) {
    LocalNotification n;
    n.id = _nextId;
    _nextId = idAfter(_nextId);
    // At most a hundred years ahead, so the due time stays a time.
    constexpr double kLatest = 100.0 * 366 * 86400;
    const double delay =
        std::isfinite(request.delaySeconds) ? std::clamp(request.delaySeconds, 0.0, kLatest) : 0.0;
    n.dueUnixSeconds = _clock() + static_cast<std::int64_t>(std::llround(delay));
    n.title = request.title;
    n.message = request.message;
    n.smallIconTint = request.smallIconTint;
    n.iconKind = request.iconKind;
    n.silent = request.silent;
    _calls.push_back(fmt::format("schedule {} in {} s", n.id, n.dueUnixSeconds - _clock()));
    _scheduled.push_back(std::move(n));
    write();
    return _scheduled.back().id;
}

void LocalNotifications::cancel(int id) {
    _calls.push_back(fmt::format("cancel {}", id));
    std::erase_if(_scheduled, [id](const LocalNotification& n) { return n.id == id; });
    write();
}

void LocalNotifications::cancelAll() {
    _calls.push_back("cancel all");
    _scheduled.clear();
    write();
}

std::vector<LocalNotification> LocalNotifications::pending() const {
    const auto now = _clock();
    std::vector<LocalNotification> due;
    std::copy_if(_scheduled.begin(), _scheduled.end(), std::back_inserter(due),
                 [now](const LocalNotification& n) { return n.dueUnixSeconds > now; });
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.dueUnixSeconds < b.dueUnixSeconds; });
    return due;
}

void LocalNotifications::printPending(const std::filesystem::path& dataDir, std::ostream& out, Clock clock) {
    // Only a listing: the file is read and left as it is, damaged or not.
    LocalNotifications service(fileIn(dataDir), std::move(clock), ReadOnly{});
    const auto list = service.pending();
    if (list.empty()) {
        out << "No pending local notifications.\n";
        return;
    }
    out << fmt::format("{} pending local notification{}:\n", list.size(), list.size() == 1 ? "" : "s");
    const auto now = service._clock();
    for (const auto& n : list) {
        const bool shown = n.dueUnixSeconds >= 0 && n.dueUnixSeconds <= kLastShownSecond;
        const std::string due =
            shown ? fmt::format("{} UTC (in {} s)", utcText(n.dueUnixSeconds), n.dueUnixSeconds - now)
                  : fmt::format("(damaged: {})", n.dueUnixSeconds);
        out << fmt::format("  #{} due {}{}: \"{}\" - \"{}\" tint ({}, {}, {}, {}) icon {}\n", n.id, due,
                           n.silent ? " silent" : "", n.title, n.message, n.smallIconTint.r,
                           n.smallIconTint.g, n.smallIconTint.b, n.smallIconTint.a, n.iconKind);
    }
}

}  // namespace platform
