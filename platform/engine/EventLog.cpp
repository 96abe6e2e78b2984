/*
 * Entries are stamped with the engine's frame count on arrival and kept in memory until cleared.
 */
#include "platform/engine/EventLog.h"

#include "platform/engine/Engine.h"

namespace platform {

EventLog::EventLog(Engine& engine) : engine_(engine) {}

EventLog::~EventLog() {
    // Another log may have been switched on since, and destroying this one must not stop it.
    if (active_ == this) active_ = nullptr;
}

void EventLog::setOn(bool on) {
    if (on) {
        active_ = this;
    } else if (active_ == this) {
        active_ = nullptr;
    }
}

void EventLog::add(std::string_view channel, std::string_view text) {
    lines_.push_back(fmt::format("{} {} {}", engine_.time().frameCount(), channel, text));
}

std::uint64_t EventLog::hash() const {
    LineHash h;
    for (const std::string& line : lines_) h.add(line);
    return h.value();
}

std::string EventLog::tail(std::size_t count) const {
    std::string out;
    // Testing the size first keeps the unsigned subtraction from wrapping: 10 lines with count 3
    // start at 7, 2 lines at 0.
    const std::size_t first = lines_.size() > count ? lines_.size() - count : 0;
    for (std::size_t i = first; i < lines_.size(); ++i) {
        if (i > first) out += '\n';
        out += lines_[i];
    }
    return out;
}

}  // namespace platform
