#pragma once

#include "platform/tween/PropertyTween.h"

namespace platform {

// Moves a position to its end in `count` hops of height `power` above the straight path; the ease
// shapes the travel along the path, the hops are evenly spaced in time.
class JumpTween : public PropertyTween<Vector3> {
public:
    JumpTween(Getter get, Setter set, Alive alive, Vector3 to, float power, int count, float duration)
        : PropertyTween<Vector3>(std::move(get), std::move(set), std::move(alive), to, duration),
          power_(power),
          count_(count < 1 ? 1 : count) {}

protected:
    void renderAt(double time, int) override;

private:
    float power_;
    int count_;
};

}  // namespace platform
