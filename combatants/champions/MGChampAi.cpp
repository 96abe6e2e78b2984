/*
 * Plays the enemy side of a champion fight as an endless chain of actions. StartAi clears the
 * state and calls act, which takes an action from the queue and starts the routine of that name;
 * the routine calls act again when it ends. Skill picks a champion with the fewest casts and waits
 * until it can cast, and Wait lets WP grow and then forgets the cast counts.
 */
#include "combatants/champions/MGChampAi.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/MGChamp.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

using platform::NextFrame;
using platform::Routine;
using Status = eCharacterStatus;

namespace {

MGChamp* champs() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gChampManager.get() : nullptr;
}

float enemyWp() {
    return GamePlayData::_wpDic[eTeam::Team2];
}

}  // namespace

void MGChampAi::describe(platform::TypeBuilder<MGChampAi>& t) {
    t.routine("Skill", &MGChampAi::Skill).routine("Wait", &MGChampAi::Wait);
}

void MGChampAi::Awake() {
    GameSceneClass::_gMGChampAi = this;
    _myActQueue = {};
    _champSkillCnt.clear();
    _selectedChampList.clear();
    _champList.clear();
}

void MGChampAi::StartAi() {
    _myActQueue = {};
    _selectedChampList.clear();
    _champSkillCnt.clear();
    _champList.clear();
    act();
}

void MGChampAi::act() {
    const std::int64_t frame = platform::Time::frameCount();
    if (frame != startFrame_) {
        startFrame_ = frame;
        startsInFrame_ = 0;
    }
    // Actions that end at once chain inside one another: a whole queue of them in one frame is
    // the most that can mean anything.
    if (startsInFrame_ >= kQueueLength) {
        // The next frame has a new frame number, so act resets the count there and the chain goes
        // on.
        StartCoroutine(actNextFrame(), "actNextFrame");
        return;
    }
    ++startsInFrame_;
    if (_myActQueue.empty()) {
        // The upper bound is exclusive: the draw gives 0 for Skill or 1 for Wait, never Count.
        for (int i = 0; i < kQueueLength; ++i)
            _myActQueue.push(static_cast<eChampAiAction>(platform::Random::Range(0, 2)));
    }
    const eChampAiAction action = _myActQueue.front();
    _myActQueue.pop();
    // The enum name doubles as the routine name, so each drawable action must be registered under
    // it in describe.
    const std::string name = EnumName(action);
    if (platform::EventLog::recording()) platform::EventLog::record("ai", "{}", name);
    StartCoroutine(std::string_view(name));
}

Routine MGChampAi::actNextFrame() {
    co_await NextFrame{};
    act();
}

// Counts are kept by kind, and a kind without an entry counts as 0. With counts 2, 1 and 1 the
// fewest is 1, and one of the last two is drawn. If no reference is alive, _selectedChamp stays
// empty.
void MGChampAi::selectSkillChamp() {
    _selectedChamp = nullptr;
    MGChamp* manager = champs();
    if (!manager) return;
    _champList = manager->getChampList(eTeam::Team2);
    const auto casts = [this](const CONChamp& champ) {
        const auto found = _champSkillCnt.find(champ._myKind);
        return found != _champSkillCnt.end() ? found->second : 0;
    };
    int fewest = INT_MAX;
    for (const platform::Ref<CONChamp>& champ : _champList) {
        if (champ) fewest = std::min(fewest, casts(*champ));
    }
    for (const platform::Ref<CONChamp>& champ : _champList) {
        if (champ && casts(*champ) == fewest) _selectedChampList.push_back(champ);
    }
    if (!_selectedChampList.empty()) {
        const int pick = platform::Random::Range(0, static_cast<int>(_selectedChampList.size()));
        _selectedChamp = _selectedChampList[static_cast<std::size_t>(pick)];
    }
}

Routine MGChampAi::Skill() {
    // selectSkillChamp only appends, so candidates of the previous action must go first.
    _selectedChampList.clear();
    if (MGChamp* manager = champs(); manager && manager->getChampCount(eTeam::Team2) >= 1) selectSkillChamp();
    bool done = false;
    while (true) {
        CONChamp* champ = _selectedChamp.get();
        if (!champ || done) {
            act();
            co_return;
        }
        const Status status = champ->getStatus();
        // Checked anew every frame, so the action waits as long as needed. The WP test keeps
        // pushedChamp from charging more than the enemy has.
        if ((status == Status::DelayAfter || status == Status::Move) && enemyWp() >= champ->getSkillWp() &&
            champ->ableToUseSkill()) {
            if (MGChamp* manager = champs()) manager->pushedChamp(champ->_myKind, eTeam::Team2);
            ++_champSkillCnt[champ->_myKind];
            done = true;
        }
        // A dead champion will not cast, so the action ends instead of waiting on it.
        if (champ->getStatus() == Status::Death) done = true;
        co_await NextFrame{};
    }
}

// Waits for up to three changes of the whole part of the WP. From 4.2 with a maximum of 10 the gap
// is 5.8, so it waits for 5, 6 and 7. From 8.5 the steps are 1.5, then 0.5 at 9 and -0.5 at 10,
// which ends it.
Routine MGChampAi::Wait() {
    const float gap = Environments::_maxWP - enemyWp();
    float steps = gap >= 3 ? 3.0f : gap;
    float lastWhole = std::floor(enemyWp());
    while (true) {
        if (steps <= 0) {
            // Puts all kinds back on an equal footing for the next choice.
            _champSkillCnt.clear();
            act();
            co_return;
        }
        const float whole = std::floor(enemyWp());
        if (whole != lastWhole) {
            steps -= 1;
            lastWhole = whole;
        }
        co_await NextFrame{};
    }
}
