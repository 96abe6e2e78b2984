/*
 * Hands a URL to xdg-open in a child process after checking its scheme and characters. open()
 * records the request first, then goes through the URL check, the desktop check and the launcher,
 * stopping at the first that fails. The ids of started children are kept in children_ and
 * collected without blocking on each later open() and on destruction.
 */
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace platform {

UrlOpener::UrlOpener() : desktop_(desktopPresent(Settings::systemEnvironment())) {
    launcher_ = [this](const std::vector<std::string>& arguments) {
        // argv borrows the characters of the arguments, which outlive the call. The cast only fits
        // the type posix_spawnp takes, and the null pointer ends the list.
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
        children_.push_back(child);
        return true;
    };
}

UrlOpener::UrlOpener(bool desktop, Launcher launcher) : desktop_(desktop), launcher_(std::move(launcher)) {}

UrlOpener::~UrlOpener() {
    // Does not wait: a child that is still running at this point is left running.
    reapChildren();
}

bool UrlOpener::desktopPresent(const Settings::EnvLookup& env) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        auto value = env ? env(name) : std::nullopt;
        if (value && !value->empty()) return true;
    }
    return false;
}

bool UrlOpener::openableUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool scheme =
        lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    const bool printable =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return scheme && printable;
}

void UrlOpener::reapChildren() {
    // waitpid gives 0 while the child still runs. Its id once it has ended, or -1 on an error,
    // takes the entry off the list.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool UrlOpener::open(const std::string& url) {
    reapChildren();
    opened_.push_back(url);
    // Mail links carry the player's ids in their body: the address itself only at debug level.
    spdlog::debug("open URL {}", url);
    if (!openableUrl(url)) {
        spdlog::warn("open URL: refused a URL that is not http, https or mailto");
        return false;
    }
    if (!desktop_) {
        spdlog::info("open URL: no desktop; the URL is only recorded");
        return false;
    }
    if (!launcher_ || !launcher_({"xdg-open", url})) {
        spdlog::warn("open URL: xdg-open could not be started");
        return false;
    }
    return true;
}

}  // namespace platform
