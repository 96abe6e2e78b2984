#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/eTeam.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Ref.h"

class CONChamp;

// The champion manager, owned by the game root: the live champions by kind and team, the enemy's
// WP and the casts the champion AI orders. The game root ticks it every frame. Only Team2 has a
// list; a dead champion stays listed until the game root goes.
class MGChamp {
public:
    MGChamp();
    virtual ~MGChamp() = default;

    // The enemy's WP refill while a champion fight runs.
    virtual void update();
    // Team2's WP rises by the regeneration rate, held within 0 .. _maxWP.
    void generateWP();

    // Registers a spawned champion under (kind, Team2) and has its skill read its data; a pair
    // already registered changes nothing.
    void addChampDicList(ePrefabs kind, CONChamp& champ);
    CONChamp* getChamp(ePrefabs kind, eTeam team) const;
    // The cast: the champion's team pays its skill cost and the champion goes to SkillReady;
    // nothing without a champion of the pair.
    void pushedChamp(ePrefabs kind, eTeam team);
    // Every champion of the team regains that fraction of the champion HP, capped.
    void healAllChamp(eTeam team, float fraction);
    // That side's list (empty for a side without one) and its length.
    const std::vector<platform::Ref<CONChamp>>& getChampList(eTeam team) const;
    int getChampCount(eTeam team) const;
    // Whether a champion of Team2 is preparing a skill; only one may at a time.
    bool isSkillReadyChamp(eTeam team) const;

    std::map<eTeam, std::vector<platform::Ref<CONChamp>>> _conChampList;
    std::map<std::pair<ePrefabs, eTeam>, platform::Ref<CONChamp>> _conChampDic;
};
