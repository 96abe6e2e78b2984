#pragma once

// The champion manager, owned by the game root: the live champions, the enemy's WP and the casts
// the champion AI orders. The game root ticks it every frame.
class MGChamp {
public:
    MGChamp() = default;
    virtual ~MGChamp() = default;

    // The enemy's WP refill while a champion fight runs.
    virtual void update();
};
