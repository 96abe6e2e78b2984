#pragma once

#include "platform/engine/Vector3.h"

// What Global::genWPObj hands the making of a WP pickup to: the battle's kill statistics register
// themselves with Global::SetWpPickupSource while they live, since they keep the count of pickups.
class WpPickupSource {
public:
    // A pickup 1.5 below the position, unless four are out.
    virtual void genWPObj(const platform::Vector3& position) = 0;

protected:
    ~WpPickupSource() = default;
};
