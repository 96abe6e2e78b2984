/*
 * Throws bombs of several classes and checks their launch velocity, where they burst, what the
 * burst carries and which sprite is shown. A dynamic_cast on the pooled bomb selects the throwing
 * call its class offers, since the classes take different arguments. A bomb that comes down
 * retires and leaves an active burst area in the pool, and that area holds the shooter's record.
 * The cases share one battle, so each clears its bomb or lets its burst run out before the next
 * begins.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONCatapuItBomb.h"
#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONHumanBomb.h"
#include "battle/shots/CONHumanCatapuItBomb.h"
#include "battle/shots/CONThrowingBomb.h"
#include "battle/shots/CONWAatk.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/battle/shots/ShotFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class BombTest : public ShotFixture {
protected:
    // The burst area that is active, or nullptr.
    CONWAatk* activeBurst() {
        // Returns the first active area in list order, so a burst left over from an earlier throw
        // would hide the new one. The caller has to let old bursts expire first.
        for (const auto& entity : pool()._poolListDic[ePrefabs::WideAreaAtk]) {
            if (entity && entity->isActive()) return dynamic_cast<CONWAatk*>(entity.get());
        }
        return nullptr;
    }

    // Steps until the bomb bursts; the height it burst at.
    float burstHeight(CONBomb& bomb) {
        // The reference keeps the bomb reachable after it retires, when the loop condition and the
        // check below still read it.
        const platform::Ref<CONBomb> held(bomb);
        float y = 0;
        // The limit is the engine's total time, not the time since this throw, so all cases of a
        // test share the same ten seconds.
        while (held->isActive() && engine.core().time().time() < 10) {
            // Taken before the step, so the value returned is the height at the start of the frame
            // in which the bomb burst, not a position after it. The burst area is expected to
            // stand at exactly this height.
            y = held->transform().position().y;
            step();
        }
        EXPECT_FALSE(held->isActive());
        return y;
    }
};

// The player's catapult stone comes down 2.5 below its aim, every other bomb 0.2 below; each bursts
// into the standard area hit with its shooter's record and its effect.
TEST_F(BombTest, BombsBurstBelowTheirAimByTheirLandingDrop) {
    struct Case {
        ePrefabs kind;
        float drop;
        eTargetLevel level;
    };
    // With the aim at height 1, a drop of 0.2 means the burst comes below 0.8, and the drop of 2.5
    // means below -1.5.
    const Case cases[] = {
        {ePrefabs::CatapuIt_Bomb, 0.2f, eTargetLevel::BaseOnly},
        {ePrefabs::Tower_Bomb, 0.2f, eTargetLevel::All},
        {ePrefabs::Human_Bomb, 0.2f, eTargetLevel::GroundOnly},
        {ePrefabs::Human_CatapuIt_Bomb, 2.5f, eTargetLevel::All},
        {ePrefabs::RangusGrenade, 0.2f, eTargetLevel::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        auto* bomb = take<CONBomb>(c.kind, {0, 1, 1});
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->_myTargetLv, c.level);
        const auto data = record(40, 5);
        const Vector3 aim{6, 1, 1};
        if (auto* human = dynamic_cast<CONHumanBomb*>(bomb)) {
            human->shootByTower(aim, eTeam::Team1, data, ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                                "Level1");
        } else if (auto* catapult = dynamic_cast<CONHumanCatapuItBomb*>(bomb)) {
            catapult->shootByTower(aim, eTeam::Team1, data, ePrefabs::None, 10, ePrefabs::Fx_BombBlast);
        } else if (auto* grenade = dynamic_cast<CONHeroGrenade*>(bomb)) {
            // The 6 x 6 box given here is not the one expected below: a grenade that lands without
            // touching anyone opens the standard 4 x 4 area.
            grenade->shootWide(aim, eTeam::Team1, data, ePrefabs::None, {0, 0}, {6, 6});
        } else {
            bomb->shoot(aim, eTeam::Team1, data, ePrefabs::None);
        }
        EXPECT_EQ(bomb->_realData, data);
        // The flying bomb keeps the shooter's record in _realData and presents a different one as
        // its own hit data. The original reaches victims through the burst, which is checked to
        // carry the very same object.
        EXPECT_NE(bomb->getHitData(), data);
        const float y = burstHeight(*bomb);
        EXPECT_LT(y, 1 - c.drop);
        CONWAatk* burst = activeBurst();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getHitData(), data);
        EXPECT_EQ(burst->_attackCol->_colSize, (Vector2{4, 4}));
        EXPECT_FLOAT_EQ(burst->transform().position().y, y);
        // The blast effect appears for every kind, also for those thrown with plain shoot and no
        // blast effect named.
        EXPECT_EQ(activeCount(ePrefabs::Fx_BombBlast), 1);
        EXPECT_TRUE(logHas("burst " + bomb->logName()));
        EXPECT_TRUE(logHas(bomb->logName() + " landed"));
        // 35 frames are 0.7 s, longer than the burst's 0.2 s and the blast effect's 0.6 s. Without
        // this wait the next case would find the old burst and count two effects.
        step(35);
        EXPECT_EQ(activeBurst(), nullptr);
        EXPECT_EQ(activeCount(ePrefabs::Fx_BombBlast), 0);
    }
}

// Launch power, factor and horizontal speed per class; the player's bombs by distance band (and the
// bomb man by his height).
TEST_F(BombTest, ThrowsByClassAndDistanceBand) {
    struct Case {
        ePrefabs kind;
        float y0, distance;
        float power, factor, speed;
    };
    // For kinds thrown with shootByTower the power is passed in; for the others it is the value
    // the class is expected to use by itself. The bomb man's factor depends on his height as well:
    // at distance 6 it is 0.9 from height 2 and 0.7 from height 3, while the speed stays the same.
    const Case cases[] = {
        {ePrefabs::CatapuIt_Bomb, 1, 6, 18, 1, 18},
        {ePrefabs::Minion_Bomb, 1, 6, 18, 1, 18},
        {ePrefabs::Tower_Bomb2, 1, 6, 10, 1, 5},  // thrown by a tower with power 10
        {ePrefabs::Human_Bomb, 2, 4, 10, 3, 8},
        {ePrefabs::Human_Bomb, 3, 4, 10, 2, 8},
        {ePrefabs::Human_Bomb, 2, 1, 10, 3, 8},
        {ePrefabs::Human_Bomb, 2, 6, 10, 0.9f, 12 / 0.7f},
        {ePrefabs::Human_Bomb, 3, 6, 10, 0.7f, 12 / 0.7f},
        {ePrefabs::Human_CatapuIt_Bomb, 2, 1, 10, 3, 8},
        {ePrefabs::Human_CatapuIt_Bomb, 2, 3, 10, 0.9f, 3},
        {ePrefabs::Human_CatapuIt_Bomb, 2, 7, 10, 0.7f, 12 / 0.7f},
        {ePrefabs::JamegaGrenade, 2, 6, 15, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << " y0 " << c.y0 << " d " << c.distance);
        auto* bomb = take<CONBomb>(c.kind, {0, c.y0, 1});
        ASSERT_NE(bomb, nullptr);
        // The aim lies to the left of the thrower at x 0, so the horizontal velocity must come out
        // negative while the upward one stays positive.
        const Vector3 aim{-c.distance, 0, 1};
        if (auto* human = dynamic_cast<CONHumanBomb*>(bomb)) {
            human->shootByTower(aim, eTeam::Team1, record(), ePrefabs::None, c.power, ePrefabs::Fx_BombBlast,
                                "");
        } else if (auto* catapult = dynamic_cast<CONHumanCatapuItBomb*>(bomb)) {
            catapult->shootByTower(aim, eTeam::Team1, record(), ePrefabs::None, c.power,
                                   ePrefabs::Fx_BombBlast);
        } else if (auto* tower = dynamic_cast<CONThrowingBomb*>(bomb)) {
            tower->shootByTower(aim, eTeam::Team1, record(), ePrefabs::None, c.power, ePrefabs::Fx_IceBlast);
            EXPECT_EQ(tower->eBlastEff, ePrefabs::Fx_IceBlast);
        } else if (auto* grenade = dynamic_cast<CONHeroGrenade*>(bomb)) {
            grenade->shootWide(aim, eTeam::Team1, record(), ePrefabs::None, {0, 0}, {6, 6});
        } else {
            bomb->shoot(aim, eTeam::Team1, record(), ePrefabs::None);
        }
        EXPECT_FLOAT_EQ(bomb->_myVelocity.x, -c.speed);
        // The upward speed is distance * 50 / power * factor. The bomb man at height 2 gets 4 * 50
        // / 10 * 3 = 60 at distance 4, but 6 * 50 / 10 * 0.9 = 27 at distance 6. No frame has been
        // stepped, so gravity has not changed it yet.
        EXPECT_FLOAT_EQ(bomb->_myVelocity.y, c.distance * 50 / c.power * c.factor);
        EXPECT_EQ(bomb->_rotSpeed, 600);
        bomb->setActive(false);
    }
}

TEST_F(BombTest, TheBombManShowsTheSpriteOfHisSkinLevel) {
    struct Case {
        std::string skin;
        std::size_t index;
    };
    // Level1 to Level6 select the entry one below their number. The match is exact, including
    // case, and a name outside that range falls back to entry 0.
    const Case cases[] = {{"Level1", 0}, {"Level2", 1}, {"Level4", 3}, {"Level6", 5},
                          {"Level7", 0}, {"", 0},       {"level3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        auto* bomb = take<CONHumanBomb>(ePrefabs::Human_Bomb, {0, 1, 1});
        ASSERT_NE(bomb, nullptr);
        ASSERT_EQ(bomb->_sprBombList.size(), 6u);
        bomb->shootByTower({4, 1, 1}, eTeam::Team1, record(), ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                           c.skin);
        EXPECT_EQ(bomb->_spriteRender->sprite.name(), bomb->_sprBombList[c.index].name());
        bomb->setActive(false);
    }
    // A list shorter than the index falls back to the first sprite; an empty one changes nothing.
    auto* bomb = take<CONHumanBomb>(ePrefabs::Human_Bomb, {0, 1, 1});
    ASSERT_NE(bomb, nullptr);
    // Level5 asks for index 4, which is past the end of a list of two.
    bomb->_sprBombList.resize(2);
    bomb->shootByTower({4, 1, 1}, eTeam::Team1, record(), ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                       "Level5");
    EXPECT_EQ(bomb->_spriteRender->sprite.name(), bomb->_sprBombList[0].name());
    bomb->setActive(false);
    bomb = take<CONHumanBomb>(ePrefabs::Human_Bomb, {0, 1, 1});
    bomb->_sprBombList.clear();
    // Remembered after the take and before the throw, since the check is that the throw leaves
    // alone whatever sprite the pooled bomb came with.
    const std::string shown = bomb->_spriteRender->sprite.name();
    bomb->shootByTower({4, 1, 1}, eTeam::Team1, record(), ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                       "Level2");
    EXPECT_EQ(bomb->_spriteRender->sprite.name(), shown);
}

}  // namespace
