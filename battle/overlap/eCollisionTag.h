#pragma once

// What an overlap area is, by its name and its owner's team; also the key of the area registry.
enum class eCollisionTag : int {
    None = -1,
    BeHitTeam1 = 0,
    BeHitTeam2 = 1,
    AttackTeam1 = 2,
    AttackTeam2 = 3,
    TouchEn = 4,
    TouchMy = 5,
    HealTeam1 = 6,
    HealTeam2 = 7,
    Count = 8,
};
