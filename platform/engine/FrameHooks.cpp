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
    list.entries.insert(at, Entry<Fn>{id, order, std::make_unique<Node<Fn>>(Node<Fn>{std::move(fn)})});
    list.steadyKnown = false;
    std::weak_ptr<State> weak = state_;
    return HookToken([weak, listOf, id] {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        List<Fn>& l = listOf(*state);
        for (auto& e : l.entries) {
            if (e.id == id) e.node->removed = true;
        }
        l.dirty = true;
        if (l.running == 0) eraseRemoved(l);
    });
}

template <class Fn>
void FrameHooks::eraseRemoved(List<Fn>& list) {
    std::erase_if(list.entries, [](const Entry<Fn>& e) { return e.node->removed; });
    list.steadyKnown = false;
    list.dirty = false;
}

template <class Fn, class... Args>
void FrameHooks::runList(List<Fn>& list, std::uint64_t lastId, Args... args) {
    ++list.running;
    // Entries added while running go to the sorted list but carry ids past this pass's last one.
    // Nothing is erased during a pass, so an entry only moves towards the end when a callback adds
    // one before it: after each call the index is moved on to where the called entry is now.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (list.entries[i].node->removed || list.entries[i].id > lastId) continue;
        const std::uint64_t id = list.entries[i].id;
        Fn& fn = list.entries[i].node->fn;
        try {
            fn(args...);
        } catch (const std::exception& e) {
            spdlog::error("frame callback failed: {}", e.what());
        }
        while (list.entries[i].id != id) ++i;
    }
    if (--list.running == 0 && list.dirty) eraseRemoved(list);
}

void FrameHooks::runPhase(List<std::function<void()>>& list) {
    // Nested in a pass of the same list: entries may have been added since that pass began.
    if (list.running != 0) {
        runList(list, lastId());
        return;
    }
    if (!list.steadyKnown) {
        list.steady.clear();
        for (const auto& e : list.entries) list.steady.push_back(e.node.get());
        list.steadyKnown = true;
    }
    // Entries added meanwhile go to the entries alone, and none is erased while this runs, so the
    // callbacks of the pass stay where they are; one removed meanwhile is passed by.
    ++list.running;
    for (Node<std::function<void()>>* node : list.steady) {
        if (node->removed) continue;
        try {
            node->fn();
        } catch (const std::exception& e) {
            spdlog::error("frame callback failed: {}", e.what());
        }
    }
    if (--list.running == 0 && list.dirty) eraseRemoved(list);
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
