/*
 * Checks the battle's shared registries for broken rules and reports each breach as a line of
 * text. BattleInvariantState gathers the peak of live pool instances at each frame end, and
 * battleInvariantFaults reads those peaks together with the area, team and pool lists, the routine
 * counts and the status queues. The checks leave the game's own lists unchanged; what carries over
 * from one call to the next is kept in the state object, so the same one must be passed each time.
 * liveObjectCount is separate and counts engine objects without the toasts and shared popups, for
 * comparing one moment with another.
 */
#include "tools/autoplay/BattleInvariants.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "battle/actors/CONCharacter.h"
#include "battle/actors/CONEntity.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "battle/overlap/UCCollider2D.h"
#include "battle_ui/UIBuildTower.h"
#include "battle_ui/UIEnergyPopup.h"
#include "battle_ui/UIShowShipReward.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "items/UIItemInfoPopup.h"
#include "items/UIItemRemovePopup.h"
#include "items/UIKeyPopup.h"
#include "lobby/UIGetItemPopup.h"
#include "lobby/UIRewardPopup.h"
#include "lobby/UISimpleAlert.h"
#include "online/UIShopPackagePopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace {

// The limits below are compared with a strict greater-than, so a count equal to its limit still
// passes.
constexpr std::size_t kRoutinesPerCharacter = 4;
constexpr std::size_t kRoutinesBesideCharacters = 50;
constexpr std::size_t kSecondSchedulerBesideCharacters = 20;
constexpr std::size_t kStatusQueueMax = 64;

// Any tag without a case of its own prints as "None", so a report can still be formed for an area
// with an odd tag.
const char* tagName(eCollisionTag tag) {
    switch (tag) {
        case eCollisionTag::BeHitTeam1:
            return "BeHitTeam1";
        case eCollisionTag::BeHitTeam2:
            return "BeHitTeam2";
        case eCollisionTag::AttackTeam1:
            return "AttackTeam1";
        case eCollisionTag::AttackTeam2:
            return "AttackTeam2";
        case eCollisionTag::TouchEn:
            return "TouchEn";
        case eCollisionTag::TouchMy:
            return "TouchMy";
        case eCollisionTag::HealTeam1:
            return "HealTeam1";
        case eCollisionTag::HealTeam2:
            return "HealTeam2";
        default:
            return "None";
    }
}

const char* teamName(eTeam team) {
    switch (team) {
        case eTeam::Team1:
            return "Team1";
        case eTeam::Team2:
            return "Team2";
        default:
            return "None";
    }
}

// "SlimeGreen #12" or, for a dead handle, "a destroyed actor".
std::string actorName(const CONEntity* entity) {
    if (!entity) return "a destroyed actor";
    return fmt::format("{} #{}", EnumName(entity->_myKind), entity->_myId);
}

// The owner handle may be dead; actorName accepts null and then prints "a destroyed actor" in
// place of the kind and id.
std::string areaName(const UCCollider2D& area) {
    return fmt::format("\"{}\" of {}", area._colName, actorName(area._myEn.get()));
}

// The lists as the next flush leaves them: each queued area out of the list of the tag it was queued
// with, once, and every dead entry out when a dead area was queued.
std::array<MGUCCollider2D::AreaList, static_cast<std::size_t>(eCollisionTag::Count)> flushedLists(
    const MGUCCollider2D& registry) {
    // A copy, so removals can be played out here without changing the registry the game is using.
    auto lists = registry._colList;
    bool deadQueued = false;
    for (std::size_t i = 0; i < registry._delList.size(); ++i) {
        const auto& queued = registry._delList[i];
        // A dead handle no longer says which entry it stood for, so it only sets a flag and the
        // dead entries are swept from the lists once the queue is done.
        if (!queued) {
            deadQueued = true;
            continue;
        }
        // _delTags runs parallel to _delList. The tag recorded at queueing is used because the
        // area's own tag may have changed since.
        const int tag = static_cast<int>(registry._delTags[i]);
        if (tag < 0 || tag >= static_cast<int>(lists.size())) continue;
        auto& list = lists[static_cast<std::size_t>(tag)];
        // Erases one entry per queued removal. If an area is listed twice and queued once, one
        // copy stays and is judged like any other entry.
        if (auto found = std::find(list.begin(), list.end(), queued); found != list.end()) list.erase(found);
    }
    if (deadQueued) {
        for (auto& list : lists) std::erase_if(list, [](const auto& area) { return !area; });
    }
    return lists;
}

// Packs a handle into one ordered key for the set, with the index in the upper 32 bits and the
// generation below. Index 2 with generation 5 gives 2 * 4294967296 + 5 = 8589934597.
std::uint64_t handleKey(const platform::Object& object) {
    return (std::uint64_t{object.handleId().index} << 32) | object.handleId().generation;
}

// Checks both directions: first that each qualifying area is found in its list, then that each
// list entry is a fitting area. Both passes use the flushed copy, so an area waiting for removal
// is not reported as a leftover.
void areaFaults(BattleInvariantState& state, const MGUCCollider2D& registry,
                std::vector<std::string>& faults) {
    const auto lists = flushedLists(registry);
    // The other way round: a switched-on area of an active actor, bound to it, is in its tag's list.
    std::set<std::uint64_t> unlisted;
    for (const UCCollider2D* area : state.engine().findObjectsOfType<UCCollider2D>()) {
        // Areas with no live, active owner, switched-off areas and tags outside the lists are
        // skipped, as none of them has to be listed. The range test also guards the index into
        // lists.
        const CONEntity* owner = area->_myEn.get();
        const int tag = static_cast<int>(area->_myColTag);
        if (!owner || !owner->isActive() || !area->isActiveAndEnabled() || tag < 0 ||
            tag >= static_cast<int>(lists.size()))
            continue;
        const auto& list = lists[static_cast<std::size_t>(tag)];
        if (std::any_of(list.begin(), list.end(),
                        [&](const auto& entry) { return entry.handleId() == area->handleId(); }))
            continue;
        // The first check that misses an area only remembers it; a fault follows if the check
        // after that misses it again. An area that was listed in between is not inserted, so its
        // count starts over.
        unlisted.insert(handleKey(*area));
        if (state.unlistedAreas().contains(handleKey(*area)))
            faults.push_back(
                fmt::format("area list {}: {} is missing", tagName(area->_myColTag), areaName(*area)));
    }
    // Replaced only after the loop, which still reads the previous check's set. Keys of areas that
    // have vanished drop out here as well.
    state.unlistedAreas() = std::move(unlisted);
    for (std::size_t t = 0; t < lists.size(); ++t) {
        const auto tag = static_cast<eCollisionTag>(t);
        const auto& list = lists[t];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const UCCollider2D* area = list[i].get();
            const std::string where = fmt::format("area list {} entry {}", tagName(tag), i);
            if (!area) {
                // A dead entry has nothing further to examine, so the remaining tests, which
                // dereference the area, are skipped.
                faults.push_back(where + ": a destroyed area");
                continue;
            }
            const CONEntity* owner = area->_myEn.get();
            if (!owner) {
                faults.push_back(fmt::format("{}: {} has no live owner", where, areaName(*area)));
            } else if (!owner->isActive()) {
                faults.push_back(fmt::format("{}: {} belongs to an inactive actor", where, areaName(*area)));
            }
            // Not chained to the owner tests: one entry can yield an owner fault, a tag fault and
            // a duplicate fault together.
            if (area->_myColTag != tag)
                faults.push_back(
                    fmt::format("{}: {} is tagged {}", where, areaName(*area), tagName(area->_myColTag)));
            // Searches only the entries before this one, so the first copy is not reported. Three
            // copies at 0, 4 and 7 give faults for 4 and 7.
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) !=
                list.begin() + static_cast<std::ptrdiff_t>(i))
                faults.push_back(fmt::format("{}: {} is listed again", where, areaName(*area)));
        }
    }
}

// The position in _charListTeamArray is the team's enum value, and each member's own team is
// compared with it.
void teamFaults(const MGTeam& teams, std::vector<std::string>& faults) {
    for (std::size_t t = 0; t < teams._charListTeamArray.size(); ++t) {
        const auto team = static_cast<eTeam>(t);
        const auto& list = teams._charListTeamArray[t];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const CONEntity* member = list[i].get();
            const std::string where = fmt::format("team list {} entry {}", teamName(team), i);
            if (!member) {
                faults.push_back(where + ": a destroyed actor");
                continue;
            }
            if (!member->isActive())
                faults.push_back(fmt::format("{}: {} is inactive", where, actorName(member)));
            if (member->_myTeam != team)
                faults.push_back(
                    fmt::format("{}: {} is of team {}", where, actorName(member), teamName(member->_myTeam)));
        }
    }
    // The castle's attackers are tested for life, side and repetition, but not for being active,
    // unlike the members of the team lists.
    const auto& attackers = teams._baseAttackers;
    for (std::size_t i = 0; i < attackers.size(); ++i) {
        const CONEntity* attacker = attackers[i].get();
        const std::string where = fmt::format("castle attackers entry {}", i);
        if (!attacker) {
            faults.push_back(where + ": a destroyed actor");
            continue;
        }
        if (attacker->_myTeam != eTeam::Team2)
            faults.push_back(
                fmt::format("{}: {} is of team {}", where, actorName(attacker), teamName(attacker->_myTeam)));
        if (std::find(attackers.begin(), attackers.begin() + static_cast<std::ptrdiff_t>(i), attackers[i]) !=
            attackers.begin() + static_cast<std::ptrdiff_t>(i))
            faults.push_back(fmt::format("{}: {} is listed again", where, actorName(attacker)));
    }
}

// The instances each kind's list was made with: the largest count any listing of the kind gives.
std::map<ePrefabs, std::size_t> preCreated(const MGPool& pool) {
    // Pool listings are matched to kinds by prefab path. If two kinds share a path, emplace keeps
    // the first one met, and the other gets no count from that path.
    std::map<std::string, ePrefabs> kindOfPath;
    for (const auto& [kind, prefab] : Global::_prefabDic) {
        if (prefab) kindOfPath.emplace(prefab->path(), kind);
    }
    std::map<ePrefabs, std::size_t> counts;
    // The two arrays are read in parallel and the shorter one ends the loop.
    for (std::size_t i = 0; i < pool._poolObj.size() && i < pool._poolObjCount.size(); ++i) {
        const auto found = kindOfPath.find(pool._poolObj[i].path());
        if (found == kindOfPath.end()) continue;
        std::size_t& count = counts[found->second];
        // Takes the maximum, not the sum: listings of 5 and 8 give 8. A negative count is raised
        // to 0 before the cast, which would otherwise turn it into a huge size.
        count = std::max(count, static_cast<std::size_t>(std::max(pool._poolObjCount[i], 0)));
    }
    return counts;
}

// Checks the entries first and then the length of each list. The length check relies on the peaks
// in the state, so a peak missed between frames would make the limit too low.
void poolFaults(const MGPool& pool, const BattleInvariantState& state, std::vector<std::string>& faults) {
    const auto made = preCreated(pool);
    for (const auto& [kind, list] : pool._poolListDic) {
        const std::string where = fmt::format("pool list {}", EnumName(kind));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const CONEntity* instance = list[i].get();
            if (!instance) {
                faults.push_back(fmt::format("{} entry {}: a destroyed instance", where, i));
            } else if (instance->_myKind != kind) {
                faults.push_back(
                    fmt::format("{} entry {}: an instance of {}", where, i, EnumName(instance->_myKind)));
            }
        }
        // A kind with no listing counts as zero pre-created. If it was never seen live either, its
        // list may still hold one instance.
        const auto found = made.find(kind);
        const std::size_t preMade = found != made.end() ? found->second : 0;
        const std::size_t peak = state.peakLive(kind);
        // With 10 pre-created and a peak of 14 the limit is max(10, 15) = 15, so a sixteenth
        // instance is a fault. With a peak of 3 the limit stays at 10.
        if (list.size() > std::max(preMade, peak + 1))
            faults.push_back(fmt::format("{}: {} instances, pre-created {}, at most {} live", where,
                                         list.size(), preMade, peak));
    }
}

}  // namespace

// The callback captures this, so the object must stay at its address while the hook is registered;
// copying is deleted in the class.
BattleInvariantState::BattleInvariantState(platform::Engine& engine) : engine_(engine) {
    hook_ = engine.hooks().add(platform::FramePhase::FrameEnd, [this] { observe(); });
}

void BattleInvariantState::observe() {
    const MGPool* pool = GameSceneClass::_gMGPool.get();
    // With no pool the old peaks remain; they are dropped once a pool with another handle appears.
    if (!pool) return;
    // Peaks belong to one pool. Carried into the next one, they would raise its limits and hide
    // growth there.
    if (pool_.handleId() != GameSceneClass::_gMGPool.handleId()) {
        pool_ = GameSceneClass::_gMGPool;
        peaks_.clear();
    }
    for (const auto& [kind, list] : pool->_poolListDic) {
        // Dead and inactive instances stay in the list but do not count as live.
        const auto live = static_cast<std::size_t>(std::count_if(
            list.begin(), list.end(), [](const auto& instance) { return instance && instance->isActive(); }));
        std::size_t& peak = peaks_[kind];
        peak = std::max(peak, live);
    }
}

// A kind that was never observed gives 0, and the lookup adds no entry to the map.
std::size_t BattleInvariantState::peakLive(ePrefabs kind) const {
    const auto found = peaks_.find(kind);
    return found != peaks_.end() ? found->second : 0;
}

std::vector<std::string> battleInvariantFaults(BattleInvariantState& state) {
    // Takes in what has become live since the last frame end, so the pool check does not compare a
    // list with an outdated peak.
    state.observe();
    std::vector<std::string> faults;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (const MGUCCollider2D* registry = GameSceneClass::_gColManager) areaFaults(state, *registry, faults);
    if (game && game->_gTeamManager) teamFaults(*game->_gTeamManager, faults);
    if (const MGPool* pool = GameSceneClass::_gMGPool.get()) poolFaults(*pool, state, faults);

    platform::Engine& engine = state.engine();
    const std::size_t characters = engine.findObjectsOfType<CONCharacter>().size();
    const std::size_t routines = engine.routines().runningCount();
    // With 10 characters the limit is 4 * 10 + 50 = 90, so 91 running routines are a fault. The
    // limit moves with the characters alive at this moment.
    if (routines > kRoutinesPerCharacter * characters + kRoutinesBesideCharacters)
        faults.push_back(fmt::format("routines: {} running for {} live characters (at most {})", routines,
                                     characters,
                                     kRoutinesPerCharacter * characters + kRoutinesBesideCharacters));
    // Each character of either side watches its target on the second scheduler, one routine at most.
    const std::size_t unowned = engine.routines().runningUnownedCount();
    // The same 10 characters allow 10 + 20 = 30 routines here.
    if (unowned > characters + kSecondSchedulerBesideCharacters)
        faults.push_back(
            fmt::format("second scheduler: {} routines running for {} live characters (at most {})", unowned,
                        characters, characters + kSecondSchedulerBesideCharacters));
    for (const CONSkillCC* runner : engine.findObjectsOfType<CONSkillCC>(true)) {
        if (runner->_myHitQueue.size() > kStatusQueueMax)
            faults.push_back(fmt::format("status queue of {}: {} records (at most {})",
                                         actorName(runner->_myEn.get()), runner->_myHitQueue.size(),
                                         kStatusQueueMax));
    }
    return faults;
}

namespace {

// Counts the object itself plus its descendants at any depth, so a leaf gives 1 and a parent of
// two leaves gives 3.
std::size_t subtreeSize(const platform::GameObject& object) {
    std::size_t size = 1;
    for (const platform::GameObject* child : object.children()) size += subtreeSize(*child);
    return size;
}

// Whether an ancestor of the object (not the object itself) is one of the roots.
bool under(const platform::GameObject& object, const std::vector<const platform::GameObject*>& roots) {
    // Starts at the parent because the object is itself in the root list and would otherwise match
    // at once.
    for (const platform::GameObject* up = object.parent(); up; up = up->parent()) {
        if (std::find(roots.begin(), roots.end(), up) != roots.end()) return true;
    }
    return false;
}

// An empty slot adds nothing, so a popup that does not exist yet takes nothing off the count.
template <class T>
void addRoot(const platform::Ref<T>& slot, std::vector<const platform::GameObject*>& roots) {
    if (const T* component = slot.get()) roots.push_back(&component->gameObject());
}

}  // namespace

// Gathers the roots to leave out, adds up the sizes of their subtrees and takes that from the
// engine's total.
std::size_t liveObjectCount(platform::Engine& engine) {
    std::vector<const platform::GameObject*> roots;
    for (const UISimpleAlert* toast : engine.findObjectsOfType<UISimpleAlert>(true))
        roots.push_back(&toast->gameObject());
    addRoot(GameSceneClass::_gUIBuildTower, roots);
    addRoot(GameSceneClass::_gUIItemRemovePopup, roots);
    addRoot(GameSceneClass::_gUIGetItemPopup, roots);
    addRoot(GameSceneClass::_gUIItemInfoPopup, roots);
    addRoot(GameSceneClass::_gUIShopPackagePopup, roots);
    addRoot(GameSceneClass::_gUIRewardPopup, roots);
    addRoot(GameSceneClass::_gUIKeyPopup, roots);
    addRoot(GameSceneClass::_gUIEnergyPopup, roots);
    addRoot(GameSceneClass::_gUIShipReward, roots);
    std::size_t left = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Each object once: a duplicate or one under another left-out object is already counted.
        if (std::find(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(i), roots[i]) !=
                roots.begin() + static_cast<std::ptrdiff_t>(i) ||
            under(*roots[i], roots))
            continue;
        // If a popup of 12 objects holds a toast of 3 and both are roots, only the 12 are added,
        // as the toast is skipped for lying under the popup.
        left += subtreeSize(*roots[i]);
    }
    const std::size_t count = engine.objectCount();
    // Keeps the unsigned subtraction from wrapping round to a huge number if the left-out objects
    // exceed the engine's total.
    return count > left ? count - left : 0;
}
