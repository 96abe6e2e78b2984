#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/FramePhase.h"
#include "platform/engine/HookToken.h"

namespace platform {

// Callbacks that other platform modules (input, HTTP, tweens, rendering, the preference store) register
// with the frame loop, so the engine runs them without knowing them. Within a phase callbacks run by
// `order`, then in registration order. Callbacks may register or drop others while running; a callback
// added during its phase first runs in the next frame.
class FrameHooks {
public:
    FrameHooks();
    ~FrameHooks();

    [[nodiscard]] HookToken add(FramePhase phase, std::function<void()> callback, int order = 0);
    // Application events, delivered after the components' own hooks (OnApplicationFocus, ...).
    [[nodiscard]] HookToken onFocus(std::function<void(bool hasFocus)> listener);
    [[nodiscard]] HookToken onPause(std::function<void(bool paused)> listener);
    [[nodiscard]] HookToken onQuit(std::function<void()> listener);

    // Inline, so that a phase without callbacks costs one test.
    void run(FramePhase phase) {
        List<std::function<void()>>& list = state_->phases[static_cast<std::size_t>(phase)];
        if (!list.entries.empty()) runPhase(list);
    }
    void sendFocus(bool hasFocus);
    void sendPause(bool paused);
    void sendQuit();

private:
    template <class Fn>
    struct Node {
        Fn fn;
        bool removed = false;
    };
    template <class Fn>
    struct Entry {
        std::uint64_t id;
        int order;
        // On the heap, so a callback keeps its place while it adds others and the list grows.
        std::unique_ptr<Node<Fn>> node;
    };
    template <class Fn>
    struct List {
        std::vector<Entry<Fn>> entries;
        // The entries' callbacks in order, as of the last change to the entries: what a pass calls
        // when it is not nested in another pass of the same list.
        std::vector<Node<Fn>*> steady;
        bool steadyKnown = false;
        int running = 0;
        bool dirty = false;
    };
    struct State {
        std::uint64_t nextId = 1;
        std::array<List<std::function<void()>>, kFramePhaseCount> phases;
        List<std::function<void(bool)>> focus, pause;
        List<std::function<void()>> quit;
    };

    template <class Fn>
    HookToken addTo(List<Fn> State::*list, std::size_t phase, Fn fn, int order);
    void runPhase(List<std::function<void()>>& list);
    // Calls the entries with ids up to lastId: those of the list when the pass begins.
    template <class Fn, class... Args>
    static void runList(List<Fn>& list, std::uint64_t lastId, Args... args);
    template <class Fn>
    static void eraseRemoved(List<Fn>& list);
    // Ids grow across every list, so each entry made so far has one up to this.
    std::uint64_t lastId() const { return state_->nextId - 1; }

    std::shared_ptr<State> state_;
};

}  // namespace platform
