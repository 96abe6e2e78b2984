#pragma once

// The endless wave builder and spawner, owned by the game root and ticked by it every frame.
class MGWave {
public:
    MGWave() = default;
    virtual ~MGWave() = default;

    // The wave timer, then the spawning of the next group while a stage runs.
    virtual void update();
};
