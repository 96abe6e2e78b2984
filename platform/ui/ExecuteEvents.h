#pragma once

#include "platform/engine/GameObject.h"

namespace platform {

// Finding and calling event handlers on objects.
class ExecuteEvents {
public:
    // Whether the object has an enabled component implementing H.
    template <class H>
    static bool handles(const GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        for (const auto& c : object.components()) {
            if (c->enabled() && dynamic_cast<H*>(c.get())) return true;
        }
        return false;
    }

    // The object itself or its first parent that handles H; nullptr when none does.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* g = start; g; g = g->parent()) {
            if (handles<H>(*g)) return g;
        }
        return nullptr;
    }

    // Calls every enabled handler of the object; false when it has none.
    template <class H, class Fn>
    static bool Execute(GameObject* target, Fn&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        bool any = false;
        // A handler may add components; walk a copy of the list.
        std::vector<Component*> components;
        for (const auto& c : target->components()) components.push_back(c.get());
        for (Component* c : components) {
            auto* h = dynamic_cast<H*>(c);
            if (!h || !c->enabled()) continue;
            call(*h);
            any = true;
        }
        return any;
    }

    // Bubbles up from `start`; returns the object that handled it, nullptr when none did.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* start, Fn&& call) {
        GameObject* handler = GetEventHandler<H>(start);
        if (handler) Execute<H>(handler, call);
        return handler;
    }
};

}  // namespace platform
