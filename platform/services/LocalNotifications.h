#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/LocalNotification.h"

namespace platform {

// Stand-in of the local-notification service. Scheduled notifications are kept
// in a file of the data folder, so they persist across runs; those whose time
// has passed count as delivered and are dropped when the file is read.
class LocalNotifications {
public:
    // Seconds since 1970-01-01 UTC.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t systemClock();
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir);

    explicit LocalNotifications(const std::filesystem::path& dataDir, Clock clock = systemClock);

    // Returns the id of the new notification.
    int schedule(const NotificationRequest& request);
    void cancel(int id);
    void cancelAll();
    // Not yet due, soonest first.
    std::vector<LocalNotification> pending() const;
    // "schedule 3 in 86400 s", "cancel 3", "cancel all".
    const std::vector<std::string>& calls() const { return calls_; }

    // The listing of `korvane --notifications`.
    static void printPending(const std::filesystem::path& dataDir, std::ostream& out,
                             Clock clock = systemClock);

private:
    void read();
    void write() const;

    std::filesystem::path file_;
    Clock clock_;
    int nextId_ = 1;
    std::vector<LocalNotification> scheduled_;
    std::vector<std::string> calls_;
};

}  // namespace platform
