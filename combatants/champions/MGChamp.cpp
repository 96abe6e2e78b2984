/*
 * Registers the enemy's champions, refills the enemy's WP during a champion fight and carries out
 * casts and team heals. One champion is held both in a map by kind and team, for casts, and in a
 * team list, for heals, counts and the AI's choice.
 */
#include "combatants/champions/MGChamp.h"

#include <algorithm>

#include "battle/managers/GamePlayData.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/CONChampSkill.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/Time.h"

MGChamp::MGChamp() {
    // The lookup alone creates Team2's empty list.
    _conChampList[eTeam::Team2];
}

void MGChamp::update() {
    if (Global::_bDuringChampMode) generateWP();
}

void MGChamp::generateWP() {
    float& wp = GamePlayData::_wpDic[eTeam::Team2];
    // With a rate of 0.5, a frame of 0.02 s adds 0.01 WP.
    wp += platform::Time::deltaTime() * Environments::_WP_RATE_TIME;
    wp = std::clamp(wp, 0.0f, Environments::_maxWP);
}

void MGChamp::addChampDicList(ePrefabs kind, CONChamp& champ) {
    const auto key = std::make_pair(kind, eTeam::Team2);
    if (_conChampDic.contains(key)) return;
    _conChampDic.emplace(key, platform::Ref<CONChamp>(&champ));
    _conChampList[eTeam::Team2].emplace_back(&champ);
    if (CONChampSkill* skill = champ._myChampSkill.get()) skill->SetSkillData();
}

CONChamp* MGChamp::getChamp(ePrefabs kind, eTeam team) const {
    const auto found = _conChampDic.find({kind, team});
    return found != _conChampDic.end() ? found->second.get() : nullptr;
}

// Does not check that the WP covers the cost: the caller must have done so, as MGChampAi::Skill
// does. The team charged is the champion's own _myTeam.
void MGChamp::pushedChamp(ePrefabs kind, eTeam team) {
    CONChamp* champ = getChamp(kind, team);
    if (!champ) return;
    GamePlayData::_wpDic[champ->_myTeam] -= champ->getSkillWp();
    champ->doSkill();
}

void MGChamp::healAllChamp(eTeam team, float fraction) {
    for (const platform::Ref<CONChamp>& champ : getChampList(team)) {
        if (CONChamp* c = champ.get()) c->heal(fraction);
    }
}

const std::vector<platform::Ref<CONChamp>>& MGChamp::getChampList(eTeam team) const {
    // Static, so the reference returned for a side without a list stays valid after the call.
    static const std::vector<platform::Ref<CONChamp>> none;
    const auto found = _conChampList.find(team);
    return found != _conChampList.end() ? found->second : none;
}

int MGChamp::getChampCount(eTeam team) const {
    return static_cast<int>(getChampList(team).size());
}

bool MGChamp::isSkillReadyChamp(eTeam) const {
    const auto& list = getChampList(eTeam::Team2);
    // An emptied reference is tested first, so it counts as not ready.
    return std::any_of(list.begin(), list.end(), [](const platform::Ref<CONChamp>& champ) {
        return champ && champ->getStatus() == eCharacterStatus::SkillReady;
    });
}
