#pragma once

#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/settings/Settings.h"

namespace platform {

// Opens web pages and mail links. With a desktop, the URL goes to xdg-open as
// its one argument (no shell); without one it is only logged. Only http, https
// and mailto URLs are handed on, so a URL from outside cannot start other
// handlers. Every request is recorded.
class UrlOpener {
public:
    // Starts a program with these arguments; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // The machine's desktop (DISPLAY or WAYLAND_DISPLAY set) and xdg-open.
    UrlOpener();
    UrlOpener(bool desktop, Launcher launcher);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the URL was handed to the desktop.
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

    static bool desktopPresent(const Settings::EnvLookup& env);
    static bool openableUrl(const std::string& url);

private:
    void reapChildren();

    bool desktop_ = false;
    Launcher launcher_;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
};

}  // namespace platform
