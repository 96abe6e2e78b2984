#include "combatants/heroes/MGAutoSkill.h"

#include <algorithm>
#include <climits>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Waits.h"

namespace {

constexpr const char* kRoutine = "AutoSkill";

MGHero* heroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

}  // namespace

void MGAutoSkill::describe(platform::TypeBuilder<MGAutoSkill>& t) {
    t.method("playAutoSkill", &MGAutoSkill::playAutoSkill).routine(kRoutine, &MGAutoSkill::AutoSkill);
}

void MGAutoSkill::Awake() {
    GameSceneClass::_gMGAutoSkill = this;
    _heroList.reset();
    _selectedHeroList.clear();
    _heroSkillCnt.clear();
}

void MGAutoSkill::playAutoSkill() {
    act();
}

void MGAutoSkill::act() {
    // One chain at most: every enable of the button while the switch is on would add one.
    StopCoroutine(kRoutine);
    if (UserData::_autoSkillOnOff == 1) StartCoroutine(kRoutine);
}

int MGAutoSkill::castCount(ePrefabs kind) const {
    const auto found = _heroSkillCnt.find(kind);
    return found == _heroSkillCnt.end() ? 0 : found->second;
}

void MGAutoSkill::selectSkillHero() {
    _selectedHero = nullptr;
    MGHero* heroes = heroManager();
    if (!heroes) return;
    _heroList = heroes->getHeroList(eTeam::Team1);
    // A registered hero off the battlefield would keep the act waiting for good.
    std::vector<CONHero*> active;
    for (const platform::Ref<CONHero>& ref : *_heroList) {
        if (CONHero* hero = ref.get(); hero && hero->isActive()) active.push_back(hero);
    }
    int least = INT_MAX;
    for (const CONHero* hero : active) least = std::min(least, castCount(hero->_myKind));
    for (CONHero* hero : active) {
        if (castCount(hero->_myKind) == least) _selectedHeroList.emplace_back(hero);
    }
    if (!_selectedHeroList.empty())
        _selectedHero =
            _selectedHeroList[platform::Random::Range(0, static_cast<int>(_selectedHeroList.size()))];
}

platform::Routine MGAutoSkill::AutoSkill() {
    _selectedHeroList.clear();
    bool done = false;
    MGHero* heroes = heroManager();
    if (heroes && heroes->getHeroCount(eTeam::Team1) > 0) selectSkillHero();
    while (true) {
        CONHero* hero = _selectedHero.get();
        if (!hero || done) {
            // With no hero to serve the next look is on the next frame, never in this one.
            if (!hero) co_await platform::NextFrame{};
            act();
            co_return;
        }
        const eCharacterStatus status = hero->getStatus();
        if ((status == eCharacterStatus::DelayAfter || status == eCharacterStatus::Move) && heroes &&
            GamePlayData::_wpDic[eTeam::Team1] >= hero->getSkillWp() && hero->ableToUseSkill()) {
            platform::EventLog::record("auto", "{} cast", hero->logName());
            heroes->pushedHero(hero->_myKind, eTeam::Team1);
            ++_heroSkillCnt[hero->_myKind];
            done = true;
        }
        // A hero that has left the battlefield is served no longer, as a dead one.
        if (status == eCharacterStatus::Death || !hero->isActive()) done = true;
        co_await platform::NextFrame{};
    }
}
