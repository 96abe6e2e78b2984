#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/HookToken.h"

namespace platform {

// Listeners of one event. A listener may subscribe or unsubscribe others (or
// itself) while the event is being sent; the change applies from the next send.
// connect() ties a listener to a token that unsubscribes it when dropped, also
// after the signal itself is gone. A copy starts with the same listeners, not
// tied to the original's tokens.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : state_(std::make_shared<State>(*other.state_)) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    int subscribe(Listener listener) {
        state_->listeners.emplace_back(++state_->lastId, std::move(listener));
        return state_->lastId;
    }
    void unsubscribe(int id) { state_->remove(id); }
    [[nodiscard]] HookToken connect(Listener listener) {
        const int id = subscribe(std::move(listener));
        return HookToken([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->remove(id);
        });
    }
    void emit(Args... args) const {
        auto listeners = state_->listeners;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }
    bool empty() const { return state_->listeners.empty(); }

private:
    struct State {
        std::vector<std::pair<int, Listener>> listeners;
        int lastId = 0;
        void remove(int id) {
            std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
