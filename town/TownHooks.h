#pragma once

#include <functional>
#include <utility>

#include "core/registry/ePrefabsNrbf.h"
#include "core/saved/HeroData.h"
#include "platform/serial/NetDictionary.h"

// What the town rules read from and call in the player state, the currency strip, the battle
// tuning values, the stage driver and the lobby and town screens. Each owner installs its hooks
// when it comes to exist; an empty hook does nothing and reads as the neutral value (no instant
// build, no heroes). Main thread only.
class TownHooks {
public:
    TownHooks() = delete;

    // Player state.
    static inline std::function<int()> buildInstantly;  // UserData._buildInstantly
    static inline std::function<const platform::serial::NetDictionary<ePrefabs, HeroData>*()>
        myHeroData;  // UserData._myHeroData

    // Currency write path: delta, save, storageNotCheck (wood and jewels).
    static inline std::function<void(double, bool)> updateGold;
    static inline std::function<void(int, bool, bool)> updateWood;
    static inline std::function<void(int, bool, bool)> updateJewel;

    // Battle tuning: the WP maximum from the mana-max line.
    static inline std::function<void()> updateMaxWp;

    // Stage driver; installed only while the game root and its stage driver exist.
    static inline std::function<void()> loadMinion;
    static inline std::function<void(ePrefabs)> levelUpMinion;
    static inline std::function<void()> updateFootManSkin;

    // Screens; each installed while its screen exists.
    static inline std::function<void()> updateWorkerUI;       // town sub bar's worker counts
    static inline std::function<void()> refreshUpgradePrice;  // lobby's upgrade prices
    static inline std::function<void()> checkMinon;           // lobby's minion buttons
    static inline std::function<void()> refreshHeroBtnText;   // lobby's hero buttons

    // The town screens the scene manager's town toggle drives; each installed while its screen exists.
    static inline std::function<void(bool)> mapBldgActive;    // town root: the map's buildings
    static inline std::function<void(bool)> buildListActive;  // town root: the build list
    static inline std::function<void(bool)> hideFuncButtons;  // town sub bar: town, ranking, mail
    static inline std::function<void(int)> soundVolum;        // town sub bar: looping worker sounds
    static inline std::function<void()> hideBldgComplete;     // town sub bar: finished-building marker

    // Calls the hook when it is installed.
    template <class Hook, class... Args>
    static void Call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};
