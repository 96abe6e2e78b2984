#pragma once

// The endless wave builder and spawner, owned by the game root. Its construction builds the wave of
// the saved wave index and its per-frame step spawns the groups; both arrive with the monsters.
class MGWave {
public:
    MGWave() = default;
    virtual ~MGWave() = default;

    // The wave timer, then the spawning of the next group while a stage runs.
    virtual void update();
};
