#pragma once

#include "battle/shots/CONArrow.h"

// The archer hero's arrow: the flight of CONArrow, slower in the two near bands above y 5, coming
// down at the aimed y itself.
class CONArcherArrow : public CONArrow {
public:
    static void describe(platform::TypeBuilder<CONArcherArrow>& t);

protected:
    ePrefabs debrisOf(ePrefabs kind) const override;
    float landingDrop() const override { return 0.0f; }
    float nearSpeed() const override { return 10.0f; }
    float nearestSpeed() const override { return 5.0f; }
};
