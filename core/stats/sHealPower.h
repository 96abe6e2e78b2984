#pragma once

#include "core/enums/ePowerType.h"

// The amount of one heal and whether it is absolute or a rate.
struct sHealPower {
    ePowerType _type = ePowerType::None;
    float _hPower = 0;

    sHealPower() = default;
    sHealPower(float hPower, ePowerType type) : _type(type), _hPower(hPower) {}

    static sHealPower zero() { return {0, ePowerType::Abs}; }

    bool operator==(const sHealPower&) const = default;
};
