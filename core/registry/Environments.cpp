/*
 * Rebuilds the WP cap from 10, so repeated calls don't accumulate.
 */
#include "core/registry/Environments.h"

#include "core/saved/UserTownData.h"

void Environments::UpdateMaxWp() {
    _maxWP = 10.0f + static_cast<float>(UserTownData::GetManaMaxUpgradeCnt());
}
