#include "core/saved/TowerData.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/registry/ePrefabsList.h"
#include "core/stats/UpgradeCost.h"

namespace {

// Towers are priced by this row of the Upgrade table.
constexpr size_t kTowerUpgradeRow = 6;

// The kind's member name; a value that is no member reads as its number, as the enumeration's
// text does.
std::string kindName(ePrefabs kind) {
    const int value = static_cast<int>(kind);
#define KV_TOWER_KIND_NAME(name, number) \
    if (value == (number)) return #name;
    KV_EPREFABS(KV_TOWER_KIND_NAME)
#undef KV_TOWER_KIND_NAME
    return std::to_string(value);
}

int starGradeOf(ePrefabs kind) {
    const std::string name = kindName(kind);
    const char last = name.back();
    if (last >= '0' && last <= '9') return last - '0';
    // Every tower kind ends in its tier; a kind that does not is no tower.
    spdlog::warn("tower kind {} has no tier digit; tier 0", name);
    return 0;
}

}  // namespace

TowerData::TowerData(ePrefabs kind)
    : _myKind(kind),
      _myLv(1),
      _starGrade(starGradeOf(kind)),
      _upgradeCost(UpgradeCost::ForLevel(kTowerUpgradeRow, 1)),
      _enhanceNeedNum(1) {}
