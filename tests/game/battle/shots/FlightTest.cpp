/*
 * Flies bouncing and straight shots frame by frame and checks their speed, mirroring and end. The
 * loops compare values read just before a step with the state after it, because a single step can
 * apply gravity, move the shot, bounce it and retire it. A reference to the shot is held
 * throughout, so its fields can still be read once it has gone back to the pool.
 */
#include <vector>

#include <gtest/gtest.h>

#include "battle/shots/CONBouncingProjectile.h"
#include "battle/shots/CONDirectFire.h"
#include "platform/render/Camera.h"
#include "tests/game/battle/shots/ShotFixture.h"

namespace {

using platform::Vector3;

class FlightTest : public ShotFixture {};

// Each bounce halves the horizontal speed and sends the throw up with half its downward speed; it
// vanishes at its fourth touch of the ground.
TEST_F(FlightTest, TheBouncingThrowTouchesFourTimesHalvingItsSpeed) {
    auto* stone = take<CONBouncingProjectile>(ePrefabs::JamegaArrow, {0, 0, 1});
    ASSERT_NE(stone, nullptr);
    stone->shoot({6, 0, 1}, eTeam::Team1, record(), ePrefabs::None);
    EXPECT_FLOAT_EQ(stone->_myVelocity.x, 14);
    // The upward speed is the distance times 50 divided by the horizontal speed: 6 * 50 / 14,
    // about 21.4.
    EXPECT_FLOAT_EQ(stone->_myVelocity.y, 6 * 50 / 14.0f);
    // The starting angle is checked by range alone, from 0 up to but not including 180.
    EXPECT_GE(stone->_myAngle, 0);
    EXPECT_LT(stone->_myAngle, 180);

    const platform::Ref<CONBouncingProjectile> held(stone);
    std::vector<Vector3> bounces;  // velocity just after each bounce
    int count = 0;
    // The ten second limit turns a throw that never ends into a failed check below instead of a
    // hang.
    while (held->isActive() && engine.core().time().time() < 10) {
        // Both speeds must be saved before the step, which overwrites them. A fall of -20 becomes
        // -22 with the frame's gravity of 100 * 0.02, and the bounce turns that into 11.
        const float before = held->_myVelocity.y;
        const float beforeX = held->_myVelocity.x;
        step();
        // The counter is the sign that this step bounced; in the other frames the velocity changes
        // too, but by no halving.
        if (held->_myBounceCount > count) {
            count = held->_myBounceCount;
            EXPECT_FLOAT_EQ(held->_myVelocity.x, beforeX * 0.5f);
            EXPECT_GT(held->_myVelocity.y, 0);
            // The frame's gravity acts before the bounce.
            EXPECT_FLOAT_EQ(held->_myVelocity.y, (before - 100 * 0.02f) * -0.5f);
            bounces.push_back(held->_myVelocity);
        }
    }
    EXPECT_FALSE(held->isActive());
    // The fourth touch retires the throw and is not recorded as a bounce, so three velocities
    // remain, with horizontal speeds of 7, 3.5 and 1.75.
    EXPECT_EQ(bounces.size(), 3u);
    EXPECT_TRUE(logHas(stone->logName() + " landed"));
}

// The sprite faces the shot's way for the player's side; the monsters' shots are always mirrored.
TEST_F(FlightTest, AStraightShotIsMirroredForLeftAimsAndForTheMonsters) {
    struct Case {
        eTeam team;
        float aimX;
        bool rotate;
        float scaleX, speedX;
    };
    // Mirroring affects the sprite's scale, not the flight: the velocity follows the aim's side
    // for both teams. A spinning shot of Team1 keeps scale 1 even when aimed left, while one of
    // Team2 is still mirrored.
    const Case cases[] = {
        {eTeam::Team1, 8, false, 1, 10},  {eTeam::Team1, -8, false, -1, -10},
        {eTeam::Team2, 8, false, -1, 10}, {eTeam::Team2, -8, false, -1, -10},
        {eTeam::Team1, -8, true, 1, -10}, {eTeam::Team2, 8, true, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << EnumName(c.team) << " " << c.aimX << (c.rotate ? " spinning" : ""));
        auto* shot = take<CONDirectFire>(ePrefabs::ChacaraArrow, {0, 1, 1});
        ASSERT_NE(shot, nullptr);
        if (c.rotate) {
            shot->rotateShoot({c.aimX, 1, 1}, c.team, record(), ePrefabs::None);
        } else {
            shot->shoot({c.aimX, 1, 1}, c.team, record(), ePrefabs::None);
        }
        EXPECT_EQ(shot->_mySpriteTs->localScale().x, c.scaleX);
        EXPECT_EQ(shot->_myVelocity, Vector3(c.speedX, 0, 0));
        EXPECT_EQ(shot->_myTargetLv, eTargetLevel::BaseOnly);
        EXPECT_EQ(shot->_bRotate, c.rotate);
        shot->setActive(false);
    }
}

TEST_F(FlightTest, AStraightShotThatMissesFliesToTheEdgeOfTheView) {
    auto* shot = take<CONDirectFire>(ePrefabs::FrostMage_Iceball, {0, 1, 1});
    ASSERT_NE(shot, nullptr);
    shot->shoot({8, 1, 1}, eTeam::Team1, record(), ePrefabs::None);
    const platform::Ref<CONDirectFire> held(shot);
    float lastX = 0;
    while (held->isActive() && engine.core().time().time() < 10) {
        // Saved before the step, so after the loop it is the position from which the shot was
        // found to be outside, not one changed by retiring.
        lastX = held->transform().position().x;
        step();
    }
    const platform::Camera* camera = GameSceneClass::_mainCam.get();
    ASSERT_NE(camera, nullptr);
    // Viewport x runs from 0 at the left edge to 1 at the right, which gives the world limits the
    // shot is expected to hold in minX and maxX.
    const float edge = camera->ViewportToWorldPoint({1, 0, 0}).x;
    EXPECT_FLOAT_EQ(held->maxX, edge);
    EXPECT_FLOAT_EQ(held->minX, camera->ViewportToWorldPoint({0, 0, 0}).x);
    EXPECT_GT(lastX, edge);
    // At speed 10 a frame covers 10 * 0.02 = 0.2 units, so the shot may overshoot the edge by at
    // most that much, plus a small rounding margin.
    EXPECT_LT(lastX, edge + 10 * 0.02f + 1e-3f);
    EXPECT_TRUE(logHas(shot->logName() + " edge"));
}

}  // namespace
