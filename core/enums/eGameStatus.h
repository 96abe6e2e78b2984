#pragma once

// Whether play runs, is paused, waits for the loading screen or is driven by a tutorial.
enum class eGameStatus : int {
    None = 0,
    Playing = 1,
    Paused = 2,
    Lodding = 3,  // the loading screen is up
    Tutorial = 4,
};
