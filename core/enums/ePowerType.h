#pragma once

// How a heal amount is read: an absolute amount or a rate of the target's HP.
enum class ePowerType : int {
    None = 0,
    Abs = 1,
    Rate = 2,
};
