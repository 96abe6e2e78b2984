#pragma once

#include "platform/engine/Vector3.h"

// The flight numbers the shots share.
class ShotMaths {
public:
    ShotMaths() = delete;

    // An arrow's speed band: horizontal speed, its multiplier and the two factors on the aimed x.
    struct ArrowBand {
        float xVel = 0;
        float distanceVel = 1;
        float aimFactor = 1;
        float aimFactor2 = 1;
    };
    // The band for an aim `distance` away from the castle at height `targetY`; above y 5 the two
    // bands nearest the castle fly at `nearSpeed` (from 5 to under 11) and `nearestSpeed` (under 5).
    static ArrowBand arrowBand(float distance, float targetY, float nearSpeed, float nearestSpeed);
    // The x of the player's castle; 0 when there is none.
    static float castleX();
    // atan2 of the velocity in degrees, -180 to 180.
    static float headingDegrees(const platform::Vector3& velocity);
    // Degrees brought into 0 to under 360.
    static float normalizedDegrees(float degrees);
};
