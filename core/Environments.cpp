/*
 * Recomputes the WP cap from 10; 3 upgrades give 13.
 */
#include "core/Environments.h"

#include "town/UserTownData.h"

void Environments::UpdateMaxWp() {
    _maxWP = 10.0f + static_cast<float>(UserTownData::GetManaMaxUpgradeCnt());
}
