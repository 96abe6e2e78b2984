#pragma once

// Physical and magic power of one attack.
struct sAttackPower {
    float _pPower = 0;
    float _mPower = 0;

    sAttackPower() = default;
    sAttackPower(float pPower, float mPower) : _pPower(pPower), _mPower(mPower) {}

    static sAttackPower zero() { return {0, 0}; }

    bool operator==(const sAttackPower&) const = default;
};
