/*
 * Stateless helpers that choose an arrow's speed band, find the castle's x and turn velocities
 * into angles.
 */
#include "battle/shots/ShotMaths.h"

#include <cmath>

#include "battle/actors/CONEntity.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/Transform.h"

// A distance limit belongs to the farther band, while the height must exceed its limit: distance
// 11 at height 5 gives {30, 1, 0.7, 1}.
ShotMaths::ArrowBand ShotMaths::arrowBand(float distance, float targetY, float nearSpeed,
                                          float nearestSpeed) {
    const bool high = targetY > 5.0f;
    if (distance >= 11.0f) return high ? ArrowBand{30, 1, 1, 1} : ArrowBand{30, 1, 0.7f, 1};
    if (distance >= 5.0f) return high ? ArrowBand{nearSpeed, 1.5f, 1, 1} : ArrowBand{25, 0.8f, 1.1f, 1};
    return high ? ArrowBand{nearestSpeed, 2.5f, 1, 1} : ArrowBand{15, 1, 1.1f, 1.3f};
}

float ShotMaths::castleX() {
    const MGGame* game = GameSceneClass::_gMGGame.get();
    const CONEntity* castle =
        game && game->_gStageManager ? game->_gStageManager->getBaseEntity(eTeam::Team1) : nullptr;
    return castle ? castle->transform().position().x : 0.0f;
}

float ShotMaths::headingDegrees(const platform::Vector3& velocity) {
    constexpr float kRadToDeg = 57.29578f;
    return std::atan2(velocity.y, velocity.x) * kRadToDeg;
}

float ShotMaths::normalizedDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to 360 itself in a float, so it is brought
    // back to 0.
    return d >= 360.0f ? 0.0f : d;
}
