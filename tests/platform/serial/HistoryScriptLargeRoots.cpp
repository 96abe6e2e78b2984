/*
 * Instantiates replay for the stage, building, hero and tower containers and adds them to the
 * caller's table, leaving existing keys untouched.
 */
#include "tests/platform/serial/HistoryReplay.h"

namespace history {

void addLargeRoots(RootTable& table) {
    table.insert({
        {"list StageData", replay<NetList<StageData>>},
        {"dict int Bldg", replay<NetDictionary<int32_t, Bldg>>},
        {"dict ePrefabs HeroData", replay<NetDictionary<ePrefabs, HeroData>>},
        {"dict ePrefabs TowerData", replay<NetDictionary<ePrefabs, TowerData>>},
    });
}

}  // namespace history
