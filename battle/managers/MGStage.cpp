/*
 * Builds and maintains the player's side of the battlefield: castle, bowmen, towers, heroes and
 * minions, plus a parked base for the monsters. Construction connects to the town notices, fixes
 * the spawn lines from the camera and then sets up the field through initSubStage. Units mostly
 * pass through makeUnit, get their level and skin from saved user data, and are kept in fixed slot
 * arrays whose index also picks their position. Later town notices fill empty slots or raise the
 * units standing in them. The castle has to exist before the bowmen, whose depth is derived from
 * it, and defeatMessage closes a stage once until initSubStage opens the next.
 */
#include "battle/managers/MGStage.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGTeam.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/CONBoss.h"
#include "combatants/heroes/MGHero.h"
#include "combatants/minions/CONMinionHumanSword.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDESkinShopData.h"
#include "core/util/Util.h"
#include "lobby/UIRootLobby.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using platform::Ref;
using platform::Vector3;

namespace {

// The kinds are held as ints because the switches below work on the int value of ePrefabs.
constexpr int kFootManKind = static_cast<int>(ePrefabs::MinionHumanSword);
constexpr int kBowManKind = static_cast<int>(ePrefabs::MinionHumanBow);
constexpr int kBombManKind = static_cast<int>(ePrefabs::MinionHumanBomb);
constexpr int kCatapultKind = static_cast<int>(ePrefabs::MinionCatapult);

struct Place {
    float x, y;
};

// Footmen keep the depth of their lane; bomb men and catapults stand at depth 0, towers at 11.
constexpr Place kFootManPlaces[] = {
    {-0.57f, 3.88f}, {-0.96f, 4.32f}, {-0.96f, 3.52f}, {-1.71f, 4.32f}, {-1.71f, 3.52f}};
constexpr Place kBombManPlaces[] = {{-7.39f, 8.33f}, {-7.39f, 1.33f}};
constexpr Place kCatapultPlaces[] = {{-10.98f, 4.75f}, {-10.98f, 2.79f}};
// Even slots take the upper row at 7.35 and odd slots the lower one at 0.73. createTower indexes
// this table by slot without a check, so it needs an entry for every slot of _equipTowerEn.
constexpr Place kTowerPlaces[] = {{-2.26f, 7.35f}, {-2.24f, 0.73f}, {3.28f, 7.35f},
                                  {3.36f, 0.73f},  {8.79f, 7.35f},  {8.79f, 0.73f}};
constexpr float kTowerZ = 11;
// The castle stands this far inside the player's spawn line, the monsters' base inside theirs, and
// footmen return this far in front of the castle.
constexpr float kCastleOffsetX = 5.5f;
constexpr float kBowmanRowOffset[] = {0.0f, -0.65f, -1.3f};

// Equipped-skin entries: castle 0, bowman 1, footman 2, bomb man 3, catapult 4.
int skinEntryOf(int kind) {
    switch (kind) {
        case kBowManKind:
            return 1;
        case kFootManKind:
            return 2;
        case kBombManKind:
            return 3;
        case kCatapultKind:
            return 4;
        // Any kind without its own case takes the castle's entry, so a new unit type with its own
        // skin needs a case here.
        default:
            return 0;
    }
}

// The equipped skin of the unit's type; a skin id without a row, or a skeleton without the skin,
// leaves the current skin.
void applyEquippedSkin(CONCharacter& unit) {
    const int entry = skinEntryOf(static_cast<int>(unit._myKind));
    // Checking the upper end is enough, since skinEntryOf yields 0 to 4. The saved list may be
    // shorter than that.
    if (entry >= UserSkinData::_eqDataList.Count()) {
        spdlog::warn("{}: no equipped skin in entry {}; the skin stays", unit.logName(), entry);
        return;
    }
    const int skinId = UserSkinData::_eqDataList[entry];
    const GDESkinShopData* row = DBLoader::GetSkinData(skinId);
    if (!row) {
        spdlog::warn("{}: equipped skin {} has no SkinShop row; the skin stays", unit.logName(), skinId);
        return;
    }
    const platform::SkeletonAnimation* skeleton = unit._myAnimation.get();
    if (!skeleton || !skeleton->skeletonData()) return;
    if (!skeleton->skeletonData()->hasSkin(row->SkinName())) {
        spdlog::warn("{}: skeleton {} has no skin \"{}\"; the skin stays", unit.logName(),
                     skeleton->skeletonName(), row->SkinName());
        return;
    }
    unit.changeSkin(row->SkinName());
}

const MinionData& recordOf(int kind) {
    switch (kind) {
        case kFootManKind:
            return UserData::_FootManData;
        case kBombManKind:
            return UserData::_BombManData;
        case kCatapultKind:
            return UserData::_CatapultData;
        // Kinds without a case share the bowman record, so callers should pass one of the four
        // minion kinds.
        default:
            return UserData::_BowManData;
    }
}

// Skin and levels of the unit's saved minion record.
void reinitMinion(CONCharacter& unit, int level) {
    // Serves new units and standing ones alike. The caller chooses the level, while the
    // enhancement level is read from the saved record at the time of the call.
    applyEquippedSkin(unit);
    unit.initChar(level, recordOf(static_cast<int>(unit._myKind)).enhanceLv);
}

// The attack power a minion card shows: the physical attack of the unit's stat sheet.
float attackPowerOf(const CONCharacter* unit) {
    return unit ? unit->_myCharDt.getAttackDamage() : 0.0f;
}

// The last filled slot before the first empty one.
template <std::size_t N>
const CONCharacter* lastBeforeGap(const std::array<Ref<CONCharacter>, N>& slots) {
    // With slots 0 and 1 filled, 2 empty and 3 filled, the result is the unit of slot 1. An empty
    // slot 0 gives nullptr, which attackPowerOf turns into 0.
    const CONCharacter* last = nullptr;
    for (const Ref<CONCharacter>& slot : slots) {
        const CONCharacter* unit = MGStage::live(slot);
        if (!unit) break;
        last = unit;
    }
    return last;
}

}  // namespace

// loadStageData has to come before initSubStage, because the bases and bowmen are placed from the
// spawn lines it computes.
MGStage::MGStage() {
    _changeSceneTime = CHANGE_SCENE_TIME;
    _bVictory = false;
    listenToTown();
    loadStageData();
    initSubStage();
}

MGStage::~MGStage() = default;

// The callbacks capture this, so they must not run once the stage is gone; their tokens are
// therefore stored in the stage itself.
void MGStage::listenToTown() {
    UserTownData::Notices& town = UserTownData::notices();
    townTokens_.push_back(town.minionsUnlocked.connect([this] { loadMinion(); }));
    townTokens_.push_back(town.minionLevelUp.connect([this](ePrefabs kind) { LevelUpMinion(kind); }));
    townTokens_.push_back(town.footManSkinChanged.connect([this] { UpdateFootManSkin(); }));
}

// Looked up afresh on each call instead of being cached. The result is nullptr while there is no
// game or it has no team manager, so callers have to check it.
MGTeam* MGStage::teams() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gTeamManager.get() : nullptr;
}

void MGStage::loadStageData() {
    // A camera already registered is kept, and a new one is made just when none exists. Without
    // either, the spawn lines are centred on x 0.
    if (!GameSceneClass::_gMainCamTs) {
        if (const platform::Template* original = Global::GetPrefab(ePrefabs::MainCamera)) {
            platform::GameObject& camera = original->instantiate(platform::Engine::current());
            camera.setName("MainCamera");
            GameSceneClass::_gMainCamTs = camera.transform();
            GameSceneClass::_mainCam = camera.GetComponent<platform::Camera>();
        } else {
            spdlog::error("no MainCamera template: the battlefield has no camera");
        }
    }
    const float cameraX = GameSceneClass::_gMainCamTs ? GameSceneClass::_gMainCamTs->position().x : 0.0f;
    Environments::_genPos1 = cameraX - DEF_GEN_POS_X;
    Environments::_genPos2 = cameraX + DEF_GEN_POS_X;
}

// Clears the old minions and base attackers before building, since loadMinion fills just the slots
// without a live unit. BaseSetting precedes loadBowMan because bowmen take their depth from the
// castle. The defeat flag is reset here, which lets defeatMessage act again.
void MGStage::initSubStage() {
    Global::_entityIdNumber = 0;
    if (MGTeam* team = teams()) {
        team->removeMinions(eTeam::Team1);
        team->removeBaseAttackers();
    }
    BaseSetting();
    loadBowMan();
    createTower();
    createHeros();
    loadMinion();
    _bDefeatCheckDone = false;
    _bWinTeamDone = false;
    Global::_bDuringStage = false;
    Global::_bDuringChampMode = false;
}

// Tests the table row and the template before anything is spawned, so a kind that lacks either
// costs an empty slot and a log entry instead of a half-made unit.
bool MGStage::canMake(ePrefabs kind) {
    if (!DBLoader::GetCharacterBasicData(EnumName(kind))) {
        spdlog::error("{} has no CharacterBasic row: its slot stays empty", EnumName(kind));
        return false;
    }
    if (!Global::GetPrefab(kind)) {
        spdlog::info("{} has no template: its slot stays empty", EnumName(kind));
        return false;
    }
    return true;
}

// Returns a unit that is neither placed nor given its level; that is left to the caller. The
// result is nullptr when the kind cannot be made, there is no team manager, nothing was spawned or
// the spawned entity is not a character, so every caller has to allow for an empty slot.
CONCharacter* MGStage::makeUnit(ePrefabs kind, eTeam team) const {
    if (!canMake(kind)) return nullptr;
    MGTeam* team_ = teams();
    if (!team_) {
        spdlog::error("{}: no team manager to spawn it", EnumName(kind));
        return nullptr;
    }
    CONEntity* made = team_->createTeamCharacter(kind, team);
    if (!made) return nullptr;
    auto* unit = dynamic_cast<CONCharacter*>(made);
    if (!unit) {
        spdlog::error("{}: its template carries no character; its slot stays empty", made->logName());
        // No slot will refer to this entity, so it is deactivated here; otherwise it would stay
        // active on the field with nobody to put it away.
        made->setActive(false);
    }
    return unit;
}

// The slot number serves the event record alone and has no influence on the position.
void MGStage::place(CONEntity& unit, const Vector3& at, int slot) const {
    unit.setPosition(at);
    platform::EventLog::record("castle", "{} slot {} at {:.4f} {:.4f} {:.4f}", unit.logName(), slot, at.x,
                               at.y, at.z);
}

// ---- bases --------------------------------------------------------------------------------------

void MGStage::BaseSetting() {
    // The team value is the array index. castle() and castleZ() read entry 0 as the player's base,
    // and the monsters' base is expected in entry 1, so the values of Team1 and Team2 must stay 0
    // and 1.
    for (eTeam team : {eTeam::Team1, eTeam::Team2}) {
        Ref<CONEntity>& base = _baseEn[static_cast<std::size_t>(team)];
        // The old base is put away before the new one is requested, so that its instance can be
        // taken again instead of a further one being made.
        if (CONEntity* old = base.get(); old && old->isActive()) old->setActive(false);
        base = genBase(team);
    }
    // The monsters have no base on the field; the parked one still answers positions.
    if (CONEntity* monsters = _baseEn[1].get()) monsters->setActive(false);
    if (CONBoss* base = castle()) base->restoreMyHp();
}

CONEntity* MGStage::genBase(eTeam team) {
    CONCharacter* base = makeUnit(ePrefabs::BaseBlank, team);
    if (!base) return nullptr;
    const Vector3 spawned = base->transform().position();
    // Both bases are moved inward from their spawn line. If _genPos1 were -12, the castle would
    // stand at x -6.5; with _genPos2 at 12, the monsters' base would stand at 6.5. Height comes
    // from the spawned object, and depth is its own plus 5.
    const float x = team == eTeam::Team1 ? Environments::_genPos1 + kCastleOffsetX
                                         : Environments::_genPos2 - kCastleOffsetX;
    place(*base, {x, spawned.y, spawned.z + 5}, static_cast<int>(team));
    auto* boss = dynamic_cast<CONBoss*>(base);
    if (boss) boss->checkMyDirection();
    base->initChar(UserData::_GateLevel, 0);
    // Has to follow initChar: the castle's maximum is taken from the current hit points of the
    // freshly initialised base, and showGateHp comes after both values are stored.
    GamePlayData::_castleMaxHp = base->_myCurHP;
    GamePlayData::_castleCurHp = GamePlayData::_castleMaxHp;
    CONBoss::showGateHp();
    // The decoration belongs to the castle alone, so the monsters' base is finished here.
    if (team != eTeam::Team1) return base;

    if (CONCharacter* old = _baseDeco.get(); old && old->isActive()) old->setActive(false);
    _baseDeco = makeUnit(ePrefabs::BaseDeco, eTeam::Team1);
    if (CONCharacter* deco = _baseDeco.get()) {
        const Vector3 at = base->transform().position();
        // Placed relative to the castle's final position, 1.2 to its right and 5 deeper, so the
        // castle has to be placed first.
        place(*deco, {at.x + 1.2f, -0.96f, at.z + 5}, 0);
        deco->changeAnimationWithBase("");
    }
    return base;
}

// Gives nullptr when entry 0 is empty or its character is not a CONBoss, so the result needs a
// check before use.
CONBoss* MGStage::castle() const {
    return dynamic_cast<CONBoss*>(_baseEn[0].get());
}

float MGStage::castleZ() const {
    const CONEntity* base = _baseEn[0].get();
    return base ? base->transform().position().z : 0.0f;
}

CONEntity* MGStage::getBaseEntity(eTeam team) const {
    // Rejects any other team value before it is used as an index into the two bases.
    if (team != eTeam::Team1 && team != eTeam::Team2) return nullptr;
    return _baseEn[static_cast<std::size_t>(team)].get();
}

CONCharacter* MGStage::getBaseDecoEntity() const {
    return _baseDeco.get();
}

// ---- bowmen -------------------------------------------------------------------------------------

Vector3 MGStage::bowmanPos(int slot, float castleZ) {
    // Expects a slot from 0 to 8. Slot 4 is in column 1, row 1: x is _genPos1 + 7.4 - 0.65, y is
    // 5.82 - 0.57 = 5.25, and z is castleZ - 0.05. The small depth step gives every bowman a depth
    // of his own.
    const float x = Environments::_genPos1 + 7.4f + kBowmanRowOffset[slot / 3];
    const float y = 5.82f - 0.57f * static_cast<float>(slot % 3);
    return {x, y, castleZ - 0.01f * static_cast<float>(slot + 1)};
}

void MGStage::loadBowMan() {
    const int level = UserData::_BowManData.lv;
    if (level <= 0) return;
    // One bowman per level until the slots run out: level 4 fills slots 0 to 3. All of them are
    // initialised at the full saved level, not at their slot number. Filled slots are overwritten
    // without a check, so old bowmen must be cleared beforehand.
    const int count = std::min(level, static_cast<int>(_bowmanEn.size()));
    for (int slot = 0; slot < count; ++slot) {
        CONCharacter* bowman = makeUnit(ePrefabs::MinionHumanBow, eTeam::Team1);
        _bowmanEn[static_cast<std::size_t>(slot)] = bowman;
        if (!bowman) continue;
        reinitMinion(*bowman, level);
        place(*bowman, bowmanPos(slot, castleZ()), slot);
    }
}

void MGStage::createOneBowMan(int level) {
    if (level <= 0) {
        spdlog::warn("createOneBowMan: level {} makes no bowman", level);
        return;
    }
    // Levels go round the nine slots: level 1 gives slot 0, level 9 slot 8, level 10 slot 0 again
    // and level 14 slot 4. The case for multiples of 9 is needed because their remainder of 0
    // would give slot -1.
    const int slot = (level % 9 == 0 ? 9 : level % 9) - 1;
    // Counts the rounds of nine: levels 1 to 9 give 1, levels 10 to 18 give 2. Level 162 gives 18,
    // and the value is held there for higher levels. Here it merely tells the first round, which
    // may make bowmen, from later ones.
    const int skinLevel = level >= 162 ? 18 : (level + 8) / 9;
    Ref<CONCharacter>& entry = _bowmanEn[static_cast<std::size_t>(slot)];
    // A level of 1 to 9 finds its slot empty in play; a filled one is raised rather than covered by a
    // second bowman nobody could reach again.
    if (skinLevel == 1 && !live(entry)) {
        CONCharacter* bowman = makeUnit(ePrefabs::MinionHumanBow, eTeam::Team1);
        entry = bowman;
        if (!bowman) return;
        reinitMinion(*bowman, level);
        Vector3 at = bowmanPos(slot, castleZ());
        at.z = castleZ() - 0.01f * static_cast<float>(slot + 2);
        place(*bowman, at, slot);
        return;
    }
    // From level 10 on, a level raises the one bowman whose turn it is and leaves the others at
    // their level. An empty slot is reported and not filled.
    CONCharacter* bowman = live(entry);
    if (!bowman) {
        spdlog::warn("createOneBowMan({}): bowman slot {} is empty", level, slot);
        return;
    }
    reinitMinion(*bowman, level);
}

// Changes the skin alone and leaves levels untouched, unlike UpdateFootManSkin, which initialises
// the footmen again.
void MGStage::UpdateBowManSkin() {
    for (const Ref<CONCharacter>& slot : _bowmanEn) {
        if (CONCharacter* bowman = live(slot)) applyEquippedSkin(*bowman);
    }
}

int MGStage::getCurBowmanNum() const {
    return static_cast<int>(
        std::count_if(_bowmanEn.begin(), _bowmanEn.end(),
                      [](const Ref<CONCharacter>& slot) { return live(slot) != nullptr; }));
}

float MGStage::getBowmanAttackPower(int slot) const {
    // An invalid slot yields 0, the same as an empty one, so callers need not check the range
    // themselves.
    if (slot < 0 || slot >= static_cast<int>(_bowmanEn.size())) return 0.0f;
    return attackPowerOf(live(_bowmanEn[static_cast<std::size_t>(slot)]));
}

// ---- towers and heroes --------------------------------------------------------------------------

void MGStage::createTower() {
    for (int slot = 0; slot < static_cast<int>(_equipTowerEn.size()); ++slot) {
        // The saved deck may be shorter than the slot array; slots past its end are treated as
        // None and skipped.
        const ePrefabs kind =
            slot < UserData::_myTowerDeckList.Count() ? UserData::_myTowerDeckList[slot] : ePrefabs::None;
        if (kind == ePrefabs::None) continue;
        const TowerData* record = UserData::_myTowerData.Find(kind);
        if (!record) {
            spdlog::error("tower deck slot {}: {} has no saved tower record; the slot stays empty", slot,
                          EnumName(kind));
            continue;
        }
        CONCharacter* tower = makeUnit(kind, eTeam::Team1);
        _equipTowerEn[static_cast<std::size_t>(slot)] = tower;
        if (!tower) continue;
        // The towers fight with their enhancement and reinforcement, as the tower screens show them.
        tower->initTower(record->_myLv, record->_enhanceLv, record->_reinforce1Lv, record->_reinforce2Lv);
        const Place& at = kTowerPlaces[slot];
        place(*tower, {at.x, at.y, kTowerZ}, slot);
    }
}

void MGStage::createHeros() {
    const int count = std::min(UserData::_myHeroDeckList.Count(), static_cast<int>(_equipHeroEn.size()));
    for (int slot = 0; slot < count; ++slot) {
        // Emptied first because addHeroAt can return without writing the slot, which would
        // otherwise keep the hero of the previous setup.
        _equipHeroEn[static_cast<std::size_t>(slot)] = nullptr;
        addHeroAt(UserData::_myHeroDeckList[slot], slot);
    }
}

// The caller must pass a slot inside _equipHeroEn. The slot keeps its content when there is no
// hero manager or the kind cannot be made; otherwise it takes whatever createHeroInLobby returns,
// even nullptr.
void MGStage::addHeroAt(ePrefabs kind, int slot) {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager) return;
    if (!canMake(kind)) return;
    _equipHeroEn[static_cast<std::size_t>(slot)] = game->_gHeroManager->createHeroInLobby(kind, slot);
}

// Takes the first slot without a live hero and tries that one alone: if the hero cannot be made
// there, no further slot is tried. It does not check whether the kind is already placed.
void MGStage::addHero(ePrefabs kind) {
    for (int slot = 0; slot < static_cast<int>(_equipHeroEn.size()); ++slot) {
        if (live(_equipHeroEn[static_cast<std::size_t>(slot)])) continue;
        addHeroAt(kind, slot);
        return;
    }
    spdlog::info("addHero: all hero slots are taken; {} is not placed", EnumName(kind));
}

void MGStage::delHero(ePrefabs kind) {
    for (Ref<CONEntity>& slot : _equipHeroEn) {
        CONEntity* hero = live(slot);
        if (!hero || hero->_myKind != kind) continue;
        hero->setActive(false);
        // The slot is emptied in place and the heroes behind it do not move up, so the next
        // addHero can fill the gap. Just the first hero of the kind is removed.
        slot = nullptr;
        return;
    }
}

// ---- minions ------------------------------------------------------------------------------------

void MGStage::loadMinion() {
    // Also runs on the town's unlock notice while units are standing. The loaders skip slots with
    // a live unit, so a repeated call adds what is missing without doubling the rest.
    if (UserTownData::GetBarrackUnitCheck(ePrefabs::MinionHumanSword)) loadFootMen();
    if (UserTownData::GetBarrackUnitCheck(ePrefabs::MinionHumanBomb))
        loadTwoSlotMinion(ePrefabs::MinionHumanBomb);
    if (UserTownData::GetBarrackUnitCheck(ePrefabs::MinionCatapult))
        loadTwoSlotMinion(ePrefabs::MinionCatapult);
}

void MGStage::loadFootMen() {
    // One footman per level up to the number of slots: level 3 fills slots 0 to 2, and level 0
    // fills none.
    const int count = std::min(UserData::_FootManData.lv, static_cast<int>(_footManEn.size()));
    for (int slot = 0; slot < count; ++slot) {
        if (live(_footManEn[static_cast<std::size_t>(slot)])) continue;
        if (CONCharacter* footman = CreateMinion(ePrefabs::MinionHumanSword, slot)) {
            const Place& at = kFootManPlaces[slot];
            place(*footman, {at.x, at.y, footman->transform().position().z}, slot);
        }
    }
}

void MGStage::loadTwoSlotMinion(ePrefabs kind) {
    const auto& slots = kind == ePrefabs::MinionHumanBomb ? _bombmanEn : _catapultEn;
    // Level 1 gives one unit and higher levels two. A level of 0 also gives one, so whether the
    // kind is unlocked has to be settled by the caller, as loadMinion does.
    const int count = recordOf(static_cast<int>(kind)).lv > 1 ? 2 : 1;
    for (int slot = 0; slot < count; ++slot) {
        if (!live(slots[static_cast<std::size_t>(slot)])) CreateMinion(kind, slot);
    }
}

// Footmen come back initialised but not placed, so their callers set the position and keep the
// spawned depth; bomb men and catapults are placed here. The slot takes the result even when no
// unit could be made, so a live unit in it would be lost from the array.
CONCharacter* MGStage::CreateMinion(ePrefabs kind, int slot) {
    const int value = static_cast<int>(kind);
    if (value != kFootManKind && value != kBombManKind && value != kCatapultKind) return nullptr;
    if (value == kFootManKind && (slot < 0 || slot >= static_cast<int>(_footManEn.size()))) return nullptr;
    CONCharacter* unit = makeUnit(kind, eTeam::Team1);
    if (value == kFootManKind) {
        _footManEn[static_cast<std::size_t>(slot)] = unit;
        if (unit) reinitMinion(*unit, UserData::_FootManData.lv);
        return unit;
    }
    // Any slot other than 0 means the second place, which keeps the index within the two-entry
    // tables.
    const int index = slot == 0 ? 0 : 1;
    auto& slots = value == kBombManKind ? _bombmanEn : _catapultEn;
    slots[static_cast<std::size_t>(index)] = unit;
    if (!unit) return nullptr;
    reinitMinion(*unit, recordOf(value).lv);
    const Place& at = (value == kBombManKind ? kBombManPlaces : kCatapultPlaces)[index];
    place(*unit, {at.x, at.y, 0}, index);
    return unit;
}

// Reads the level from the saved record, so the record has to be raised before this is called.
void MGStage::LevelUpMinion(ePrefabs kind) {
    switch (static_cast<int>(kind)) {
        case kBombManKind:
        case kCatapultKind:
            levelUpTwoSlotMinion(kind);
            break;
        case kFootManKind: {
            const int level = UserData::_FootManData.lv;
            // A level within the slot count adds the footman of that level: level 3 fills slot 2
            // if it is empty. Higher levels add nobody, which the range check also needs to keep
            // the index valid. The loop below then brings all live footmen, the new one included,
            // to the same level.
            if (level >= 1 && level <= static_cast<int>(_footManEn.size()) &&
                !live(_footManEn[static_cast<std::size_t>(level - 1)])) {
                if (CONCharacter* footman = CreateMinion(kind, level - 1)) {
                    const Place& at = kFootManPlaces[level - 1];
                    place(*footman, {at.x, at.y, footman->transform().position().z}, level - 1);
                }
            }
            for (const Ref<CONCharacter>& slot : _footManEn) {
                if (CONCharacter* footman = live(slot)) reinitMinion(*footman, level);
            }
            break;
        }
        case kBowManKind:
            // Refreshes the levels of standing bowmen without touching their skin. New bowmen are
            // not made here; that is the work of createOneBowMan.
            for (const Ref<CONCharacter>& slot : _bowmanEn) {
                if (CONCharacter* bowman = live(slot)) {
                    bowman->initChar(UserData::_BowManData.lv, UserData::_BowManData.enhanceLv);
                }
            }
            break;
        default:
            break;
    }
}

void MGStage::levelUpTwoSlotMinion(ePrefabs kind) {
    const auto& slots = kind == ePrefabs::MinionHumanBomb ? _bombmanEn : _catapultEn;
    const int level = recordOf(static_cast<int>(kind)).lv;
    // The second unit is added at exactly level 2. At other levels just the live units are raised,
    // so a second slot found empty at level 3 stays empty until loadMinion fills it.
    if (level == 2 && !live(slots[1])) CreateMinion(kind, 1);
    for (const Ref<CONCharacter>& slot : slots) {
        if (CONCharacter* unit = live(slot)) reinitMinion(*unit, level);
    }
}

void MGStage::UpdateFootManSkin() {
    for (const Ref<CONCharacter>& slot : _footManEn) {
        if (CONCharacter* footman = live(slot)) reinitMinion(*footman, UserData::_FootManData.lv);
    }
}

void MGStage::setFootmanToBase() {
    const CONEntity* base = _baseEn[0].get();
    if (!base) return;
    // The castle already stands 5.5 inside the spawn line, so footmen return to 11 inside it.
    // Their height and depth are kept, which leaves them in their lanes.
    const float x = base->transform().position().x + kCastleOffsetX;
    for (const Ref<CONCharacter>& slot : _footManEn) {
        CONCharacter* footman = live(slot);
        if (!footman) continue;
        // Drops the target chosen at the old position before the footman is moved and, if he is a
        // CONMinionHumanSword, set walking again.
        footman->clearTarget();
        const Vector3 at = footman->transform().position();
        footman->setPosition(x, at.y, at.z);
        if (auto* sword = dynamic_cast<CONMinionHumanSword*>(footman)) sword->StartMoveStatus();
    }
}

float MGStage::GetMinionAttackPower(ePrefabs kind) const {
    switch (static_cast<int>(kind)) {
        case kFootManKind:
            return attackPowerOf(lastBeforeGap(_footManEn));
        case kBombManKind:
            return attackPowerOf(lastBeforeGap(_bombmanEn));
        case kCatapultKind:
            return attackPowerOf(lastBeforeGap(_catapultEn));
        case kBowManKind: {
            // From level 10 on slot 8 is shown; below that, the count of live bowmen picks the
            // slot, so four bowmen give slot 3. This relies on the slots being filled from 0
            // without gaps.
            const int count = UserData::_BowManData.lv < 10 ? getCurBowmanNum() : 9;
            // Without bowmen there is no card to show: 0, as for the other kinds.
            return count > 0 ? getBowmanAttackPower(count - 1) : 0.0f;
        }
        default:
            return 0.0f;
    }
}

// ---- battle end ---------------------------------------------------------------------------------

void MGStage::defeatMessage(eTeam team) {
    spdlog::debug("====== Call defeatMessage");
    // Only the first completed report of a stage counts: later calls leave the defeated team as it
    // is and give no second reward, until initSubStage clears the flag.
    if (_bDefeatCheckDone) return;
    _defeatTeam = team;
    // The battle screen may be absent; the reward and the end of the stage do not depend on it.
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get()) screen->setWinUi(team, true);
    waveClearReward(team);
    _bDefeatCheckDone = true;
    Global::_bDuringStage = false;
    platform::EventLog::record("stage", "defeat {}", EnumName(team));
}
