#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace platform {

class Engine;

// What a simulation did, line by line, for replays and tests to compare: each entry is
// "<frame> <channel> <text>". It knows nothing of the game; callers choose the channels and texts.
// Off by default. The static record calls cost one test of a pointer while no log is on, and a
// formatting call formats nothing then.
// The engine's service: Engine::service<EventLog>(); at most one log records at a time (the one
// switched on last).
class EventLog {
public:
    explicit EventLog(Engine& engine);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void setOn(bool on);
    bool on() const { return active_ == this; }

    // Appends "<frame> <channel> <text>" to the log that is on; nothing when none is.
    static void record(std::string_view channel, std::string_view text) {
        if (active_) active_->add(channel, text);
    }
    template <class... Args>
    static void record(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        if (active_) active_->add(channel, fmt::format(format, std::forward<Args>(args)...));
    }
    static bool recording() { return active_ != nullptr; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // 64-bit FNV-1a of lines joined by "\n", taken line by line so that the lines need not stay.
    class LineHash {
    public:
        void add(std::string_view line) {
            if (any_) mix('\n');
            any_ = true;
            for (char c : line) mix(static_cast<unsigned char>(c));
        }
        std::uint64_t value() const { return h_; }

    private:
        void mix(unsigned char c) {
            h_ ^= c;
            h_ *= 1099511628211ull;
        }
        std::uint64_t h_ = 14695981039346656037ull;
        bool any_ = false;
    };
    // The LineHash of the lines.
    std::uint64_t hash() const;
    // The last `count` lines joined by "\n" (all of them when there are fewer).
    std::string tail(std::size_t count) const;

private:
    void add(std::string_view channel, std::string_view text);

    static inline EventLog* active_ = nullptr;
    Engine& engine_;
    std::vector<std::string> lines_;
};

}  // namespace platform
