#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/eTeam.h"
#include "battle/managers/TeamCentres.h"
#include "battle/overlap/eCollisionTag.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONEntity;
class GDELayerData;

// The manager of the two teams, owned by the game root: the live actors of each side in joining
// order and the monsters attacking the castle. It spawns every unit of either side on a random
// depth lane, answers target searches and re-applies skins, equipment and talents to the player's
// side. Kinds 1300 to 1508 (minions, towers, heroes) are never targets of a search.
class MGTeam {
public:
    // Reads the number of depth lanes once.
    MGTeam();

    // A new actor of the kind from the pool on a random lane, numbered, joined to the team and
    // logged; nullptr (logged) when the kind cannot be made.
    CONEntity* createTeamCharacter(ePrefabs kind, eTeam team);
    // Appends the entity to the team's list, gives it the team (its areas register) and turns it
    // to face the enemy.
    void addTeam(CONEntity& entity, eTeam team);
    // For Team1 and Team2: the entity leaves the list (first occurrence) and the castle attackers,
    // and its team and opposite team become None.
    void removeTeam(CONEntity& entity, eTeam team);
    // Frees every member whose kind lies in 1100..1499 (monsters, minions, towers).
    void removeMinions(eTeam team);
    // Every member's HP becomes 0.
    void killDefeatedTeam(eTeam team);
    // Lists a monster at the castle; one entry per entity id.
    void addBaseAttacker(CONEntity& entity);
    void removeBaseAttackers();
    bool isBaseAttackers() const;

    // The nearest live target whose centre lies strictly within detectRange of myPosition's x:
    // castle attackers first when searching Team2, then the team's list; Team2 targets nearest to
    // the castle (smallest x) win, Team1 targets the farthest forward (largest x). Melee searches
    // skip flying targets, on the player's side only among the castle attackers.
    CONEntity* findSingleTargetNear(eTeam oppoTeam, float detectRange, const platform::Vector3& myPosition,
                                    std::string_view attackType);
    // Fills `list` with up to `count` distinct random targets whose position lies within range:
    // all of them in list order when there are fewer, else in the order drawn.
    void findMultiRndTarget(eTeam oppoTeam, float detectRange, const platform::Vector3& myPosition, int count,
                            std::vector<platform::Ref<CONEntity>>& list);
    // A melee attacker cannot reach a flying target.
    static bool bSkipByUnitType(std::string_view attackType, const CONEntity& entity);

    // After a skin change: the decoration's base sprite, then each of the player's units its skin.
    void InitMySkinData();
    // After an equipment change: item bonuses, attack range, maximum hits and a new detect range.
    void InitMyTeamItemData();
    // After a talent upgrade: item and talent bonuses.
    void InitMyTeamTalentsData();

    std::array<std::vector<platform::Ref<CONEntity>>, 2> _charListTeamArray;
    const GDELayerData* _rndLayerData = nullptr;
    platform::Ref<CONEntity> _createdEn;
    std::vector<platform::Ref<CONEntity>> _removeList, _tempList;
    std::vector<int> _tempIntList;
    std::vector<platform::Ref<CONEntity>> _baseAttackers;
    int layerMaxCount = 0;

private:
    // The overlap registry watches transforms on the channels of its tags; the searches use the
    // ones after them.
    static constexpr int kCentreChannel = static_cast<int>(eCollisionTag::Count);

    std::vector<platform::Ref<CONEntity>>& members(eTeam team);
    float spawnX(ePrefabs kind, eTeam team) const;

    std::array<TeamCentres, 2> memberCentres_{TeamCentres(kCentreChannel), TeamCentres(kCentreChannel + 1)};
    TeamCentres attackerCentres_{kCentreChannel + 2};
};
