#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// FieldCodec.h needs GameObject complete for its inline reference codecs.
#include "platform/engine/GameObject.h"

#include "platform/engine/FieldCodec.h"
#include "platform/engine/MethodCall.h"

namespace platform {

// An event of a widget (a button's click, a toggle's change). Listeners set in the template are
// persistent: they are written as method calls by name and survive RemoveAllListeners, which removes
// only the listeners added in code. Persistent listeners run first, then the others in the order added.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        runtime_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    std::size_t runtimeListenerCount() const { return runtime_.size(); }
    std::size_t GetPersistentEventCount() const { return persistent.size(); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        std::vector<MethodCall> calls = persistent;
        std::vector<Entry> listeners = runtime_;
        MethodArg value = toArgument(args...);
        for (const MethodCall& call : calls) call.invoke(value);
        for (const Entry& e : listeners) e.fn(args...);
    }

    std::vector<MethodCall> persistent;

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
    };

    static MethodArg toArgument() { return {}; }
    template <class A>
    static MethodArg toArgument(const A& a) {
        if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, float> || std::is_same_v<A, std::string>) {
            return MethodArg(a);
        } else if constexpr (std::is_integral_v<A>) {
            return MethodArg(static_cast<int>(a));
        } else {
            return {};
        }
    }

    std::vector<Entry> runtime_;
    std::uint64_t nextId_ = 1;
};

// In templates a list of listeners: [{"target": {"ref": "/"}, "method": "OnClickButton", "arg": ...}].
// A copy of a live object copies only these.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static FieldSetter<UiEvent<Args...>> parse(const Json& value, ParseContext& ctx) {
        FieldSetter<std::vector<MethodCall>> calls = FieldCodec<std::vector<MethodCall>>::parse(value, ctx);
        return [calls = std::move(calls)](UiEvent<Args...>& target, InstanceContext& inst) {
            calls(target.persistent, inst);
        };
    }
    static void clone(const UiEvent<Args...>& s, UiEvent<Args...>& d, CloneContext& ctx) {
        FieldCodec<std::vector<MethodCall>>::clone(s.persistent, d.persistent, ctx);
    }
};

}  // namespace platform
