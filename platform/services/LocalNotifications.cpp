/*
 * Keeps scheduled notifications in memory and in one JSON file, which is rewritten whole after
 * each schedule or cancel. Construction reads the file and leaves out entries already past due, so
 * they vanish from disk with the next write. pending() filters by the clock again, since entries
 * also fall due while the object lives. printPending() goes through the same steps with a
 * temporary service on the given folder.
 */
#include "platform/services/LocalNotifications.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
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
    // fromJson() reads the tint by index, so the order r, g, b, a must match there.
    entry["tint"] = Json::array({n.smallIconTint.r, n.smallIconTint.g, n.smallIconTint.b, n.smallIconTint.a});
    entry["iconKind"] = n.iconKind;
    entry["silent"] = n.silent;
    return entry;
}

LocalNotification fromJson(JsonView entry) {
    LocalNotification n;
    n.id = static_cast<int>(entry["id"].integerOr(0));
    // A missing due time becomes 0, which read() then drops as past.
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
    // The format takes 19 characters for a four-digit year, such as "1970-01-01 00:00:00" for 0,
    // plus the terminator.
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
    : file_(fileIn(dataDir)), clock_(std::move(clock)) {
    read();
}

void LocalNotifications::read() {
    std::ifstream in(file_, std::ios::binary);
    // No file yet is normal: the list starts empty.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto document = parseJson(text.str());
    // Text that doesn't parse, or a root that isn't an object, leaves the list empty.
    if (!document || !document->is_object()) {
        // Kept aside for inspection rather than overwritten.
        const auto aside = file_.string() + ".damaged-" + std::to_string(clock_());
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        spdlog::warn("notifications: damaged file set aside as {}", aside);
        return;
    }
    JsonView root(*document);
    nextId_ = static_cast<int>(std::max<std::int64_t>(1, root["nextId"].integerOr(1)));
    const auto now = clock_();
    JsonView list = root["notifications"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        LocalNotification n = fromJson(list[i]);
        // Done before the due check, so ids of dropped entries count too: a stored nextId of 3
        // with an entry 7 gives 8, and no id in the file is handed out again.
        nextId_ = std::max(nextId_, n.id + 1);
        if (n.dueUnixSeconds > now) scheduled_.push_back(std::move(n));
    }
}

void LocalNotifications::write() const {
    Json document;
    document["nextId"] = nextId_;
    document["notifications"] = Json::array();
    for (const auto& n : scheduled_) document["notifications"].push_back(toJson(n));
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // Written beside the real file and renamed over it, so a failed write leaves the previous
    // contents whole.
    const auto temporary = file_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Titles and messages may hold invalid UTF-8; the default handler would throw, this one
        // substitutes a replacement character.
        out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        // Brings buffered write errors out before the check below; the enclosing block then closes
        // the file ahead of the rename.
        out.flush();
        if (!out) {
            spdlog::warn("notifications: cannot write {}", temporary);
            return;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) spdlog::warn("notifications: cannot replace {}: {}", file_.string(), error.message());
}

int LocalNotifications::schedule(const NotificationRequest& request) {
    LocalNotification n;
    n.id = nextId_++;
    // NaN, infinite and negative delays all mean now.
    const double delay = std::isfinite(request.delaySeconds) ? std::max(0.0, request.delaySeconds) : 0.0;
    // Rounded to whole seconds: at 1000, a delay of 2.5 is due at 1003, while 0.4 is due at 1000
    // and so never counts as pending.
    n.dueUnixSeconds = clock_() + static_cast<std::int64_t>(std::llround(delay));
    n.title = request.title;
    n.message = request.message;
    n.smallIconTint = request.smallIconTint;
    n.iconKind = request.iconKind;
    n.silent = request.silent;
    calls_.push_back(fmt::format("schedule {} in {} s", n.id, n.dueUnixSeconds - clock_()));
    scheduled_.push_back(std::move(n));
    write();
    // The counter was advanced once above, so this is the id just given.
    return nextId_ - 1;
}

void LocalNotifications::cancel(int id) {
    calls_.push_back(fmt::format("cancel {}", id));
    // An unknown id removes nothing, yet the call is still recorded and the file rewritten.
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
    write();
}

void LocalNotifications::cancelAll() {
    calls_.push_back("cancel all");
    // nextId_ is not reset, so cancelled ids are not reused.
    scheduled_.clear();
    write();
}

std::vector<LocalNotification> LocalNotifications::pending() const {
    const auto now = clock_();
    std::vector<LocalNotification> due;
    std::copy_if(scheduled_.begin(), scheduled_.end(), std::back_inserter(due),
                 [now](const LocalNotification& n) { return n.dueUnixSeconds > now; });
    // Stable, so notifications due in the same second keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.dueUnixSeconds < b.dueUnixSeconds; });
    return due;
}

void LocalNotifications::printPending(const std::filesystem::path& dataDir, std::ostream& out, Clock clock) {
    // This service never writes the list back, though reading may still set a damaged file aside.
    // The clock is copied in because it is needed again below.
    LocalNotifications service(dataDir, clock);
    const auto list = service.pending();
    if (list.empty()) {
        out << "No pending local notifications.\n";
        return;
    }
    out << fmt::format("{} pending local notification{}:\n", list.size(), list.size() == 1 ? "" : "s");
    const auto now = clock();
    for (const auto& n : list) {
        out << fmt::format("  #{} due {} UTC (in {} s){}: \"{}\" - \"{}\" tint ({}, {}, {}, {}) icon {}\n",
                           n.id, utcText(n.dueUnixSeconds), n.dueUnixSeconds - now, n.silent ? " silent" : "",
                           n.title, n.message, n.smallIconTint.r, n.smallIconTint.g, n.smallIconTint.b,
                           n.smallIconTint.a, n.iconKind);
    }
}

}  // namespace platform
