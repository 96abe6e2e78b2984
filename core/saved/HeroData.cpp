#include "core/saved/HeroData.h"

#include "core/stats/UpgradeCost.h"

namespace {
// Heroes are priced by this row of the Upgrade table.
constexpr size_t kHeroUpgradeRow = 5;
}  // namespace

HeroData::HeroData(ePrefabs kind)
    : _myKind(kind),
      _myLv(1),
      _skillLv{1, 1, 0},
      _levelUpCost(UpgradeCost::ForLevel(kHeroUpgradeRow, 1)),
      _enhanceNeedNum(1) {}
