/*
 * Warns and then knocks back an area, with a distance chosen once in Awake.
 */
#include "combatants/towers/CONGreenWind.h"

#include "platform/engine/TypeBuilder.h"

namespace {

// Knock-back distance by tier; a kind outside the line keeps 0.
constexpr float kDistances[] = {0.0f, 5.0f, 7.5f, 10.0f};

}  // namespace

void CONGreenWind::describe(platform::TypeBuilder<CONGreenWind>& t) {
    t.base<CONTower>().routine("windShot", &CONGreenWind::windShot);
}

void CONGreenWind::Awake() {
    CONTower::Awake();
    _kbData = std::make_shared<KnockBackData>();
    _kbData->_hitType = eHitType::KnockBack;
    // Needs the tier found by CONTower::Awake just before. The table starts with tier 0, so no 1
    // is taken off: tier 2 reads 7.5.
    _kbData->_knockBackDist = kDistances[tier()];
    _kbData->_nextData._nextType = eNextHit::None;
}

void CONGreenWind::fire() {
    prepare(*_kbData);
    warnThenLand(ePrefabs::Fx_GreenWind, "windShot");
}

platform::Routine CONGreenWind::windShot() {
    return landAfter(0.1f, _kbData, ePrefabs::None);
}
