/*
 * Keeps the member list of each side and answers who can be hit. A unit enters through
 * createTeamCharacter, which takes it from the pool, numbers it and hands it to addTeam;
 * removeTeam undoes the joining and also drops it from the castle attackers. Searches walk these
 * lists and pass over emptied handles, dead characters and kinds that are not searchable.
 * _removeList, _tempList and _tempIntList are scratch space shared between calls, so a method
 * using one must not be entered again while it runs. The last three methods push changed skins,
 * equipment and talents onto Team1 units already in the field.
 */
#include "battle/managers/MGTeam.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGPool.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserSkinData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDELayerData.h"
#include "core/tables/GDESkinShopData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

using platform::Ref;
using platform::Vector3;

namespace {

// Team1 and Team2 are the only values with a list. members() uses the team as an array index
// without a test, so its callers check here first or pass a fixed side.
bool isSide(eTeam team) {
    return team == eTeam::Team1 || team == eTeam::Team2;
}

int kindValue(const CONEntity& entity) {
    return static_cast<int>(entity._myKind);
}

// Minions, towers and heroes are never searched for.
bool isSearchable(const CONEntity& entity) {
    // Both bounds belong to the excluded range: 1300 and 1508 are passed over, 1299 and 1509 can
    // be found.
    const int kind = kindValue(entity);
    return kind < 1300 || kind > 1508;
}

bool isDead(const CONEntity& entity) {
    // An entity that is not a character has no status and never counts as dead.
    const CONCharacter* character = entity.asCharacter();
    return character && character->_myStatus == eCharacterStatus::Death;
}

// The equipped-skin entry of each of the player's unit kinds.
int skinEntry(ePrefabs kind) {
    switch (static_cast<int>(kind)) {
        case 1300:
            return 2;
        case 1301:
            return 1;
        case 1333:
            return 3;
        case 1334:
            return 4;
        default:
            return 0;
    }
}

// The first candidate whose centre x is best by `better` (smaller for the castle side, larger for
// the player's side); the first found wins ties.
template <class Better>
CONEntity* nearest(const std::vector<Ref<CONEntity>>& list, TeamCentres& centres, bool flyRule,
                   float detectRange, float x, std::string_view attackType, Better better) {
    const bool skipFlying = flyRule && attackType == "Melee";
    // The centres line up with the list by index, so list[i] is the owner of centreXs[i].
    const std::vector<float>& centreXs = centres.of(list);
    CONEntity* found = nullptr;
    float foundX = 0;
    for (std::size_t i = 0; i < centreXs.size(); ++i) {
        // The range first: it rules out most of the field without looking at the character. Only
        // a better centre can change the choice, so the others are not looked at either.
        const float centreX = centreXs[i];
        // The comparison is strict, so with x 10 and range 5 a centre at 15 is out. Written as a
        // negated less-than, it also drops a centre that is not a number.
        if (!(std::fabs(x - centreX) < detectRange)) continue;
        if (found && !better(centreX, foundX)) continue;
        CONEntity* e = list[i].get();
        if (!e || !isSearchable(*e)) continue;
        if (const CONCharacter* character = e->asCharacter()) {
            if (skipFlying && character->_unitType == "Fly") continue;
            if (character->_myStatus == eCharacterStatus::Death) continue;
        }
        // The best x moves only after every test has passed, so an unfit entry cannot hide a fit
        // one. With `smaller` and centres 2 (dead), 4 and 3, the choice goes to 4 and then to 3.
        found = e;
        foundX = centreX;
    }
    return found;
}

}  // namespace

MGTeam::MGTeam() : layerMaxCount(static_cast<int>(DBLoader::layerDts().size())) {
    if (layerMaxCount == 0) spdlog::error("the Layer table is empty: every unit spawns on the lane (0, 0)");
}

std::vector<Ref<CONEntity>>& MGTeam::members(eTeam team) {
    return _charListTeamArray[static_cast<std::size_t>(team)];
}

float MGTeam::spawnX(ePrefabs kind, eTeam team) const {
    const int k = static_cast<int>(kind);
    // Castle-side kinds stand at fixed offsets from _genPos1, whichever team is given: 1500 at
    // +11.3, 1505 at +9, 1300 at +12.5 and the other kinds from 1500 up at +10.
    if (k >= 1500 || k == 1300) {
        float x = Environments::_genPos1 + 10;
        if (k == 1500) x += 1.3f;
        if (k == 1505) x -= 1;
        if (k == 1300) x += 2.5f;
        return x;
    }
    // Kinds 1100 to 1299 also ignore the team; only what remains starts at its side's own spawn
    // line.
    if (k >= 1100 && k <= 1299) return 13;
    return team == eTeam::Team1 ? Environments::_genPos1 : Environments::_genPos2;
}

CONEntity* MGTeam::createTeamCharacter(ePrefabs kind, eTeam team) {
    // With an empty Layer table the lane is not below the count of 0, so the row stays null and
    // the unit is placed on depth and height 0 instead of reading past the table.
    const int lane = platform::Random::Range(0, layerMaxCount);
    _rndLayerData = lane < layerMaxCount ? &DBLoader::layerDts()[static_cast<std::size_t>(lane)] : nullptr;
    const float yAxis = _rndLayerData ? _rndLayerData->yAxis() : 0.0f;
    const float zAxis = _rndLayerData ? _rndLayerData->zAxis() : 0.0f;
    const float x = spawnX(kind, team);
    MGPool* pool = GameSceneClass::_gMGPool.get();
    CONEntity* actor = pool ? pool->createObj(kind, {x, yAxis + 2.5f, zAxis}) : nullptr;
    // Assigned before the test, so after a failed spawn it is empty and does not still name the
    // previous unit.
    _createdEn = actor;
    if (!actor) {
        spdlog::error("{} cannot be spawned: no pool or no template for the kind", EnumName(kind));
        return nullptr;
    }
    // The number has to be unique and set before the unit can reach the castle, because the
    // attacker list tells its entries apart by it.
    actor->_myId = Global::_entityIdNumber++;
    // Flyers start 5 above the lane instead of 2.5: on a lane at height -1 that is 4 rather than
    // 1.5. The move comes before addTeam, so the unit joins its side at its final place.
    if (const auto* character = dynamic_cast<const CONCharacter*>(actor);
        character && character->_unitType == "Fly") {
        actor->setPosition(x, yAxis + 5, zAxis);
    }
    addTeam(*actor, team);
    const Vector3 at = actor->transform().position();
    platform::EventLog::record("spawn", "{} {} {:.4f} {:.4f} {:.4f}", actor->logName(), EnumName(team), at.x,
                               at.y, at.z);
    return actor;
}

void MGTeam::addTeam(CONEntity& entity, eTeam team) {
    if (!isSide(team)) return;
    // There is no test for an entity already listed. A second call would list it twice, and
    // removeTeam takes out one entry per call.
    members(team).emplace_back(entity);
    entity.setTeam(team);
    // A negative x scale mirrors the unit, so Team1 faces right and Team2 left. The scale is
    // written only when the facing differs, and that write also sets y and z to 1.
    const float facing = team == eTeam::Team1 ? 1.0f : -1.0f;
    platform::Transform& ts = entity.transform();
    if (ts.localScale().x != facing) ts.setLocalScale({facing, 1.0f, 1.0f});
}

// The team must be the one the entity joined: its team fields are cleared in any case, but only
// the given side's list is searched.
void MGTeam::removeTeam(CONEntity& entity, eTeam team) {
    if (!isSide(team)) return;
    entity._myTeam = eTeam::None;
    entity._myOppoTeam = eTeam::None;
    auto& list = members(team);
    const Ref<CONEntity> self(entity);
    if (auto found = std::find(list.begin(), list.end(), self); found != list.end()) list.erase(found);
    const int id = entity._myId;
    auto attacker = std::find_if(_baseAttackers.begin(), _baseAttackers.end(),
                                 [id](const auto& a) { return a && a->_myId == id; });
    if (attacker != _baseAttackers.end()) _baseAttackers.erase(attacker);
}

void MGTeam::removeMinions(eTeam team) {
    if (!isSide(team)) return;
    // Freeing takes the member out of the list, so the members are collected first.
    _removeList.clear();
    for (const Ref<CONEntity>& member : members(team)) {
        if (member && kindValue(*member) >= 1100 && kindValue(*member) <= 1499) _removeList.push_back(member);
    }
    for (const Ref<CONEntity>& member : _removeList) {
        // The handle is tested again because freeing an earlier unit may have emptied a later one.
        if (member) member->setActive(false);
    }
    _removeList.clear();
}

void MGTeam::killDefeatedTeam(eTeam team) {
    if (!isSide(team)) return;
    for (const Ref<CONEntity>& member : members(team)) {
        // Only the HP is written. Status and membership stay as they are, so the list does not
        // change during the walk.
        if (auto* character = dynamic_cast<CONCharacter*>(member.get())) character->_myCurHP = 0;
    }
}

void MGTeam::addBaseAttacker(CONEntity& entity) {
    // A monster at the gate strikes again and again: finding itself by handle reads no entry's
    // object. Only when it is not there does the look for its id follow.
    const Ref<CONEntity> self(entity);
    if (std::find(_baseAttackers.begin(), _baseAttackers.end(), self) != _baseAttackers.end()) return;
    const int id = entity._myId;
    const bool listed = std::any_of(_baseAttackers.begin(), _baseAttackers.end(),
                                    [id](const auto& a) { return a && a->_myId == id; });
    if (!listed) _baseAttackers.emplace_back(entity);
}

void MGTeam::removeBaseAttackers() {
    _baseAttackers.clear();
}

bool MGTeam::isBaseAttackers() const {
    return !_baseAttackers.empty();
}

CONEntity* MGTeam::findSingleTargetNear(eTeam oppoTeam, float detectRange, const Vector3& myPosition,
                                        std::string_view attackType) {
    if (!isSide(oppoTeam)) return nullptr;
    const auto smaller = [](float a, float b) { return a < b; };
    const auto larger = [](float a, float b) { return a > b; };
    const bool castleSide = oppoTeam == eTeam::Team2;
    // Attackers take precedence even over a monster with a smaller x: an attacker at 5 is chosen
    // before a list member at 3. If none of them qualifies, for example when all fly and the
    // searcher is melee, the search goes on to the whole list.
    if (castleSide && !_baseAttackers.empty()) {
        if (CONEntity* found = nearest(_baseAttackers, attackerCentres_, true, detectRange, myPosition.x,
                                       attackType, smaller)) {
            return found;
        }
    }
    TeamCentres& centres = memberCentres_[static_cast<std::size_t>(oppoTeam)];
    if (castleSide)
        return nearest(members(oppoTeam), centres, true, detectRange, myPosition.x, attackType, smaller);
    // The fly rule is off here, so a melee monster may pick a flying unit of the player's side.
    return nearest(members(oppoTeam), centres, false, detectRange, myPosition.x, attackType, larger);
}

void MGTeam::findMultiRndTarget(eTeam oppoTeam, float detectRange, const Vector3& myPosition, int count,
                                std::vector<Ref<CONEntity>>& list) {
    // Cleared before the arguments are checked, so a rejected call hands back an empty list and
    // not the caller's old targets.
    list.clear();
    _tempList.clear();
    _tempIntList.clear();
    if (!isSide(oppoTeam) || count <= 0) return;
    for (const Ref<CONEntity>& member : members(oppoTeam)) {
        CONEntity* e = member.get();
        if (!e || !isSearchable(*e) || isDead(*e)) continue;
        if (std::fabs(myPosition.x - e->transform().position().x) < detectRange) _tempList.push_back(member);
    }
    const int candidates = static_cast<int>(_tempList.size());
    if (candidates < count) {
        list = _tempList;
        return;
    }
    // At least `count` candidates exist here, so enough distinct indices can be drawn and the loop
    // can end. With 3 candidates and a count of 2, draws 1, 1, 0 keep 1 and 0. When the two
    // numbers are equal, the result is every candidate in random order.
    while (static_cast<int>(_tempIntList.size()) < count) {
        const int index = platform::Random::Range(0, candidates);
        if (std::find(_tempIntList.begin(), _tempIntList.end(), index) == _tempIntList.end()) {
            _tempIntList.push_back(index);
        }
    }
    for (int index : _tempIntList) list.push_back(_tempList[static_cast<std::size_t>(index)]);
}

bool MGTeam::bSkipByUnitType(std::string_view attackType, const CONEntity& entity) {
    if (attackType != "Melee") return false;
    const auto* character = dynamic_cast<const CONCharacter*>(&entity);
    return character && character->_unitType == "Fly";
}

void MGTeam::InitMySkinData() {
    auto& team1 = members(eTeam::Team1);
    // The decoration's base is changed in a pass of its own, so it is in place before the second
    // pass applies any skin.
    for (const Ref<CONEntity>& member : team1) {
        auto* character = dynamic_cast<CONCharacter*>(member.get());
        if (character && character->_myKind == ePrefabs::BaseDeco) character->changeAnimationWithBase("");
    }
    for (const Ref<CONEntity>& member : team1) {
        auto* character = dynamic_cast<CONCharacter*>(member.get());
        if (!character) continue;
        const int entry = skinEntry(character->_myKind);
        // A unit whose entry lies beyond the saved list keeps its present skin: with two entries
        // saved, kind 1333, which uses entry 3, is passed over.
        if (entry >= UserSkinData::_eqDataList.Count()) continue;
        const GDESkinShopData* skin = DBLoader::GetSkinData(UserSkinData::_eqDataList[entry]);
        if (skin) character->changeSkin(skin->SkinName());
    }
}

void MGTeam::InitMyTeamItemData() {
    for (const Ref<CONEntity>& member : members(eTeam::Team1)) {
        auto* character = dynamic_cast<CONCharacter*>(member.get());
        if (!character) continue;
        MyCharacterData& sheet = character->_myCharDt;
        // The sheet is recomputed first because the values copied below are read from it. The
        // detect range is drawn anew for each unit between the sheet's two limits, so it can
        // change on every call even with the same equipment.
        sheet.initItemData(character->_myKind);
        character->_attackRange = sheet.getAttackRange();
        if (character->_hitData) character->_hitData->_hitMaxCount = sheet.getAttackMaxCount();
        character->_detectRange = platform::Random::Range(sheet.getRange(), sheet.getRangeEnd());
    }
}

void MGTeam::InitMyTeamTalentsData() {
    for (const Ref<CONEntity>& member : members(eTeam::Team1)) {
        if (auto* character = dynamic_cast<CONCharacter*>(member.get())) {
            // Only the sheet is recomputed. The attack range, hit maximum and detect range copied
            // onto the unit stay as they were, so this does not draw a new detect range.
            character->_myCharDt.initItemData(character->_myKind);
        }
    }
}
