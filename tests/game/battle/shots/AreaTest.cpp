/*
 * Takes burst areas, heal areas and effects from the battle's pool, fires or shows them, and
 * checks their boxes, depth and lifetimes. An area's shoot or shootWide switches its collider
 * object on, sets the box and may bring up an effect, which the tests then find in the same pool.
 * After that stepped frames of 0.02 s run the clocks down until the object retires. Because the
 * pool and the play speed outlive a single case, the loops put objects away and restore the speed
 * before going on.
 */
#include <gtest/gtest.h>

#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONEffect.h"
#include "battle/shots/CONWAatk.h"
#include "battle/shots/CONWideHeal.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/game/battle/shots/ShotFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class AreaTest : public ShotFixture {
protected:
    // The active effect of the kind, or nullptr.
    CONEntity* activeEffect(ePrefabs kind) {
        // Empty slots are skipped and the first active entry in list order wins. With two effects
        // of one kind showing, the older entry could be returned, so a test that shows the same
        // kind repeatedly must retire the previous one first.
        for (const auto& entity : pool()._poolListDic[kind]) {
            if (entity && entity->isActive()) return entity.get();
        }
        return nullptr;
    }
};

TEST_F(AreaTest, AStandardBurstIsAlwaysFourByFourAtTheAreaForAFifthOfASecond) {
    auto* area = take<CONWAatk>(ePrefabs::WideAreaAtk, {2, 1, 3});
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->_attackColliderObj->activeSelf());
    EXPECT_EQ(area->_attackCol->_colSize, (Vector2{10, 10}));
    // A custom box set beforehand must not survive a standard shot: the offset {1, 1} and size {7,
    // 7} given here are expected to read {0, 0} and {4, 4} after shoot.
    area->setSize({1, 1}, {7, 7});
    area->shoot({2, 1, 3}, eTeam::Team1, record(), ePrefabs::Fx_Hit);
    EXPECT_TRUE(area->_attackColliderObj->activeSelf());
    EXPECT_EQ(area->_attackCol->_colPos, (Vector2{0, 0}));
    EXPECT_EQ(area->_attackCol->_colSize, (Vector2{4, 4}));
    EXPECT_EQ(area->_myTeam, eTeam::Team1);
    // The effect through playParticle: at depth 1.
    const CONEntity* effect = activeEffect(ePrefabs::Fx_Hit);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), Vector3(2, 1, 1));
    // 0.2 s and one frame more: it retires when its time is below zero.
    step(10);
    // Ten frames use up exactly 0.2 s, which leaves the remaining time at about zero but not below
    // it, so the area still stands. The next frame ends it, well inside the 0.05 s allowed below.
    EXPECT_TRUE(area->isActive());
    EXPECT_TRUE(runUntilRetired(*area, 0.05));
    EXPECT_FALSE(area->_attackColliderObj->activeSelf());
}

TEST_F(AreaTest, AWideBurstKeepsItsBoxItsDepthAndItsLifetime) {
    struct Case {
        float lifeTime;  // 0: the 0.4 s form
        double expectedSeconds;
    };
    // The expected times are the lifetime plus the one frame needed to fall below zero: 0.4 + 0.02
    // = 0.42 and 1 + 0.02 = 1.02. A lifetime of -1 means endless, so its expected time is not
    // used.
    for (const Case c : {Case{0, 0.42}, Case{1, 1.02}, Case{-1, 0}}) {
        SCOPED_TRACE(c.lifeTime);
        auto* area = take<CONWAatk>(ePrefabs::WideAreaAtk, {2, 1, 3});
        ASSERT_NE(area, nullptr);
        const double start = engine.core().time().time();
        if (c.lifeTime == 0) {
            area->shootWide({2, 1, 3}, eTeam::Team2, record(), ePrefabs::Fx_Smash, {1, 0.5f}, {3, 2});
        } else {
            area->shootWide({2, 1, 3}, eTeam::Team2, record(), ePrefabs::Fx_Smash, {1, 0.5f}, {3, 2},
                            c.lifeTime);
        }
        EXPECT_EQ(area->_attackCol->_colPos, (Vector2{1, 0.5f}));
        EXPECT_EQ(area->_attackCol->_colSize, (Vector2{3, 2}));
        CONEntity* effect = activeEffect(ePrefabs::Fx_Smash);
        ASSERT_NE(effect, nullptr);
        // A wide shot leaves its effect at the depth it was given, here 3, whereas the standard
        // shot above moves it to depth 1.
        EXPECT_EQ(effect->transform().position(), Vector3(2, 1, 3));
        if (c.lifeTime == -1) {
            EXPECT_TRUE(area->bInfinity);
            stepSeconds(5);
            EXPECT_TRUE(area->isActive());
            // An endless area has no clock to end it, so the test plays the owner and frees it.
            area->setActive(false);
        } else {
            EXPECT_TRUE(runUntilRetired(*area, 2));
            // The tolerance is one frame of 0.02 s plus a little for rounding.
            EXPECT_NEAR(engine.core().time().time() - start, c.expectedSeconds, 0.021);
        }
        // An effect that outlasts its area would be the first active one found by activeEffect in
        // the next case, and that case would then check the wrong object.
        if (effect->isActive()) effect->setActive(false);
    }
}

TEST_F(AreaTest, AnAreaWithoutEffectShowsNone) {
    auto* area = take<CONWAatk>(ePrefabs::WideAreaAtk, {0, 0, 1});
    ASSERT_NE(area, nullptr);
    const std::size_t lines = log().lines().size();
    area->shoot({0, 0, 1}, eTeam::Team1, record(), ePrefabs::None);
    area->shootWide({0, 0, 1}, eTeam::Team1, record(), ePrefabs::None, {0, 0}, {2, 2});
    for (int kind = 4000; kind <= 4032; ++kind)
        EXPECT_EQ(activeCount(static_cast<ePrefabs>(kind)), 0) << kind;
    // The log must have grown, which shows that the shots were processed and that the absence of
    // effects is not due to nothing having happened.
    EXPECT_GT(log().lines().size(), lines);
}

TEST_F(AreaTest, AHealAreaOpensItsHealBoxAndHasNoEndlessForm) {
    auto* heal = take<CONWideHeal>(ePrefabs::WideAreaHeal, {0, 0, 1});
    ASSERT_NE(heal, nullptr);
    ASSERT_TRUE(heal->_healColliderObj);
    // A heal area carries a heal box in place of the attack box, so code that handles both kinds
    // of area must allow for a null _attackColliderObj.
    EXPECT_FALSE(heal->_attackColliderObj);
    heal->shoot({0, 0, 1}, eTeam::Team1, record(), ePrefabs::None);
    EXPECT_TRUE(heal->_healColliderObj->activeSelf());
    EXPECT_EQ(heal->_healCol->_colSize, (Vector2{4, 4}));
    // Neither the 6 x 2 box nor the lifetime of -1 takes hold here: the box stays 4 x 4, bInfinity
    // stays false and the area retires within 0.3 s.
    heal->shootWide({0, 0, 1}, eTeam::Team1, record(), ePrefabs::None, {0, 0}, {6, 2}, -1);
    EXPECT_FALSE(heal->bInfinity);
    EXPECT_EQ(heal->_healCol->_colSize, (Vector2{4, 4}));
    EXPECT_TRUE(runUntilRetired(*heal, 0.3));
    EXPECT_FALSE(heal->_healColliderObj->activeSelf());
}

// An effect counts its lifetime down on scaled time, or on real frame time when it ignores the
// play speed; a looping one stays until its owner frees it.
TEST_F(AreaTest, EffectsRetireByTheirClockUnlessTheyLoop) {
    struct Case {
        ePrefabs kind;
        bool unscaled;
        float timeScale;
        bool retires;
    };
    // The two Fx_Hit cases at scale 0 differ just in the clock: on real frame time the effect
    // still ends, on scaled time it is frozen. The last two kinds loop, so they stay although
    // their clock is running.
    const Case cases[] = {
        {ePrefabs::Fx_Hit, false, 1, true},
        {ePrefabs::Fx_Hit, true, 0, true},
        {ePrefabs::Fx_Hit, false, 0, false},
        {ePrefabs::Fx_Stun, false, 1, false},
        {ePrefabs::Fx_BossInvincible, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << EnumName(c.kind) << (c.unscaled ? " unscaled" : "") << " scale " << c.timeScale);
        auto* effect = take<CONEffect>(c.kind, {0, 0, 1});
        ASSERT_NE(effect, nullptr);
        // The effect is switched off while the flag changes, so that it comes up afresh with the
        // chosen clock already in place.
        effect->setActive(false);
        effect->_ignoreTimeScale = c.unscaled;
        effect->setActive(true);
        platform::Time::setTimeScale(c.timeScale);
        // Fx_Hit lives 0.5 s. After 24 frames 0.48 s have passed and it must still show; three
        // more make 0.54 s, past its end. The further two seconds confirm that the outcome is
        // final.
        step(24);
        EXPECT_TRUE(effect->isActive());
        step(3);
        EXPECT_EQ(!effect->isActive(), c.retires);
        stepSeconds(2);
        EXPECT_EQ(!effect->isActive(), c.retires);
        // The time scale is static and shared by everything that runs on scaled time, so leaving
        // it at 0 would freeze the cases that follow.
        platform::Time::setTimeScale(1);
        if (effect->isActive()) effect->setActive(false);
    }
}

TEST_F(AreaTest, EffectLifetimesFollowTheirKinds) {
    struct Case {
        ePrefabs kind;
        float lifeTime;
    };
    for (const Case c : {Case{ePrefabs::Fx_Hit, 0.5f}, Case{ePrefabs::Fx_Skill, 1.0f},
                         Case{ePrefabs::Fx_BombBlast, 0.6f}, Case{ePrefabs::Fx_BossSummon, 3.0f}}) {
        auto* effect = take<CONEffect>(c.kind, {0, 0, 1});
        ASSERT_NE(effect, nullptr);
        // Read before any frame is stepped, so this is the full lifetime the effect starts with.
        EXPECT_FLOAT_EQ(effect->_curLifeTime, c.lifeTime) << EnumName(c.kind);
        EXPECT_TRUE(runUntilRetired(*effect, c.lifeTime + 0.05));
    }
}

// A skeleton under "EffRoot" starts its first animation one frame after the effect shows, once.
TEST_F(AreaTest, AnEffectStartsItsSkeletonOneFrameLater) {
    // The template is inactive, so the instance made from it does not start until SetActive below.
    // That lets the test look at the effect both before and after its first frame.
    addTemplate(ePrefabs::Fx_Thunder,
                R"({"name": "Fx_Thunder", "active": false, "components": [{"type": "CONEffect",
        "fields": {"_myKind": "Fx_Thunder", "_lifeTime": 0.5}}], "children": [{"name": "EffRoot",
        "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": "ChacaraSkill_VineUL"}}]}]})");
    platform::GameObject& made = Global::GetPrefab(ePrefabs::Fx_Thunder)->instantiate(engine.core());
    auto* effect = made.GetComponent<CONEffect>();
    ASSERT_NE(effect, nullptr);
    made.SetActive(true);
    ASSERT_TRUE(effect->_mySkelAni);
    EXPECT_EQ(effect->_mySkelAni->currentAnimation(), "");
    step();
    EXPECT_EQ(effect->_mySkelAni->currentAnimation(), "ChacaraSkill_VineUL");
    // That one frame has also been taken off the lifetime: 0.5 - 0.02 = 0.48.
    EXPECT_FLOAT_EQ(effect->_curLifeTime, 0.48f);
}

}  // namespace
