#include "platform/engine/FrameHooks.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace platform {

FrameHooks::FrameHooks() : state_(std::make_shared<State>()) {}
FrameHooks::~FrameHooks() = default;

template <class Fn>
HookToken FrameHooks::addTo(List<Fn> State::*member, std::size_t phase, Fn fn, int order) {
    std::uint64_t id = state_->nextId++;
    auto listOf = [member, phase](State& s) -> List<Fn>& {
        if constexpr (std::is_same_v<Fn, std::function<void()>>) {
            if (member == nullptr) return s.phases[phase];
        } else {
            (void)phase;  // only the phase lists are chosen by phase
        }
        return s.*member;
    };
    List<Fn>& list = listOf(*state_);
    // Keep the list sorted by order; equal orders stay in registration order.
    auto at = std::upper_bound(list.entries.begin(), list.entries.end(), order,
                               [](int o, const Entry<Fn>& e) { return o < e.order; });
    list.entries.insert(at, Entry<Fn>{id, order, std::make_unique<Fn>(std::move(fn))});
    std::weak_ptr<State> weak = state_;
    return HookToken([weak, listOf, id] {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        List<Fn>& l = listOf(*state);
        for (auto& e : l.entries) {
            if (e.id == id) e.removed = true;
        }
        l.dirty = true;
        if (l.running == 0) {
            std::erase_if(l.entries, [](const Entry<Fn>& e) { return e.removed; });
            l.dirty = false;
        }
    });
}

template <class Fn, class... Args>
void FrameHooks::runList(List<Fn>& list, std::uint64_t lastId, Args... args) {
    ++list.running;
    // Entries added while running go to the sorted list but carry ids past this pass's last one.
    // Nothing is erased during a pass, so an entry only moves towards the end when a callback adds
    // one before it: after each call the index is moved on to where the called entry is now.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (list.entries[i].removed || list.entries[i].id > lastId) continue;
        const std::uint64_t id = list.entries[i].id;
        Fn& fn = *list.entries[i].fn;
        try {
            fn(args...);
        } catch (const std::exception& e) {
            spdlog::error("frame callback failed: {}", e.what());
        }
        while (list.entries[i].id != id) ++i;
    }
    if (--list.running == 0 && list.dirty) {
        std::erase_if(list.entries, [](const Entry<Fn>& e) { return e.removed; });
        list.dirty = false;
    }
}

HookToken FrameHooks::add(FramePhase phase, std::function<void()> callback, int order) {
    return addTo<std::function<void()>>(nullptr, static_cast<std::size_t>(phase), std::move(callback), order);
}
HookToken FrameHooks::onFocus(std::function<void(bool)> listener) {
    return addTo(&State::focus, 0, std::move(listener), 0);
}
HookToken FrameHooks::onPause(std::function<void(bool)> listener) {
    return addTo(&State::pause, 0, std::move(listener), 0);
}
HookToken FrameHooks::onQuit(std::function<void()> listener) {
    return addTo(&State::quit, 0, std::move(listener), 0);
}

void FrameHooks::run(FramePhase phase) {
    List<std::function<void()>>& list = state_->phases[static_cast<std::size_t>(phase)];
    if (!list.entries.empty()) runList(list, lastId());
}
void FrameHooks::sendFocus(bool hasFocus) {
    runList(state_->focus, lastId(), hasFocus);
}
void FrameHooks::sendPause(bool paused) {
    runList(state_->pause, lastId(), paused);
}
void FrameHooks::sendQuit() {
    runList(state_->quit, lastId());
}

}  // namespace platform
