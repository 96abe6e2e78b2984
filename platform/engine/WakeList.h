#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

// Components idling their frame hooks until some change: the change wakes them all
// (Component::wakeUpdates) and empties the list, so each ask wakes once. The one who asks keeps a
// stamp of the change to ask again only after it moved.
class WakeList {
public:
    void add(Component& c) { waiting_.emplace_back(c); }
    void wakeAll() {
        if (waiting_.empty()) return;
        // Waking may ask again; those asks wait for the next change.
        std::vector<Ref<Component>> woken;
        woken.swap(waiting_);
        for (const Ref<Component>& c : woken) {
            if (Component* live = c.get()) live->wakeUpdates();
        }
    }

private:
    std::vector<Ref<Component>> waiting_;
};

}  // namespace platform
