#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// Drawing work kept from one frame to the next by a key naming everything it depends on: an entry
// lives while it is used in every frame and goes after the first frame without it, so a screen that
// changes keeps no more than two frames' worth.
template <class Value>
class FrameCache {
public:
    // The entry of `key` (made on first use) and whether it was just made.
    std::pair<Value&, bool> use(const std::string& key) {
        auto [it, fresh] = entries_.try_emplace(key);
        it->second.lastFrame = frame_;
        return {it->second.value, fresh};
    }
    void endFrame() {
        std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastFrame < frame_; });
        ++frame_;
    }
    template <class F>
    void forEach(F f) const {
        for (const auto& [key, entry] : entries_) f(entry.value);
    }

private:
    struct Entry {
        Value value{};
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace platform
