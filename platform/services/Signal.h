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
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void emit(Args... args) const {
        auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace platform
