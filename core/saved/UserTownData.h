#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums/eWorkerType.h"
#include "core/registry/ePrefabsNrbf.h"
#include "platform/engine/Vector3.h"
#include "platform/serial/NetDictionary.h"
#include "platform/services/Signal.h"

// The saved town state that is not a building record: the level of every upgrade line, the
// time the player last left the game, the name-label switch of the town map and the fixed
// worker positions. Everything the town hands to the rest of the game (unlocked minions,
// attack lines, WP speed, start and cap, Return stone bonus, champion changes, enhancement
// discount, workers) is read here by line name. Every change is written through to the store.
class UserTownData {
public:
    UserTownData() = delete;

    // Worker places on the town map: x, y, and the horizontal scale in z (its sign is the way
    // the worker faces). Jewel, gold and wood workers; filled by Init.
    static inline std::array<platform::Vector3, 5> _workerList1{};
    static inline std::array<platform::Vector3, 5> _workerList2{};
    static inline std::array<platform::Vector3, 5> _workerList3{};
    // Level of each upgrade line by its IndexName, saved whole under "_upgradeData".
    static platform::serial::NetDictionary<std::string, int32_t> _upgradeData;
    // Unix seconds when the player last left the game; 0 when none is pending.
    static inline int32_t _outUnixTime = 0;
    // 1 while the map buildings' name labels are hidden.
    static inline int32_t _uiActive = 0;

    // At start-up, after the player state: loads the town state, cuts the Return stone line to
    // 10, places the workers and recomputes the WP maximum.
    static void Init();

    // The line's level. A line read for the first time is stored at 0, telling nobody; a forge
    // line above 10 is first set back to 10.
    static int GetUpgradeCnt(const std::string& name);
    // Stores the level and saves the lines, then tells whoever shows or uses that line: the WP
    // maximum follows the mana-max line at once, the rest hear it through notices().
    static void SetUpgradeCnt(const std::string& name, int level);
    // SetUpgradeCnt for a hero attack (forge) line, then heroAttackMaxChanged.
    static void SetHeroAttackMaxCnt(const std::string& name, int level);
    static void SetOutTime(int unixSeconds);

    // Workers of a kind: the level of its worker-hut line; 0 for None and Enhance.
    static int GetWorkerUpgradeCnt(eWorkerType type);
    // Place index (0 to 4) of a worker-hut line's workers; (0, 0, 0) for another name or index.
    static platform::Vector3 GetWorkerPos(std::string_view line, int index);

    // Level and per-level bonus of the kind's attack line; 0 for kinds without one.
    static int GetBaseAttackCnt(ePrefabs kind);
    static float GetBaseAttackValue(ePrefabs kind);

    static int GetManaSpeedUpgradeCnt();       // WP regeneration
    static int GetManaHaveUpgradeCnt();        // WP at battle start
    static int GetManaMaxUpgradeCnt();         // WP maximum
    static int GetRetunStonePlusUpgradeCnt();  // Return stones

    // Whether the town has unlocked the minion kind; the bowman always is.
    static bool GetBarrackUnitCheck(ePrefabs kind);

    // What a changed line tells the stage driver and the screens that use it; each listens while
    // it lives.
    struct Notices {
        platform::Signal<> minionsUnlocked;        // an unlock barrack line: the castle adds the minions
        platform::Signal<ePrefabs> minionLevelUp;  // an attack barrack line: its minion kind levels up
        platform::Signal<> footManSkinChanged;     // the footman's attack line: its skin follows
        platform::Signal<> workersChanged;         // a worker-hut line: the worker counts
        platform::Signal<> enhancePriceChanged;    // the enhancement-discount line: the upgrade prices
        platform::Signal<> barrackChanged;         // any barrack line: the minion buttons
        platform::Signal<> heroAttackMaxChanged;   // a hero attack line: the hero buttons
    };
    static Notices& notices();
};
