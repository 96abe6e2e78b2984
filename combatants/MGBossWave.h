#pragma once

// The champion-mode spawner, owned by the game root: the champion, then escort groups on a timer.
// The game root ticks it every frame.
class MGBossWave {
public:
    MGBossWave() = default;
    virtual ~MGBossWave() = default;

    // The per-frame spawning of a champion fight.
    virtual void processWaveData();
};
