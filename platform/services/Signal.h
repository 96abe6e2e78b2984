#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Listeners of one event. A listener may subscribe or unsubscribe others (or
// itself) while the event is being sent; the change applies from the next send.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int subscribe(Listener listener) {
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }
    void unsubscribe(int id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void emit(Args... args) const {
        auto listeners = _listeners;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }
    bool empty() const { return _listeners.empty(); }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _lastId = 0;
};

}  // namespace platform
