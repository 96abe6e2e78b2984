/*
 * Defines the storage of the run-wide dictionaries and looks entries up without ever adding one: a
 * missing key gives an empty text or nullptr. Effects and WP pickups go to whichever source
 * registered last, through two file-local pointers that the returned tokens clear again. The other
 * helpers are plain calculations on their arguments, the gravity setting, the saved wave index and
 * the first Reward row.
 */
#include "core/registry/Global.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <spdlog/spdlog.h>

#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/ParticleSource.h"
#include "core/registry/WpPickupSource.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDERewardData.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::unordered_map<ePrefabs, std::shared_ptr<const platform::Template>> Global::_prefabDic;
std::unordered_map<std::string, platform::Sprite> Global::_sprDic;
std::unordered_map<std::string, std::shared_ptr<const platform::SkeletonData>> Global::_SSdDic;
std::unordered_map<std::string, std::shared_ptr<const platform::SkeletonData>> Global::_spineBldgDic;
std::unordered_map<ePrefabs, const GDECharacterBasicData*> Global::_charBasicDtDic;
std::unordered_map<ePrefabs, const GDECharacterGrowthData*> Global::_charGrowthDtDic;
std::map<std::string, std::string, std::less<>> Global::_textDic;
std::map<std::string, CHECK_AUTH_INTERSTITIAL, std::less<>> Global::_intstConditionDic;

std::string Global::getText(std::string_view textId) {
    auto found = _textDic.find(textId);
    return found == _textDic.end() ? std::string() : found->second;
}

// The flight lasts |targetX - myX| / |xVelocity|, and the launch speed is minus half the gravity
// times that. Distance 6 at speed 3 under a gravity of -10 gives 6 * -10 / 3 * -0.5 = 10.
// xVelocity must not be 0.
float Global::getYvel(float targetX, float myX, float xVelocity) {
    return std::abs(targetX - myX) * Environments::_gravity / std::abs(xVelocity) * -0.5f;
}

const platform::Template* Global::GetPrefab(ePrefabs kind) {
    const auto found = _prefabDic.find(kind);
    return found != _prefabDic.end() ? found->second.get() : nullptr;
}

namespace {

// Neither pointer owns its object, so a source must stay alive until its token is dropped.
ParticleSource* particleSource = nullptr;
WpPickupSource* wpPickupSource = nullptr;

}  // namespace

CONEntity* Global::playParticle(ePrefabs kind, const platform::Vector3& position) {
    if (particleSource == nullptr) {
        spdlog::debug("playParticle: no object pool");
        return nullptr;
    }
    return particleSource->createObj(kind, {position.x, position.y, 1.0f});
}

platform::HookToken Global::SetParticleSource(ParticleSource& source) {
    particleSource = &source;
    return platform::HookToken([&source] {
        // A newer source may hold the slot by now. With A and then B registered, dropping A's
        // token leaves B in place.
        if (particleSource == &source) particleSource = nullptr;
    });
}

void Global::genWPObj(const platform::Vector3& position) {
    if (wpPickupSource == nullptr) {
        spdlog::debug("genWPObj: no kill statistics");
        return;
    }
    wpPickupSource->genWPObj(position);
}

platform::HookToken Global::SetWpPickupSource(WpPickupSource& source) {
    wpPickupSource = &source;
    return platform::HookToken([&source] {
        if (wpPickupSource == &source) wpPickupSource = nullptr;
    });
}

double Global::GetReturnStoneNum() {
    const std::int64_t waveIdx = UserData::_myWaveData.idx;
    // Both guards must come before the arithmetic: front() needs a row, and the division needs a
    // divisor other than 0.
    if (DBLoader::rewardDts().empty()) return 0;
    const GDERewardData& reward = DBLoader::rewardDts().front();
    if (reward.ReturnDivide() == 0) return 0;
    // 64-bit factors cannot overflow: |w * B| < 2^62 and the quotient term fits 32 bits, so only
    // their product needs the overflow check.
    const std::int64_t base = waveIdx * reward.ReturnBasic();
    // With wave index 25, ReturnBasic 2 and ReturnDivide 10, base is 50, steps is 25 / 10 + 1 = 3,
    // and 150 stones are paid.
    const std::int64_t steps = waveIdx / reward.ReturnDivide() + 1;
    std::int64_t stones = 0;
    if (__builtin_mul_overflow(base, steps, &stones)) {
        // Equal signs mean the true product was too large, so the clamp below gives the int
        // maximum; opposite signs mean it was negative, which pays 0.
        stones = (base < 0) == (steps < 0) ? std::numeric_limits<std::int64_t>::max() : 0;
    }
    return static_cast<double>(std::clamp<std::int64_t>(stones, 0, std::numeric_limits<std::int32_t>::max()));
}
