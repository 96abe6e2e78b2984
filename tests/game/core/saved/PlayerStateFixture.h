/*
 * Extends the save fixture with a wider set of table rows for tests of the player's state. The
 * base class still opens and closes the store; this class only loads a second set of rows after
 * the base has loaded its own. Rows Up_5 and Up_6 carry the same costs in both sets.
 */
#pragma once

#include <string>

#include "tests/game/core/saved/SaveFixture.h"

// The save fixture with the rows the player state reads: town buildings (the storage one under
// number 5, cap 1000 + 250 per level), the single-row tables, two talent levels, two shop rows and two skins.
class PlayerStateFixture : public SaveFixture {
protected:
    // The base goes first because it opens the store and loads its own tables; called last, it
    // would load its smaller set after this one. TearDown is inherited, so a class that overrides
    // it has to call the base version.
    void SetUp() override {
        SaveFixture::SetUp();
        loadTablesFromText(kPlayerTables);
    }

    // The fraction in the storage row's 250.7 tells two ways of rounding apart: at level 2, a step
    // cut to 250 gives a cap of 1500, while cutting only the sum gives 1501.
    static constexpr const char* kPlayerTables = R"({
        "Up_5": {"_gdeSchema": "Upgrade", "CostFirst": 1000, "CostIncrease": 3, "CostKind": "Hero"},
        "Up_6": {"_gdeSchema": "Upgrade", "CostFirst": 300, "CostIncrease": 7, "CostKind": "Tower"},
        "bldg_townhall": {"_gdeSchema": "Bldg", "Index": 0, "IndexName": "bldg_townhall", "Time": 600,
                          "NeedGold": 5000, "NeedWood": 100, "NeedJewel": 100},
        "bldg_forge": {"_gdeSchema": "Bldg", "Index": 3, "IndexName": "bldg_forge"},
        "bldg_guild": {"_gdeSchema": "Bldg", "Index": 4, "IndexName": "bldg_guild"},
        "bldg_storage": {"_gdeSchema": "Bldg", "Index": 5, "IndexName": "bldg_storage", "UpgradeVal": 250.7},
        "bldg_lab": {"_gdeSchema": "Bldg", "Index": 6, "IndexName": "bldg_lab", "Time": 77},
        "bldg_manatree": {"_gdeSchema": "Bldg", "Index": 7, "IndexName": "bldg_manatree"},
        "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 4, "StorageCnt": 1000, "GateEnhanceVal": 0.25},
        "Reward": {"_gdeSchema": "Reward", "UpgradeVal": [0.5, 4.0], "ReturnAdsCnt": 3, "StorageAdsCnt": 2},
        "EtcStage": {"_gdeSchema": "EtcStage", "BaseStamina": 30, "TimeStamina": 600},
        "EtcValues": {"_gdeSchema": "EtcValues", "BoxStorageCnt": 20, "BoxUpCnt": 10, "RimitList": [30, 60, 90],
                      "KeyBasicCnt": 5, "KeyUpMaxCnt": 2,
                      "KeyCoolTime": 900},
        "Exp1": {"_gdeSchema": "TalentsExp", "LV": 1, "Exp": 100},
        "Exp2": {"_gdeSchema": "TalentsExp", "LV": 2, "Exp": 200},
        "Shop1": {"_gdeSchema": "Shop", "Index": 11},
        "Shop2": {"_gdeSchema": "Shop", "Index": 12},
        "Skin1": {"_gdeSchema": "SkinShop", "Index": 1001, "AdsCnt": 3},
        "Skin2": {"_gdeSchema": "SkinShop", "Index": 2001, "AdsCnt": 5}
    })";
};
