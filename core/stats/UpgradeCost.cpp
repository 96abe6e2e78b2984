/*
 * Prices a unit's next level as a fixed start plus a part that grows with each full ten levels, by
 * a linear and a quadratic term.
 */
#include "core/stats/UpgradeCost.h"

#include <spdlog/spdlog.h>

#include "core/tables/DBLoader.h"
#include "core/tables/GDERewardData.h"
#include "core/tables/GDEUpgradeData.h"
#include "platform/text/NetRound.h"

int UpgradeCost::ForLevel(size_t upgradePosition, int level) {
    const auto& upgrades = DBLoader::upgradeDts();
    const auto& rewards = DBLoader::rewardDts();
    if (upgradePosition >= upgrades.size() || rewards.empty() || rewards[0].UpgradeVal().size() < 2) {
        spdlog::warn("level-up cost: Upgrade row {} or the Reward row's UpgradeVal is missing; cost 0",
                     upgradePosition);
        return 0;
    }
    const GDEUpgradeData& u = upgrades[upgradePosition];
    const float u0 = rewards[0].UpgradeVal()[0];
    const float u1 = rewards[0].UpgradeVal()[1];
    // Integer division keeps the price the same within ten levels: 20 to 29 all give l = 2, and
    // with u1 = 4 the bracket is 4 / 4 + 2 = 3.
    const int l = level / 10;
    const float c =
        u0 * static_cast<float>(u.CostIncrease()) * (static_cast<float>(l * l) / u1 + static_cast<float>(l)) +
        static_cast<float>(u.CostFirst());
    return platform::NetRound::RoundToInt(c);
}
