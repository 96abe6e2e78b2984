#include "platform/engine/EventLog.h"

#include "platform/engine/Engine.h"

namespace platform {

EventLog::EventLog(Engine& engine) : engine_(engine) {}

EventLog::~EventLog() {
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
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t h = kOffset;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= kPrime;
    };
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) mix('\n');
        for (char c : lines_[i]) mix(static_cast<unsigned char>(c));
    }
    return h;
}

std::string EventLog::tail(std::size_t count) const {
    std::string out;
    const std::size_t first = lines_.size() > count ? lines_.size() - count : 0;
    for (std::size_t i = first; i < lines_.size(); ++i) {
        if (i > first) out += '\n';
        out += lines_[i];
    }
    return out;
}

}  // namespace platform
