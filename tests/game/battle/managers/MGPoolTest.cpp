/*
 * Builds an MGPool from a chosen template list and checks what it creates, hands out and takes
 * back. The lists are set while the pool's object is inactive, and activating the object turns
 * them into lists of instances keyed by kind. Requests then go through createObj, createObjAsChild
 * or Global::playParticle, which take a free instance or grow the list. Free means inactive, so
 * switching an entity off is what returns it, and the tests depend on that order of taking and
 * releasing. PlacementProbe stands in for a pooled entity where the moment of activation matters.
 */
#include "battle/managers/MGPool.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONEntity.h"
#include "battle/actors/CONMyTouch.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/TemplateRef.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using platform::TemplateRef;
using platform::Vector3;

// An actor that records what its enable hook sees and how often it is cleaned up.
class PlacementProbe : public CONEntity {
public:
    // Naming CONEntity as the base is what lets a JSON template set an inherited field such as
    // _myKind on this type.
    static void describe(platform::TypeBuilder<PlacementProbe>& t) { t.base<CONEntity>(); }
    // A snapshot taken during activation. Reading the transform after the request returned could
    // not tell whether the placement came before or after the enable hook.
    struct Seen {
        const platform::Transform* parent;
        Vector3 localPosition;
    };
    void OnEnable() override {
        // The base hook runs first, so the snapshot includes anything it does to the transform.
        CONEntity::OnEnable();
        enabled.push_back({transform().parent(), transform().localPosition()});
    }
    // Replaces the inherited clean-up with a counter; the base version is not called.
    void cleanUpOnDisable() override { ++cleanUps; }
    // One entry per activation, so its size is also the number of activations since the last
    // clear().
    std::vector<Seen> enabled;
    int cleanUps = 0;
};

class MGPoolTest : public BattleFixture {
protected:
    // A pool whose misc list holds these templates and counts.
    MGPool& makePool(std::vector<TemplateRef> templates, std::vector<int> counts) {
        platform::GameObject& object = engine.object("PoolManager");
        // The pool fills its lists when its object becomes active. Adding the component to an
        // active object would let it start before the two lists below are set.
        object.SetActive(false);
        MGPool& pool = object.AddComponent<MGPool>();
        pool._poolEtcList = std::move(templates);
        pool._poolEtcCntList = std::move(counts);
        object.SetActive(true);
        return pool;
    }

    static TemplateRef touchTemplate() { return TemplateRef("Prefabs/Game/MyTouchCol"); }
};

TEST_F(MGPoolTest, PreCreatesInactiveInstancesUnderThePool) {
    MGPool& pool = makePool({touchTemplate()}, {3});
    // Activation also publishes the pool in the global slot, through which other code can reach
    // it.
    EXPECT_EQ(GameSceneClass::_gMGPool.get(), &pool);
    const auto& list = pool._poolListDic.at(ePrefabs::MyTouchCol);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& entity : list) {
        EXPECT_FALSE(entity->isActive());
        EXPECT_EQ(entity->transform().parent(), &pool.transform());
        EXPECT_EQ(entity->transform().position(), platform::Vector3(0, 0, 0));
    }
}

TEST_F(MGPoolTest, ReusesTheFirstFreeInstanceAndGrowsWithAnActiveOne) {
    MGPool& pool = makePool({touchTemplate()}, {3});
    std::vector<CONEntity*> taken;
    // Takes all three instances without releasing one, so the next request finds none free.
    for (int i = 0; i < 3; ++i) taken.push_back(pool.createObj(ePrefabs::MyTouchCol, {1.0f * i, 2, 0}));
    // Held by reference so that the size checks below see the pool's own list grow; a copy would
    // stay at 3.
    const auto& list = pool._poolListDic.at(ePrefabs::MyTouchCol);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(taken[i], list[i].get());

    CONEntity* grown = pool.createObj(ePrefabs::MyTouchCol, {5, 6, 7});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(grown, list[3].get());
    EXPECT_TRUE(grown->isActive());
    // An instance handed out by createObj has no parent, unlike a waiting one, which hangs under
    // the pool.
    EXPECT_EQ(grown->transform().parent(), nullptr);
    EXPECT_EQ(grown->transform().position(), platform::Vector3(5, 6, 7));
    // createObj keeps the requested height: y is 6 in {5, 6, 7}.
    EXPECT_FLOAT_EQ(grown->_myGeneratedYPos, 6);

    for (CONEntity* entity : taken) entity->setActive(false);
    // Deactivation alone does the return: it parks the entity at _deathInitPos and puts it back
    // under the pool.
    grown->setActive(false);
    EXPECT_EQ(grown->transform().position(), Environments::_deathInitPos);
    EXPECT_EQ(grown->transform().parent(), &pool.transform());
    // Free means inactive: the instance freed in this frame is the first one handed out again.
    EXPECT_EQ(pool.createObj(ePrefabs::MyTouchCol, {0, 0, 0}), taken[0]);
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(MGPoolTest, ListsFollowTheTemplatesOfTheSixGroups) {
    struct Case {
        const char* name;
        std::vector<TemplateRef> templates;
        std::vector<int> counts;
        // Expected length of the MyTouchCol list, not the sum of the counts: {2, 1} for the same
        // kind leaves 1, not 3.
        std::size_t touchInstances;
    };
    const Case cases[] = {
        // The second template of a kind replaces the first one's list.
        {"same kind twice", {touchTemplate(), touchTemplate()}, {2, 1}, 1},
        // A template without an entity is skipped; the others still get their lists.
        {"no entity", {TemplateRef("Prefabs/Game/EntityTouchCol"), touchTemplate()}, {4, 2}, 2},
        // A count of 0 is enough for a list.
        {"count 0", {touchTemplate()}, {0}, 0},
        // A template listed without its count gets a list and nothing in it.
        {"count missing", {touchTemplate()}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MGPool& pool = makePool(c.templates, c.counts);
        ASSERT_TRUE(pool._poolListDic.contains(ePrefabs::MyTouchCol));
        EXPECT_EQ(pool._poolListDic.at(ePrefabs::MyTouchCol).size(), c.touchInstances);
        // One list in all four cases: two templates of a kind share a key, and a template without
        // an entity adds no key.
        EXPECT_EQ(pool._poolListDic.size(), 1u);
        // Templates are counted as listed, with duplicates and entity-less ones included, so the
        // first two cases give 2 and the others 1. The count below follows the templates too, not
        // the list of counts, which is empty in the last case.
        EXPECT_EQ(pool._poolObj.size(), c.templates.size());
        EXPECT_EQ(pool._poolEtcCnt, static_cast<int>(c.templates.size()));
    }
}

TEST_F(MGPoolTest, AKindWithoutAListGetsOneAndAnUnknownKindGivesNothing) {
    // WpObj has a template but is not in the pool's own list, so its list can only come from the
    // first request.
    addTemplate(ePrefabs::WpObj, entityJson("WpObj"));
    MGPool& pool = makePool({touchTemplate()}, {1});
    CONEntity* pickup = pool.createObj(ePrefabs::WpObj, {1, 1, 0});
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(pickup->isActive());
    EXPECT_EQ(pool._poolListDic.at(ePrefabs::WpObj).size(), 1u);
    // The first pickup is still active, so this request grows the new list to index 1.
    CONEntity* second = pool.createObj(ePrefabs::WpObj, {1, 1, 0});
    EXPECT_EQ(second, pool._poolListDic.at(ePrefabs::WpObj)[1].get());

    // HeroMax has neither a list nor a template here; both ways of asking answer with null, so
    // callers have to check.
    EXPECT_EQ(pool.createObj(ePrefabs::HeroMax, {0, 0, 0}), nullptr);
    EXPECT_EQ(pool.createObjAsChild(ePrefabs::HeroMax, {0, 0, 0}, pool.transform()), nullptr);
}

TEST_F(MGPoolTest, AnInactiveTemplateStillHandsOutAnActiveGrownInstance) {
    addTemplate(ePrefabs::HPGauge,
                R"({"name": "HPGauge", "active": false,
                    "components": [{"type": "CONEntity", "fields": {"_myKind": "HPGauge"}}]})");
    // An empty pool forces the first request to grow, which instantiates the inactive template
    // directly.
    MGPool& pool = makePool({}, {});
    platform::GameObject& owner = engine.object("Owner");
    owner.transform().setPosition({10, 0, 0});
    CONEntity* gauge = pool.createObjAsChild(ePrefabs::HPGauge, {0, 2, 0}, owner.transform());
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isActive());
    EXPECT_EQ(gauge->transform().parent(), &owner.transform());
    // The requested position is local to the parent: 10 + 0, 0 + 2 and 0 + 0 give (10, 2, 0).
    EXPECT_EQ(gauge->transform().position(), platform::Vector3(10, 2, 0));
    // As a child the entity does not take the requested height: the request has y = 2 and the
    // field stays 0.
    EXPECT_FLOAT_EQ(gauge->_myGeneratedYPos, 0);
}

TEST_F(MGPoolTest, AChildIsPlacedBeforeItsOnlyActivation) {
    // The template names the type by a string, so it has to be registered before an instance is
    // built from it.
    platform::TypeRegistry::add<PlacementProbe>();
    addTemplate(ePrefabs::HPGauge,
                R"({"name": "HPGauge", "active": false,
                    "components": [{"type": "PlacementProbe", "fields": {"_myKind": "HPGauge"}}]})");
    MGPool& pool = makePool({}, {});
    platform::GameObject& first = engine.object("First");
    platform::GameObject& second = engine.object("Second");

    struct Request {
        const char* name;
        platform::Transform& parent;
        Vector3 localPosition;
    };
    // The parents and positions differ, so a reused instance that kept its old placement would
    // fail the second round.
    const Request requests[] = {
        {"grown", first.transform(), {0, 2, 0}},
        {"reused", second.transform(), {1, 3, 0}},
    };
    PlacementProbe* kept = nullptr;
    for (const Request& r : requests) {
        SCOPED_TRACE(r.name);
        auto* probe =
            static_cast<PlacementProbe*>(pool.createObjAsChild(ePrefabs::HPGauge, r.localPosition, r.parent));
        ASSERT_NE(probe, nullptr);
        if (kept) {
            EXPECT_EQ(probe, kept);
        }
        // Exactly one activation, already under the right parent. Activating first and moving
        // afterwards would record the old parent here.
        ASSERT_EQ(probe->enabled.size(), 1u);
        EXPECT_EQ(probe->enabled[0].parent, &r.parent);
        EXPECT_EQ(probe->enabled[0].localPosition, r.localPosition);
        // One clean-up per hand-out, for the grown and the reused instance alike.
        EXPECT_EQ(probe->cleanUps, 1);
        // Release first, then clear the records, so that nothing recorded by the release counts
        // towards the next round.
        probe->setActive(false);
        probe->enabled.clear();
        probe->cleanUps = 0;
        kept = probe;
    }
    EXPECT_EQ(pool._poolListDic.at(ePrefabs::HPGauge).size(), 1u);
}

TEST_F(MGPoolTest, AParticleComesFromThePoolAtDepthOne) {
    // Without a pool there is nothing to take an effect from, and the answer is null.
    EXPECT_EQ(Global::playParticle(ePrefabs::MyTouchCol, {1, 2, 3}), nullptr);
    makePool({touchTemplate()}, {1});
    CONEntity* effect = Global::playParticle(ePrefabs::MyTouchCol, {1, 2, 3});
    ASSERT_NE(effect, nullptr);
    // The requested depth 3 is replaced by 1; x and y are kept.
    EXPECT_EQ(effect->transform().position(), platform::Vector3(1, 2, 1));
}

}  // namespace
