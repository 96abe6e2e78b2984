#include "battle/overlap/UCCollider2D.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONEntity.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Records the overlap reports its areas receive.
class Witness : public CONEntity {
public:
    static void describe(platform::TypeBuilder<Witness>& t) { t.base<CONEntity>(); }
    void OnCustomCollision(UCCollider2D& other) override {
        log.push_back("in " + other.gameObject().parent()->name());
    }
    void OnCustomCollisionOut(UCCollider2D& other) override {
        log.push_back("out " + other.gameObject().parent()->name());
    }
    std::vector<std::string> log;
};

class UCCollider2DTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::TypeRegistry::add<Witness>();
        enterLobby();
    }

    // An entity named `name` with one area child named by the area, at x.
    Witness& spawnWith(const std::string& name, const std::string& areaName, float x, float width = 2) {
        platform::GameObject& root = engine.object(name);
        root.SetActive(false);
        platform::GameObject& child = engine.object(areaName, &root.transform());
        UCCollider2D& area = child.AddComponent<UCCollider2D>();
        area._colName = areaName;
        area._colSize = {width, 2};
        Witness& entity = root.AddComponent<Witness>();
        entity._myKind = ePrefabs::MyTouchCol;  // no extra touch area
        root.SetActive(true);
        entity.setPosition(x, 0, 0);
        return entity;
    }
};

TEST_F(UCCollider2DTest, BoxesOverlapUpToTouchingEdges) {
    struct Case {
        float distance;
        bool overlap;
    };
    for (const Case& c : {Case{2.0f, true}, Case{2.001f, false}, Case{0.0f, true}, Case{-2.0f, true}}) {
        SCOPED_TRACE(c.distance);
        Witness& a = spawnWith("A", "BeHitCollider", 0);
        Witness& b = spawnWith("B", "BeHitCollider", c.distance);
        EXPECT_EQ(MGUCCollider2D::isCollided(*a._beHitCol, *b._beHitCol), c.overlap);
        b._beHitColliderObj->SetActive(false);
        EXPECT_FALSE(MGUCCollider2D::isCollided(*a._beHitCol, *b._beHitCol));
    }
}

TEST_F(UCCollider2DTest, TagsComeFromTheNameAndTheTeam) {
    struct Case {
        const char* name;
        eTeam team;
        eCollisionTag tag;
        eCollisionTag polls;
    };
    const Case cases[] = {
        {"AttackCollider", eTeam::Team1, eCollisionTag::AttackTeam1, eCollisionTag::BeHitTeam2},
        {"AttackCollider", eTeam::None, eCollisionTag::AttackTeam2, eCollisionTag::BeHitTeam1},
        {"BeHitCollider", eTeam::Team1, eCollisionTag::BeHitTeam1, eCollisionTag::None},
        {"BeHitCollider", eTeam::Team2, eCollisionTag::BeHitTeam2, eCollisionTag::None},
        {"EntityTouchCol", eTeam::Team2, eCollisionTag::TouchEn, eCollisionTag::None},
        {"MyTouchCol", eTeam::None, eCollisionTag::TouchMy, eCollisionTag::TouchEn},
        {"HealCollider", eTeam::Team1, eCollisionTag::HealTeam1, eCollisionTag::BeHitTeam1},
        {"HealCollider", eTeam::Team2, eCollisionTag::HealTeam2, eCollisionTag::BeHitTeam2},
        {"Other", eTeam::Team1, eCollisionTag::None, eCollisionTag::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.team)));
        Witness& owner = spawnWith("Owner", "Area", 0);
        UCCollider2D& area = *owner.gameObject().children().front()->GetComponent<UCCollider2D>();
        area._colName = c.name;
        owner._myTeam = c.team;
        area.addEntityCol(owner);
        EXPECT_EQ(area._myColTag, c.tag);
        EXPECT_EQ(area._myTargetTag, c.polls);
    }
}

TEST_F(UCCollider2DTest, APollerReportsEachOverlapOnceInPairsAndAgainAfterLeaving) {
    Witness& victim = spawnWith("Victim", "BeHitCollider", 1);
    Witness& attacker = spawnWith("Attacker", "AttackCollider", 0);
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(victim, eTeam::Team2);
    // Already inside when bound: reported at once, the poller first.
    teams.addTeam(attacker, eTeam::Team1);
    EXPECT_EQ(attacker.log, std::vector<std::string>{"in Victim"});
    EXPECT_EQ(victim.log, std::vector<std::string>{"in Attacker"});

    engine.step(3);
    EXPECT_EQ(attacker.log.size(), 1u);

    victim.setPosition(10, 0, 0);
    engine.step(2);
    EXPECT_EQ(attacker.log, (std::vector<std::string>{"in Victim", "out Victim"}));
    EXPECT_EQ(victim.log, (std::vector<std::string>{"in Attacker", "out Attacker"}));

    victim.setPosition(1, 0, 0);
    engine.step();
    EXPECT_EQ(attacker.log.back(), "in Victim");

    // A victim switched off is forgotten on its side at once, and the poller sees it leave.
    victim._beHitColliderObj->SetActive(false);
    EXPECT_FALSE(victim._beHitCol->bColWithMe(*attacker._attackCol));
    engine.step();
    EXPECT_EQ(attacker.log.back(), "out Victim");
    EXPECT_EQ(victim.log.back(), "out Attacker");
}

TEST_F(UCCollider2DTest, ARemovalQueuedAndRegisteredAgainInOneFrameLeavesOneEntryLess) {
    Witness& victim = spawnWith("Victim", "BeHitCollider", 1);
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(victim, eTeam::Team2);
    teams.addTeam(victim, eTeam::Team2);
    const auto& list = GameSceneClass::_gColManager->colList(eCollisionTag::BeHitTeam2);
    ASSERT_EQ(list.size(), 2u);
    victim._beHitColliderObj->SetActive(false);
    victim._beHitColliderObj->SetActive(true);
    victim.setTeam(eTeam::Team2);
    EXPECT_EQ(list.size(), 3u);
    engine.step();
    EXPECT_EQ(list.size(), 2u);
}

}  // namespace
