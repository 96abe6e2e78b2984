#pragma once

// The hero manager, owned by the game root: WP regeneration, summon cool-downs, the hero registry
// and skill casting. The game root ticks it every frame.
class MGHero {
public:
    MGHero() = default;
    virtual ~MGHero() = default;

    // WP regeneration and summon cool-downs while a stage or champion fight runs.
    virtual void update();
};
