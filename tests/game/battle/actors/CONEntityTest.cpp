/*
 * Drives CONEntity objects through creation, movement, team changes and freeing, and compares
 * their areas, positions and lists afterwards. Three templates are set up: a slime with a BeHit
 * box and two kinds without one, so both ways of choosing a touch box and a centre are covered.
 * Every test but the last calls enterLobby first, because the pool, the game and its team manager
 * are reached through static scene pointers; the last one brings up a pool alone. Movement is
 * tested by setting a velocity and stepping the engine, which applies it late in the frame.
 */
#include "battle/actors/CONEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/managers/MGTeam.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/registry/Environments.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// The box sits off centre in x, so mirroring moves the centre visibly, and its size differs from
// the touch area's own 1 by 1, so a box that was not taken over would show.
constexpr const char* kBeHitChild = R"([{"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
    "fields": {"_colName": "BeHitCollider", "_colPos": [1, 0.5], "_colSize": [0.8, 1.2]}}]}])";

class CONEntityTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        addTemplate(ePrefabs::SlimeGreen, entityJson("SlimeGreen", kBeHitChild));
        addTemplate(ePrefabs::WpObj, entityJson("WpObj"));
        addTemplate(ePrefabs::Paladin, entityJson("Paladin"));
    }

    static int touchAreas(const CONEntity& entity) {
        int count = 0;
        // Looks at direct children and counts them all rather than stopping at the first, so a
        // second area added on reuse would show.
        for (platform::GameObject* child : entity.gameObject().children()) {
            if (child->name() == "EntityTouchCol" && child->GetComponent<UCCollider2D>()) ++count;
        }
        return count;
    }
};

TEST_F(CONEntityTest, EveryKindButTheTouchActorCarriesOneTouchArea) {
    MGGame& game = enterLobby();
    (void)game;
    MGPool& pool = *GameSceneClass::_gMGPool;
    CONEntity* slime = pool.createObj(ePrefabs::SlimeGreen, {0, 0, 0});
    CONEntity* pickup = pool.createObj(ePrefabs::WpObj, {0, 0, 0});
    CONEntity* touch = pool.createObj(ePrefabs::MyTouchCol, {0, 0, 0});

    EXPECT_EQ(touchAreas(*touch), 0);
    EXPECT_FALSE(touch->_touchCol);
    EXPECT_EQ(touchAreas(*pickup), 1);
    EXPECT_EQ(touchAreas(*slime), 1);
    // The touch area takes the BeHit box; without one it keeps the template's own.
    EXPECT_EQ(slime->_touchCol->_colPos, (platform::Vector2{1, 0.5f}));
    EXPECT_EQ(slime->_touchCol->_colSize, (platform::Vector2{0.8f, 1.2f}));
    EXPECT_EQ(pickup->_touchCol->_colPos, (platform::Vector2{0, 0.5f}));
    EXPECT_EQ(pickup->_touchCol->_colSize, (platform::Vector2{1, 1}));

    // Reuse does not add another.
    slime->setActive(false);
    EXPECT_EQ(pool.createObj(ePrefabs::SlimeGreen, {0, 0, 0}), slime);
    EXPECT_EQ(touchAreas(*slime), 1);
}

TEST_F(CONEntityTest, CentreFollowsTheBeHitBoxMirroredWhenFacingLeft) {
    enterLobby();
    CONEntity* slime = GameSceneClass::_gMGPool->createObj(ePrefabs::SlimeGreen, {2, 3, 4});
    // Position plus box offset: (2 + 1, 3 + 0.5, 4). Once joining Team2 turns the slime left, the
    // x offset is subtracted instead, 2 - 1 = 1.
    EXPECT_EQ(slime->getCenter(), platform::Vector3(3, 3.5f, 4));
    GameSceneClass::_gMGGame->_gTeamManager->addTeam(*slime, eTeam::Team2);
    EXPECT_EQ(slime->transform().localScale(), platform::Vector3(-1, 1, 1));
    EXPECT_EQ(slime->getCenter(), platform::Vector3(1, 3.5f, 4));
    // The box itself is not mirrored.
    EXPECT_EQ(slime->_beHitCol->boxCenter(), (platform::Vector2{3, 3.5f}));

    CONEntity* pickup = GameSceneClass::_gMGPool->createObj(ePrefabs::WpObj, {2, 3, 4});
    EXPECT_EQ(pickup->getCenter(), platform::Vector3(2, 3, 4));
}

TEST_F(CONEntityTest, VelocityMovesAfterTheFrameAndOnlyLowKindsLand) {
    struct Case {
        ePrefabs kind;
        platform::Vector3 velocity;
        platform::Vector3 after;
    };
    // A frame lasts 0.02 s here: 3 * 0.02 = 0.06 in x, and -100 * 0.02 takes the Paladin from 1
    // down to -1. The z velocity of 5 has no effect.
    const Case cases[] = {
        {ePrefabs::WpObj, {3, 0, 5}, {0.06f, 1, 0}},
        {ePrefabs::SlimeGreen, {0, -100, 0}, {0, 1, 0}},  // held at its ground height
        {ePrefabs::Paladin, {0, -100, 0}, {0, -1, 0}},    // heroes are not
    };
    enterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CONEntity* entity = GameSceneClass::_gMGPool->createObj(c.kind, {0, 1, 0});
        entity->setVelocity(c.velocity);
        engine.step();
        EXPECT_NEAR(entity->transform().position().x, c.after.x, 1e-5);
        EXPECT_NEAR(entity->transform().position().y, c.after.y, 1e-5);
        EXPECT_FLOAT_EQ(entity->transform().position().z, 0);
        entity->setActive(false);
    }
}

// An entity under a turned, scaled parent is written each frame exactly where the move from its world
// position puts it back into the parent, while it stands and after the parent or the entity is moved:
// a frame left out because it would write nothing must never be one that writes.
TEST_F(CONEntityTest, AnEntityUnderAMovingParentIsPlacedAsEachFramesMoveWould) {
    using platform::Vector3;
    struct Case {
        const char* name;
        std::function<void(platform::Transform& parent, CONEntity& entity)> change;
    };
    // The cases build on one another: parent and entity keep what earlier cases did, so the push
    // lasts until the case that stops it, and the order matters.
    const Case cases[] = {
        {"it stands", [](platform::Transform&, CONEntity&) {}},
        {"the parent turns", [](platform::Transform& p, CONEntity&) { p.setLocalRotation(47); }},
        {"the parent grows",
         [](platform::Transform& p, CONEntity&) {
             p.setLocalScale({2.5f, 2.5f, 1});
         }},
        {"the parent moves",
         [](platform::Transform& p, CONEntity&) {
             p.setLocalPosition({-0.7f, 0.2f, 0});
         }},
        {"it is put elsewhere",
         [](platform::Transform&, CONEntity& e) {
             e.transform().setLocalPosition({0.3f, -0.45f, 0.5f});
         }},
        {"it is pushed",
         [](platform::Transform&, CONEntity& e) {
             e.setVelocity({1.5f, 0.25f, 0});
         }},
        {"it stops", [](platform::Transform&, CONEntity& e) { e.setVelocity({}); }},
        {"the parent turns while it stands",
         [](platform::Transform& p, CONEntity&) { p.setLocalRotation(-13); }},
    };
    enterLobby();
    platform::Transform& parent = engine.object("Holder").transform();
    parent.setLocalRotation(30);
    parent.setLocalScale({3, 3, 1});
    parent.setLocalPosition({0.3f, 0.1f, 0});
    CONEntity* entity = GameSceneClass::_gMGPool->createObj(ePrefabs::WpObj, {0, 1, 0});
    entity->transform().SetParent(&parent, false);
    entity->transform().setLocalPosition({0.1f, 0.7f, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(parent, *entity);
        for (int frame = 0; frame < 3; ++frame) {
            // Taken before the step, from the local position the last frame left. The time step is
            // read after engine.step(), when it belongs to the frame just run.
            Vector3 expected = parent.TransformPoint(entity->transform().localPosition());
            engine.step();
            const float dt = platform::Time::deltaTime();
            expected.x += entity->_myVelocity.x * dt;
            expected.y += entity->_myVelocity.y * dt;
            expected = parent.InverseTransformPoint(expected);
            const Vector3& local = entity->transform().localPosition();
            // Compared exactly, with no tolerance: going out to world space and back can change
            // the last digits even for a standing entity, and a frame wrongly skipped would show
            // up just there. The sums above must therefore keep the same order of operations as
            // the entity's own move.
            EXPECT_EQ(local.x, expected.x);
            EXPECT_EQ(local.y, expected.y);
            EXPECT_EQ(local.z, expected.z);
        }
    }
}

// Changes what the component is told, once, from its Update or its LateUpdate.
class Pusher : public platform::Component {
public:
    std::function<void()> inUpdate, inLateUpdate;

protected:
    void Update() override {
        // The member is emptied before the call, so the push happens in one frame and the callback
        // could set a new one without losing it.
        if (inUpdate) std::exchange(inUpdate, {})();
    }
    void LateUpdate() override {
        if (inLateUpdate) std::exchange(inLateUpdate, {})();
    }
};

// A standing entity is pushed during a frame, by a component made before it or after it: it moves in
// that frame when its own turn comes after the push, else from the next frame on.
TEST_F(CONEntityTest, AStandingEntityPushedDuringAFrameMovesInTheFrameItWouldHaveBefore) {
    struct Case {
        const char* name;
        bool pusherFirst;
        bool fromLateUpdate;
        bool movesThisFrame;
    };
    // The entity moves in its LateUpdate. A push from an Update comes before that, whichever
    // object was made first; between two LateUpdates the object made earlier has its turn first,
    // so the late pusher misses the frame.
    const Case cases[] = {
        {"from an Update before it", true, false, true},
        {"from an Update after it", false, false, true},
        {"from a LateUpdate before it", true, true, true},
        {"from a LateUpdate after it", false, true, false},
    };
    enterLobby();
    // Creation order sets the order of the turns: early, the entity, then late.
    Pusher& early = engine.core().createObject("Early").AddComponent<Pusher>();
    // Made here rather than taken from the pool, whose instances are older than the pushers.
    CONEntity* entity =
        Global::GetPrefab(ePrefabs::WpObj)->instantiate(engine.core()).GetComponent<CONEntity>();
    Pusher& late = engine.core().createObject("Late").AddComponent<Pusher>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entity->setVelocity({});
        // Lets the entity stand for some frames, so the push hits one at rest and not one still
        // moving from the previous case.
        engine.step(5);
        const platform::Vector3 before = entity->transform().position();
        Pusher& pusher = c.pusherFirst ? early : late;
        (c.fromLateUpdate ? pusher.inLateUpdate : pusher.inUpdate) = [entity] {
            entity->setVelocity({30, 0, 0});
        };

        engine.step();
        const float step = 30 * platform::Time::deltaTime();
        EXPECT_FLOAT_EQ(entity->transform().position().x, c.movesThisFrame ? before.x + step : before.x);
        engine.step();
        // At 30 * 0.02 = 0.6 a frame, the entity is now 1.2 further on if it moved in the frame of
        // the push, otherwise 0.6.
        EXPECT_FLOAT_EQ(entity->transform().position().x, before.x + (c.movesThisFrame ? 2 : 1) * step);
    }
}

TEST_F(CONEntityTest, TeamsBindTheAreasAndFreeingLeavesTheTeam) {
    MGGame& game = enterLobby();
    CONEntity* slime = GameSceneClass::_gMGPool->createObj(ePrefabs::SlimeGreen, {0, 0, 0});
    game._gTeamManager->addTeam(*slime, eTeam::Team2);
    EXPECT_EQ(slime->_myOppoTeam, eTeam::Team1);
    EXPECT_EQ(slime->_beHitCol->_myColTag, eCollisionTag::BeHitTeam2);
    EXPECT_EQ(slime->_touchCol->_myColTag, eCollisionTag::TouchEn);
    EXPECT_EQ(GameSceneClass::_gColManager->colList(eCollisionTag::BeHitTeam2).size(), 1u);
    // Joining again registers again.
    slime->setTeam(eTeam::Team2);
    EXPECT_EQ(GameSceneClass::_gColManager->colList(eCollisionTag::BeHitTeam2).size(), 2u);

    slime->setActive(false);
    // Team2's list is at index 1. Freeing takes the slime out of it and sets both team fields to
    // None.
    EXPECT_TRUE(game._gTeamManager->_charListTeamArray[1].empty());
    EXPECT_EQ(slime->_myTeam, eTeam::None);
    EXPECT_EQ(slime->_myOppoTeam, eTeam::None);
    // Not the same as freeing: setTeam(None) still works out an opponent, Team1.
    slime->setTeam(eTeam::None);
    EXPECT_EQ(slime->_myOppoTeam, eTeam::Team1);
}

TEST_F(CONEntityTest, FreeingWithoutAGameRootParksAndLeavesTheListsAlone) {
    Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
    CONEntity* slime = GameSceneClass::_gMGPool->createObj(ePrefabs::SlimeGreen, {4, 4, 4});
    // Set directly, as there is no team manager to join through. Without a game root, freeing
    // parks the slime but leaves this field, unlike in the test above, where it becomes None.
    slime->_myTeam = eTeam::Team2;
    slime->setActive(false);
    EXPECT_EQ(slime->transform().position(), Environments::_deathInitPos);
    EXPECT_EQ(slime->_myTeam, eTeam::Team2);
}

}  // namespace
