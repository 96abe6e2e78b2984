#pragma once

#include <cstdint>

namespace platform {

// A number that changes whenever any object gets another parent, so that a cache of what lies above an
// object can tell it is stale.
std::uint64_t parentingStamp();

class Component;
// Wakes the component (Component::wakeUpdates) at the next change of any parent, once per ask: a
// component that keeps the stamp it asked at asks again only after the stamp moved.
void wakeAtNextParenting(Component& c);

}  // namespace platform
