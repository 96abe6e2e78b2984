#pragma once

#include "platform/engine/WallClock.h"

namespace platform {

// A clock that only moves when told to, for tests and reproducible runs.
class FakeWallClock : public WallClock {
public:
    explicit FakeWallClock(double unixSeconds = 0) : now_(unixSeconds) {}

    double unixSeconds() const override { return now_; }
    void set(double unixSeconds) { now_ = unixSeconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace platform
