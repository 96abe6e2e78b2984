#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct NotificationTint {
    float r = 1, g = 1, b = 1, a = 1;
};

// What the game asks to be shown later.
struct NotificationRequest {
    double delaySeconds = 0;
    std::string title;
    std::string message;
    NotificationTint smallIconTint;
    int iconKind = 0;  // 0: the service's default small icon
    bool silent = false;
};

// A scheduled notification as the service keeps it.
struct LocalNotification {
    int id = 0;
    std::int64_t dueUnixSeconds = 0;
    std::string title;
    std::string message;
    NotificationTint smallIconTint;
    int iconKind = 0;
    bool silent = false;
};

}  // namespace platform
