#pragma once

#include <array>
#include <vector>

#include "battle/eTeam.h"
#include "platform/engine/Ref.h"

class CONEntity;

// The manager of the two teams, owned by the game root: the live actors of each side in joining
// order and the monsters attacking the castle.
class MGTeam {
public:
    // Appends the entity to the team's list, gives it the team (its areas register) and turns it
    // to face the enemy.
    void addTeam(CONEntity& entity, eTeam team);
    // For Team1 and Team2: the entity leaves the list (first occurrence) and the castle attackers,
    // and its team and opposite team become None.
    void removeTeam(CONEntity& entity, eTeam team);

    std::array<std::vector<platform::Ref<CONEntity>>, 2> _charListTeamArray;
    std::vector<platform::Ref<CONEntity>> _baseAttackers;
};
