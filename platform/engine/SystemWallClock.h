#pragma once

#include "platform/engine/WallClock.h"

namespace platform {

// The machine's local clock.
class SystemWallClock : public WallClock {
public:
    double unixSeconds() const override;
};

}  // namespace platform
