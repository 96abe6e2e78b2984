#include "battle/shots/CONArrow.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGStage.h"
#include "battle/shots/CONArcherArrow.h"
#include "battle/shots/CONBrokenArrow.h"
#include "battle/shots/CONSkeletonArrow.h"
#include "battle/shots/ShotMaths.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/battle/shots/ShotFixture.h"

namespace {

using platform::Vector3;

class ArrowTest : public ShotFixture {
protected:
    // A castle at x -12 as the player's base.
    void placeCastle() {
        addTemplate(ePrefabs::BaseTest1, entityJson("BaseTest1"));
        CONEntity* castle = pool().createObj(ePrefabs::BaseTest1, {-12, 1, 1});
        ASSERT_NE(castle, nullptr);
        GameSceneClass::_gMGGame->_gStageManager->_baseEn[0] = castle;
        ASSERT_FLOAT_EQ(ShotMaths::castleX(), -12);
    }
};

// The speed band by the aim's distance from the castle and its height: the factors move the aimed x
// itself, the sign comes from the aim before them, and the upward speed uses the band's speed alone.
TEST_F(ArrowTest, SpeedBandsByDistanceFromTheCastleAndHeight) {
    struct Case {
        float distance, y;
        float arrowSpeed, archerSpeed, multiplier, aimFactor;
    };
    const Case cases[] = {
        {12, 3, 30, 30, 1, 0.7f}, {12, 6, 30, 30, 1, 1},       {8, 6, 20, 10, 1.5f, 1},
        {3, 6, 10, 5, 2.5f, 1},   {8, 3, 25, 25, 0.8f, 1.1f},  {3, 3, 15, 15, 1, 1.1f * 1.3f},
        {11, 5, 30, 30, 1, 0.7f}, {5, 5.01f, 20, 10, 1.5f, 1},
    };
    placeCastle();
    const float castle = ShotMaths::castleX();
    for (const Case& c : cases) {
        for (const ePrefabs kind : {ePrefabs::Minion_Bow_Arrow, ePrefabs::NewburyArrow}) {
            SCOPED_TRACE(testing::Message() << EnumName(kind) << " d " << c.distance << " y " << c.y);
            const float shooterX = castle - 1;
            auto* arrow = take<CONArrow>(kind, {shooterX, 2, 1});
            ASSERT_NE(arrow, nullptr);
            const Vector3 target{castle + c.distance, c.y, 1};
            arrow->shoot(target, eTeam::Team1, record(), ePrefabs::None);
            const float speed = kind == ePrefabs::NewburyArrow ? c.archerSpeed : c.arrowSpeed;
            const float aimX = target.x * c.aimFactor;
            EXPECT_FLOAT_EQ(arrow->_myTargetPos.x, aimX);
            EXPECT_FLOAT_EQ(arrow->_xVel, speed);
            EXPECT_FLOAT_EQ(arrow->_myVelocity.x, speed * c.multiplier);
            EXPECT_FLOAT_EQ(arrow->_myVelocity.y, std::abs(aimX - shooterX) * 50 / speed);
            arrow->setActive(false);
        }
    }
}

TEST_F(ArrowTest, ASkeletonArrowFliesAtOneSpeedStraightAtItsAim) {
    auto* arrow = take<CONSkeletonArrow>(ePrefabs::Skeleton_Bow_Arrow, {10, 2, 1});
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->_myTargetLv, eTargetLevel::BaseOnly);
    arrow->shoot({2, 3, 1}, eTeam::Team2, record(), ePrefabs::None);
    EXPECT_EQ(arrow->_myTargetPos, Vector3(2, 3, 1));
    EXPECT_FLOAT_EQ(arrow->_myVelocity.x, -20);
    EXPECT_FLOAT_EQ(arrow->_myVelocity.y, 8 * 50 / 20.0f);
    // Turned along its flight at once: up and to the left.
    EXPECT_NEAR(arrow->_mySpriteTs->localRotation(), std::atan2(20.0f, -20.0f) * 57.29578f, 1e-3);
}

// Every arrow keeps falling until it has passed its aim and come down to its landing height: the
// minion's arrow 2 below the aim, the others at the aim itself. It leaves its kind's debris in the
// sprite's turn and scale.
TEST_F(ArrowTest, LandingHeightAndDebrisByKind) {
    struct Case {
        ePrefabs kind;
        float drop;
        std::optional<ePrefabs> debris;
    };
    const Case cases[] = {
        {ePrefabs::Minion_Bow_Arrow, 2, ePrefabs::BrokenArrowMinion},
        {ePrefabs::NewburyArrow, 0, ePrefabs::BrokenArrowNewbury},
        {ePrefabs::NewburyArrowSkill, 0, ePrefabs::BrokenArrowNewburySkill},
        {ePrefabs::FogeyeArrow, 2, std::nullopt},
        {ePrefabs::Skeleton_Bow_Arrow, 0, ePrefabs::BrokenArrowSkeleton},
    };
    const float castle = ShotMaths::castleX();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        stepSeconds(1.1);  // the previous case's debris has faded
        auto* arrow = take<CONArrow>(c.kind, {castle + 2, 6, 1});
        ASSERT_NE(arrow, nullptr);
        arrow->shoot({castle + 14, 6, 1}, eTeam::Team1, record(), ePrefabs::None);
        const platform::Ref<CONArrow> held(arrow);
        std::vector<float> heights;
        while (held->isActive() && heights.size() < 500) {
            heights.push_back(held->transform().position().y);
            step();
        }
        ASSERT_GE(heights.size(), 2u);
        const float landing = 6 - c.drop;
        // Down at its landing height within a frame's fall (under 1.5 units here).
        EXPECT_LE(heights.back(), landing);
        EXPECT_GT(heights.back(), landing - 1.5f);
        EXPECT_TRUE(logHas(arrow->logName() + " landed"));
        if (!c.debris) {
            for (ePrefabs debris : {ePrefabs::BrokenArrowMinion, ePrefabs::BrokenArrowNewbury,
                                    ePrefabs::BrokenArrowNewburySkill, ePrefabs::BrokenArrowSkeleton})
                EXPECT_EQ(activeCount(debris), 0);
            continue;
        }
        ASSERT_EQ(activeCount(*c.debris), 1);
        const CONEntity* debris = pool()._poolListDic[*c.debris].front().get();
        EXPECT_FLOAT_EQ(debris->transform().position().y, heights.back());
        EXPECT_EQ(debris->transform().localScale(), held->_mySpriteTs->localScale());
        EXPECT_FLOAT_EQ(debris->transform().localRotation(), held->_mySpriteTs->localRotation());
        EXPECT_LT(debris->transform().localRotation(), 0);  // it came down pointing downwards
    }
}

TEST_F(ArrowTest, DebrisFadesOutOverOneSecond) {
    auto* debris = take<CONBrokenArrow>(ePrefabs::BrokenArrowMinion, {0, 0, 1});
    ASSERT_NE(debris, nullptr);
    ASSERT_TRUE(debris->_mySprite);
    EXPECT_FLOAT_EQ(debris->_mySprite->color.a, 1);
    struct Sample {
        int frames;
        float alpha;
    };
    int stepped = 0;
    for (const Sample& s : {Sample{1, 0.98f}, Sample{25, 0.5f}, Sample{49, 0.02f}}) {
        step(s.frames - stepped);
        stepped = s.frames;
        EXPECT_NEAR(debris->_mySprite->color.a, s.alpha, 1e-4) << s.frames;
        EXPECT_TRUE(debris->isActive());
    }
    EXPECT_TRUE(runUntilRetired(*debris, 0.1));
    EXPECT_NEAR(engine.core().time().time(), 1.02, 0.03);
}

TEST_F(ArrowTest, AShotWithoutARecordRetiresAtOnce) {
    auto* arrow = take<CONArrow>(ePrefabs::Minion_Bow_Arrow, {0, 2, 1});
    ASSERT_NE(arrow, nullptr);
    arrow->shoot({6, 2, 1}, eTeam::Team1, nullptr, ePrefabs::None);
    EXPECT_FALSE(arrow->isActive());
    EXPECT_TRUE(logHas(arrow->logName() + " norecord"));
}

}  // namespace
