#pragma once

#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

// The log lines written at `level` or above while it lives, in `pattern`, without their line ends;
// the usual logger is back when it goes.
class LogCapture {
public:
    explicit LogCapture(spdlog::level::level_enum level = spdlog::level::warn, const char* pattern = "%l %v")
        : usual_(spdlog::default_logger()), ring_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        auto capture = std::make_shared<spdlog::logger>("capture", ring_);
        capture->set_level(level);
        capture->set_pattern(pattern);
        spdlog::set_default_logger(capture);
    }
    ~LogCapture() { spdlog::set_default_logger(usual_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> found = ring_->last_formatted();
        for (std::string& line : found)
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return found;
    }
    // How many captured lines contain the text.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::shared_ptr<spdlog::logger> usual_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring_;
};
