#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/registry/ePrefabs.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"

namespace platform {
class Engine;
}
class MGPool;

// What the invariants need to remember between checks: the peak of each pool kind's live
// instances, taken after every frame while the object lives (a list may grow by one instance past
// the live ones, so the check needs the peak between its calls, not only at them), and the areas
// found unlisted at the last check. A new pool (a new game root) starts the peaks again.
class BattleInvariantState {
public:
    explicit BattleInvariantState(platform::Engine& engine);
    BattleInvariantState(const BattleInvariantState&) = delete;
    BattleInvariantState& operator=(const BattleInvariantState&) = delete;

    // Takes the live counts of the pool now; the frame hook calls it after every frame.
    void observe();
    // The most live instances of the kind seen in the current pool.
    std::size_t peakLive(ePrefabs kind) const;
    platform::Engine& engine() const { return engine_; }
    // Areas (by handle) a live actor carries that were missing from their lists at the last check.
    std::set<std::uint64_t>& unlistedAreas() { return unlisted_; }

private:
    platform::Engine& engine_;
    platform::Ref<MGPool> pool_;
    std::map<ePrefabs, std::size_t> peaks_;
    std::set<std::uint64_t> unlisted_;
    platform::HookToken hook_;
};

// Every broken battle invariant, one readable line each naming the list, kind or actor; empty when
// all hold. Read from the GameSceneClass registry and the engine's routines:
//   - each overlap-area list, taken as after the pending removals, holds live areas of active
//     entities, each once, under the tag the area has; and every switched-on area bound to an
//     active entity is listed (missing at two checks in a row: one made since the last check may
//     register in its first frame step);
//   - each team list holds only active actors of that team, the castle attackers only Team2
//     members, each once;
//   - each pool list holds live instances of its own kind, and is no longer than the larger of its
//     pre-created count and the kind's live peak plus one;
//   - running routines are at most 4 per live character plus 50, those of the second scheduler at
//     most one per live character (of either side: each watches its target there) plus 20;
//   - every status-effect queue holds at most 64 records.
// The battle checks are left out while no game root (or pool) lives.
std::vector<std::string> battleInvariantFaults(BattleInvariantState& state);

// The engine's objects, leaving out the toasts and the shared popups made on first use, so the
// count after each return to the lobby can be compared with the one after the first.
std::size_t liveObjectCount(platform::Engine& engine);
