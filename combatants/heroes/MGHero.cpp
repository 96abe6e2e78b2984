/*
 * Keeps the roster of summoned heroes, the waits before fallen ones return, and the growth of
 * Team1's skill points. createHeroInLobby adds a hero to both a lookup by kind and team and a
 * per-team list; heroDead removes it from both and starts its cool-down. update advances the
 * points and the cool-downs, and pushedHero spends points on a skill. The target searches walk the
 * team list in order, and the single-target ones fall back to the stage's base.
 */
#include "combatants/heroes/MGHero.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/skills/CONSkill.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserTownData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using platform::Ref;

namespace {

// The stage's base of the team: the castle for Team1.
CONEntity* baseOf(eTeam team) {
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr || !game->_gStageManager) return nullptr;
    return game->_gStageManager->getBaseEntity(team);
}

}  // namespace

MGHero::MGHero() {
    // Indexing creates an empty list for each side, so both keys exist from the start.
    _conHeroList[eTeam::Team1];
    _conHeroList[eTeam::Team2];
    for (HeroCoolDown& slot : _coolDownList) slot.init();
    UserData::_myHeroData.ForEach([this](ePrefabs kind, const HeroData& hero) {
        if (!hero._bOwned) return;
        const auto row = Global::_charGrowthDtDic.find(kind);
        if (row == Global::_charGrowthDtDic.end() || row->second == nullptr) {
            spdlog::warn("owned hero {} has no CharacterGrowth row: no summon cool-down", EnumName(kind));
            return;
        }
        // An owned hero starts with its full summon wait already running, as if it had just
        // fallen.
        addCoolDown(eTeam::Team1, kind, row->second->SummonCool());
    });
}

void MGHero::update() {
    if (!Global::_bDuringStage && !Global::_bDuringChampMode) return;
    generateWP();
    summonCoolDown();
}

void MGHero::generateWP() {
    const float n = static_cast<float>(UserTownData::GetManaSpeedUpgradeCnt());
    const float b = UserItemData::_itemBaseData._itemManaSpeed;
    float& wp = GamePlayData::_wpDic[eTeam::Team1];
    // Each upgrade adds a tenth of the base rate and the item bonus adds its own share: n = 5 and
    // b = 0.2 give a factor of 1.7, scaled by this frame's time.
    wp += platform::Time::deltaTime() * (Environments::_WP_RATE_TIME * (n * 0.1f + 1.0f + b));
    wp = std::clamp(wp, 0.0f, Environments::_maxWP);
}

void MGHero::summonCoolDown() {
    const float dt = platform::Time::deltaTime();
    for (HeroCoolDown& slot : _coolDownList) {
        // Counting down and freeing take separate calls. With 0.01 left and a frame of 0.02 the
        // slot goes to -0.01 and stays taken until the next call frees it, so
        // getHeroSummonCoolTime can briefly return a negative time.
        if (slot._coolTime > 0) {
            slot._coolTime -= dt;
        } else if (!slot.isFree()) {
            platform::EventLog::record("cool", "{} freed", EnumName(slot._heroKind));
            slot.init();
        }
    }
}

// The first free slot is taken; when none is free the call changes nothing. Kinds are not checked
// for duplicates, so a second call for the same kind takes a second slot.
void MGHero::addCoolDown(eTeam inTeam, ePrefabs heroKind, float inCoolTime) {
    for (HeroCoolDown& slot : _coolDownList) {
        if (!slot.isFree()) continue;
        slot._team = inTeam;
        slot._heroKind = heroKind;
        slot._coolTime = inCoolTime;
        platform::EventLog::record("cool", "{} taken {:.4f}", EnumName(heroKind), inCoolTime);
        return;
    }
}

CONEntity* MGHero::createHeroInLobby(ePrefabs inHero, int deckNum) {
    HeroData* saved = UserData::_myHeroData.Find(inHero);
    if (saved == nullptr) {
        spdlog::warn("createHeroInLobby: {} has no saved hero record", EnumName(inHero));
        return nullptr;
    }
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr || !game->_gTeamManager) {
        spdlog::error("createHeroInLobby: no team manager for {}", EnumName(inHero));
        return nullptr;
    }
    // The saved number is one above deckNum: 0 is stored as 1. It is written before the actor
    // exists and stays saved if creation then fails.
    saved->_myDeckNum = deckNum + 1;
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    CONEntity* actor = game->_gTeamManager->createTeamCharacter(inHero, eTeam::Team1);
    if (actor == nullptr) return nullptr;
    auto* hero = dynamic_cast<CONHero*>(actor);
    if (hero == nullptr) {
        spdlog::error("createHeroInLobby: the template of {} carries no hero", EnumName(inHero));
        // The caller still gets the actor, but it is neither initialised nor registered.
        return actor;
    }
    hero->initChar(saved->_myLv, 0);
    addHeroDicList(inHero, *hero);
    return actor;
}

// Lookup and list must change together. A second hero of a kind is left out of both while the
// first is registered.
void MGHero::addHeroDicList(ePrefabs inHero, CONHero& heroEn) {
    const auto key = std::make_pair(inHero, eTeam::Team1);
    if (_conHeroDic.count(key) != 0) return;
    _conHeroDic.emplace(key, Ref<CONHero>(heroEn));
    _conHeroList[eTeam::Team1].push_back(heroEn);
}

// The lookup drops its entry by kind, the list by object identity. Erasing invalidates iterators
// into the list, so a death must not be reported from inside a loop over getHeroList's result.
void MGHero::heroDead(CONHero& inCONHero, eTeam inTeam) {
    if (inTeam != eTeam::Team1 && inTeam != eTeam::Team2) return;
    _conHeroDic.erase(std::make_pair(inCONHero._myKind, inTeam));
    std::vector<Ref<CONHero>>& list = _conHeroList[inTeam];
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Ref<CONHero>& ref) { return ref.get() == &inCONHero; });
    if (found != list.end()) list.erase(found);
    addCoolDown(inTeam, inCONHero._myKind, inCONHero.getSummonCool());
}

CONHero* MGHero::getHero(ePrefabs inHero, eTeam inTeam) const {
    const auto found = _conHeroDic.find(std::make_pair(inHero, inTeam));
    return found != _conHeroDic.end() ? found->second.get() : nullptr;
}

int MGHero::getHeroCount(eTeam inTeam) const {
    return static_cast<int>(getHeroList(inTeam).size());
}

// Returns the live list, not a copy. The static empty list gives an unknown team something valid
// to refer to.
const std::vector<Ref<CONHero>>& MGHero::getHeroList(eTeam inTeam) const {
    static const std::vector<Ref<CONHero>> none;
    const auto found = _conHeroList.find(inTeam);
    return found != _conHeroList.end() ? found->second : none;
}

float MGHero::getHeroSummonCoolTime(ePrefabs inHero, eTeam inTeam) const {
    for (const HeroCoolDown& slot : _coolDownList) {
        if (slot._team == inTeam && slot._heroKind == inHero) return slot._coolTime;
    }
    return 0;
}

float MGHero::getHeroHpRate(ePrefabs inHero, eTeam inTeam) const {
    const CONHero* hero = getHero(inHero, inTeam);
    return hero ? hero->getHpRate() : 0.0f;
}

void MGHero::sendPushed(ePrefabs inHero) {
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (screen == nullptr) return;
    for (const UIHeroSlotButton& slot : screen->_myHeroButtons) {
        UIHeroBtnBattle* button = slot._myButtonBattle.get();
        if (button == nullptr || button->_myKind != inHero) continue;
        button->pushedHeroBtn();
        return;
    }
}

float MGHero::getHeroSkillCoolRate(ePrefabs inHero, eTeam inTeam) const {
    const CONHero* hero = getHero(inHero, inTeam);
    if (hero == nullptr || !hero->_myCONSkill) return 0.0f;
    const float coolTime = hero->getSkillCoolTime();
    // An item bonus as large as the table's cool time leaves nothing to divide by.
    if (!(coolTime > 0)) return 0.0f;
    return hero->_myCONSkill->_curSkillCoolDown / coolTime;
}

bool MGHero::isSkillReadyHero(eTeam) const {
    // Heroes fight for the player only, whichever side asks. A registered hero that is off the
    // battlefield never leaves SkillReady: it must not lock the gate of the others.
    const std::vector<Ref<CONHero>>& list = getHeroList(eTeam::Team1);
    return std::any_of(list.begin(), list.end(), [](const Ref<CONHero>& ref) {
        const CONHero* hero = ref.get();
        return hero && hero->isActive() && hero->getStatus() == eCharacterStatus::SkillReady;
    });
}

void MGHero::pushedHero(ePrefabs inHero, eTeam inTeam) {
    CONHero* hero = getHero(inHero, inTeam);
    // A registered hero off the battlefield would sit in SkillReady for good.
    if (hero == nullptr || !hero->isActive() || !hero->ableToUseSkill()) return;
    // The tests come before the charge, so a refused press costs nothing. The cost is read before
    // activeSkill runs and comes out of the points of the hero's own team.
    const float cost = hero->getSkillWp();
    GamePlayData::_wpDic[hero->_myTeam] -= cost;
    platform::EventLog::record("skill", "{} press {:.4f}", hero->logName(), cost);
    hero->activeSkill(0);
    if (inTeam == eTeam::Team1) sendPushed(inHero);
}

// Ground behind a base is shut out, judged along x only. With Team1's base at -10, a target at -12
// is out and one at -10 is in; for Team2 the comparison is mirrored.
bool MGHero::bInsideOfBaseWithOppoTeam(eTeam inOppoTeam, const CONEntity& target) {
    const CONEntity* base = baseOf(inOppoTeam);
    if (base == nullptr) return false;
    const float x = target.transform().position().x;
    const float baseX = base->transform().position().x;
    if (inOppoTeam == eTeam::Team1) return x >= baseX;
    if (inOppoTeam == eTeam::Team2) return x <= baseX;
    return false;
}

bool MGHero::qualifies(eTeam inOppoTeam, const CONHero& hero, float detectRange,
                       const platform::Vector3& myPosition) const {
    // Distance counts along x alone and the limit is exclusive: with a range of 5, a hero exactly
    // 5 away is out. Without a base for that team no hero qualifies, since the first test fails.
    return bInsideOfBaseWithOppoTeam(inOppoTeam, hero) && hero.getDoingSkillType() != eHitType::Catch &&
           detectRange > std::fabs(myPosition.x - hero.transform().position().x) &&
           hero.getStatus() != eCharacterStatus::Death;
}

// List order decides, not distance: with range 5 from x 0, a qualifying hero at 4 registered
// before one at 1 is returned. The base is tried only when no hero qualifies, under the same
// exclusive range.
CONEntity* MGHero::firstHeroElseBase(eTeam inOppoTeam, float detectRange,
                                     const platform::Vector3& myPosition) const {
    for (const Ref<CONHero>& ref : getHeroList(inOppoTeam)) {
        CONHero* hero = ref.get();
        if (hero && qualifies(inOppoTeam, *hero, detectRange, myPosition)) return hero;
    }
    CONEntity* base = baseOf(inOppoTeam);
    if (base == nullptr || !(detectRange > std::fabs(myPosition.x - base->transform().position().x)))
        return nullptr;
    // A base that is no CONCharacter has no status to test here and is accepted on range alone.
    const auto* baseChar = dynamic_cast<const CONCharacter*>(base);
    if (baseChar && baseChar->getStatus() == eCharacterStatus::Death) return nullptr;
    return base;
}

CONEntity* MGHero::findOneHero(eTeam inOppoTeam, float detectRange,
                               const platform::Vector3& myPosition) const {
    return firstHeroElseBase(inOppoTeam, detectRange, myPosition);
}

// Gives the same answer as findOneHero; health plays no part in the choice.
CONEntity* MGHero::findSingleTargetNearHeroLowHP(eTeam inOppoTeam, float detectRange,
                                                 const platform::Vector3& myPosition) const {
    return firstHeroElseBase(inOppoTeam, detectRange, myPosition);
}

int MGHero::findAllHeroInRange(eTeam inOppoTeam, float detectRange, const platform::Vector3& myPosition,
                               std::vector<Ref<CONHero>>& inList) const {
    inList.clear();
    for (const Ref<CONHero>& ref : getHeroList(inOppoTeam)) {
        CONHero* hero = ref.get();
        if (!hero || !qualifies(inOppoTeam, *hero, detectRange, myPosition)) continue;
        // A hero in Catch status is left out here, though firstHeroElseBase would accept it.
        if (hero->getStatus() == eCharacterStatus::Catch) continue;
        inList.push_back(*hero);
    }
    return static_cast<int>(inList.size());
}

void MGHero::setHerosToBase(eTeam inTeam) {
    const CONEntity* base = baseOf(inTeam);
    if (base == nullptr) return;
    // The offset goes towards higher x for either team: a base at -10 puts the heroes at -6.5.
    // They share that x and keep their own y and z.
    const float x = base->transform().position().x + 3.5f;
    for (const Ref<CONHero>& ref : getHeroList(inTeam)) {
        CONHero* hero = ref.get();
        if (hero == nullptr) continue;
        hero->clearTarget();
        const platform::Vector3 at = hero->transform().position();
        hero->setPosition(x, at.y, at.z);
    }
}
