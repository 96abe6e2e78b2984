#pragma once

#include <cstdint>
#include <map>
#include <queue>
#include <vector>

#include "combatants/champions/eChampAiAction.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

class CONChamp;

// The enemy's player in a champion fight (child "MGChampAi" of the game root's template): it
// alternates random Skill actions (cast an armed skill as soon as the champion may) and Wait
// actions (let the enemy WP rise), each a routine started by its name; each action starts the next
// when it ends. It never chooses the skill: the champion arms that itself.
//
// Actions that end at once (no champion yet, a Wait at full WP) start the next within the same
// frame; at most one queue of them (10) starts in a frame, a further one waits for the next frame.
//
// Event log, channel "ai": "Skill" or "Wait" as an action starts.
class MGChampAi : public platform::Component {
public:
    static constexpr int kQueueLength = 10;

    static void describe(platform::TypeBuilder<MGChampAi>& t);

    // A new sequence for a champion fight: queue, counts and lists cleared, then act.
    void StartAi();
    // Refills an empty queue with 10 random actions and starts the first.
    void act();
    // Chooses _selectedChamp among the enemy champions with the fewest casts, each equally likely.
    void selectSkillChamp();

    std::queue<eChampAiAction> _myActQueue;
    std::map<ePrefabs, int> _champSkillCnt;
    std::vector<platform::Ref<CONChamp>> _selectedChampList;
    // Empty stands for none.
    std::vector<platform::Ref<CONChamp>> _champList;
    platform::Ref<CONChamp> _selectedChamp;

protected:
    void Awake() override;

    platform::Routine Skill();
    platform::Routine Wait();

private:
    platform::Routine actNextFrame();

    std::int64_t startFrame_ = -1;
    int startsInFrame_ = 0;
};
