#pragma once

// The kinds of town worker, also naming the currency bar a worker's yield pulses.
enum class eWorkerType : int {
    None = 0,
    JewelWorker = 1,
    GoldWorker = 2,
    WoodWorker = 3,
    Enhance = 4,
};
