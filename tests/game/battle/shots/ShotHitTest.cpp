#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/CatchData.h"
#include "battle/managers/MGStage.h"
#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONArrow.h"
#include "battle/shots/CONCatapuItBomb.h"
#include "battle/shots/CONChacaraArrowSkill.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONHumanBomb.h"
#include "battle/shots/CONSkeletonArrow.h"
#include "battle/shots/CONWAatk.h"
#include "battle/shots/CONWideHeal.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/game/battle/shots/ShotFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Victims that stand still where they are put: the fixture's slimes (Ground, HP 100), a flying one
// and a castle-side base.
class ShotHitTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        appendTablesFromText(kBaseRows);
        addCharacter(ePrefabs::SlimeGreen);
        addCharacter(ePrefabs::SlimeThief);
        addCharacter(ePrefabs::BaseTest1);
    }

    // A character of the kind standing at the point, past its first frame (which fills its HP).
    CONCharacter* victim(ePrefabs kind, eTeam team, Vector3 at) {
        CONCharacter* character = spawnCharacter(kind, team, at.x);
        EXPECT_NE(character, nullptr) << EnumName(kind);
        if (!character) return nullptr;
        character->setPosition(at.x, at.y, character->transform().position().z);
        step();
        return character;
    }

    // The point a shot taken there overlaps the victim's BeHit box at once.
    static Vector3 inside(const CONCharacter& character) { return character.getCenter(); }

    static float lost(const CONCharacter& character) {
        return character._myCharDt.getHP() - character._myCurHP;
    }

    static constexpr const char* kBaseRows = R"({
        "CB_Base": {"_gdeSchema": "CharacterBasic", "Index": 1000, "IndexName": "BaseTest1",
            "Type": "Base", "UnitType": "Ground", "AttackType": "Melee", "HP": 1000, "AttackDamage": 0,
            "Range": 0, "RangeEnd": 0, "AttackRange": 0, "MoveSpeed": 0, "AttackMaxCount": 1},
        "CG_Base": {"_gdeSchema": "CharacterGrowth", "Index": 1000, "IndexName": "BaseTest1", "HPBarPos": 2}
    })";
};

// Point-blank: the shot joins its team inside four victims' boxes, which report in spawn order.
TEST_F(ShotHitTest, AnArrowStrikesUpToItsMaximumAndRetiresAtTheLast) {
    std::vector<CONCharacter*> slimes;
    for (int i = 0; i < 4; ++i) slimes.push_back(victim(ePrefabs::SlimeGreen, eTeam::Team2, {3, 6, 1}));
    auto* arrow = take<CONArrow>(ePrefabs::Minion_Bow_Arrow, inside(*slimes[0]));
    ASSERT_NE(arrow, nullptr);
    arrow->shoot({9, 6, 1}, eTeam::Team1, record(10, 3), ePrefabs::None);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(lost(*slimes[i]), 10) << i;
    EXPECT_FLOAT_EQ(lost(*slimes[3]), 0);
    EXPECT_FALSE(arrow->isActive());
    EXPECT_TRUE(logHas(arrow->logName() + " hits"));
    EXPECT_FALSE(logHas("shot " + arrow->logName()));
    EXPECT_EQ(activeCount(ePrefabs::BrokenArrowMinion), 0);
}

// In flight: an arrow aimed past two slimes on its way passes through both (its maximum is 3) and
// lands; a shot of maximum 1 stops at the first.
TEST_F(ShotHitTest, AnArrowInFlightPassesVictimsUntilItsHitsAreUsedUp) {
    for (const int maxHits : {3, 1}) {
        SCOPED_TRACE(maxHits);
        CONCharacter* near = victim(ePrefabs::SlimeGreen, eTeam::Team2, {1.2f, 5.6f, 1});
        CONCharacter* far = victim(ePrefabs::SlimeGreen, eTeam::Team2, {2.4f, 5.6f, 1});
        auto* arrow = take<CONArrow>(ePrefabs::NewburyArrow, {0, 6, 1});
        ASSERT_NE(arrow, nullptr);
        // Low and fast: the flight stays inside the victims' boxes' height.
        arrow->shoot({30, 6, 1}, eTeam::Team1, record(10, maxHits), ePrefabs::None);
        arrow->setVelocity({40, 0.8f, 0});
        step(5);
        EXPECT_FLOAT_EQ(lost(*near), 10);
        EXPECT_FLOAT_EQ(lost(*far), maxHits > 1 ? 10 : 0);
        EXPECT_EQ(arrow->isActive(), maxHits > 1);
        arrow->setActive(false);
        near->setActive(false);
        far->setActive(false);
    }
}

// Skeleton arrows and straight shots strike only bases; the ice blast lets a straight shot strike
// anyone, bursting into an area hit at every strike.
TEST_F(ShotHitTest, BaseOnlyShotsPassCharactersAndTheIceBlastStrikesAndBursts) {
    CONCharacter* slime = victim(ePrefabs::SlimeGreen, eTeam::Team1, {2, 1, 1});
    CONCharacter* base = victim(ePrefabs::BaseTest1, eTeam::Team1, {2, 1, 1});
    struct Case {
        ePrefabs kind;
        ePrefabs effect;
        float slimeLoss, baseLoss;
        int bursts;
    };
    const Case cases[] = {
        {ePrefabs::Skeleton_Bow_Arrow, ePrefabs::None, 0, 10, 0},
        {ePrefabs::Goblin_RangeSpear, ePrefabs::None, 0, 10, 0},
        // The shot strikes both and bursts twice; each burst strikes its record's maximum (2) once more.
        {ePrefabs::FrostMage_Iceball, ePrefabs::Fx_IceBlast, 10 + 10 + 10, 10 + 10 + 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        slime->_myCurHP = 100;
        base->_myCurHP = 1000;
        auto* shot = take<CONProjectile>(c.kind, {inside(*slime).x + 2, inside(*slime).y, 1});
        ASSERT_NE(shot, nullptr);
        shot->shoot({-10, inside(*slime).y, 1}, eTeam::Team2, record(10, 2), c.effect);
        if (auto* arrow = dynamic_cast<CONArrow*>(shot)) arrow->setVelocity({-20, 0, 0});
        step(12);
        EXPECT_FLOAT_EQ(100 - slime->_myCurHP, c.slimeLoss);
        EXPECT_FLOAT_EQ(1000 - base->_myCurHP, c.baseLoss);
        EXPECT_EQ(activeCount(ePrefabs::WideAreaAtk), c.bursts);
        EXPECT_EQ(activeCount(ePrefabs::Fx_IceBlast), c.bursts);
        stepSeconds(1);
        if (shot->isActive()) shot->setActive(false);
    }
}

TEST_F(ShotHitTest, AnAreaStrikesAtMostItsMaximumOverItsLifeInReportOrder) {
    std::vector<CONCharacter*> slimes;
    for (int i = 0; i < 3; ++i) slimes.push_back(victim(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 1}));
    auto* area = take<CONWAatk>(ePrefabs::WideAreaAtk, slimes[0]->transform().position());
    ASSERT_NE(area, nullptr);
    area->shoot(area->transform().position(), eTeam::Team1, record(10, 1), ePrefabs::None);
    step(12);
    EXPECT_FLOAT_EQ(lost(*slimes[0]), 10);
    EXPECT_FLOAT_EQ(lost(*slimes[1]), 0);
    EXPECT_FLOAT_EQ(lost(*slimes[2]), 0);
    EXPECT_FALSE(area->isActive());
}

// An endless area strikes whoever walks into it until its owner frees it; the bases too.
TEST_F(ShotHitTest, AnEndlessAreaStrikesWalkersUntilItIsFreed) {
    auto* area = take<CONWAatk>(ePrefabs::WideAreaAtk, {0, 1, 1});
    ASSERT_NE(area, nullptr);
    area->shootWide({0, 1, 1}, eTeam::Team1, record(10, 10), ePrefabs::None, {0, 0.5f}, {2, 2}, -1);
    CONCharacter* walker = victim(ePrefabs::SlimeGreen, eTeam::Team2, {4, 1, 1});
    walker->setVelocity({-2, 0, 0});
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(lost(*walker), 10);
    CONCharacter* base = victim(ePrefabs::BaseTest1, eTeam::Team2, {0, 1, 1});
    step();
    EXPECT_FLOAT_EQ(1000 - base->_myCurHP, 10);
    stepSeconds(3);
    EXPECT_TRUE(area->isActive());
    area->setActive(false);
    CONCharacter* late = victim(ePrefabs::SlimeGreen, eTeam::Team2, {0, 1, 1});
    step(3);
    EXPECT_FLOAT_EQ(lost(*late), 0);
}

TEST_F(ShotHitTest, AHealAreaHealsItsOwnSideUpToItsMaximum) {
    CONCharacter* friendA = victim(ePrefabs::SlimeGreen, eTeam::Team1, {0, 1, 1});
    CONCharacter* friendB = victim(ePrefabs::SlimeGreen, eTeam::Team1, {0, 1, 1});
    CONCharacter* foe = victim(ePrefabs::SlimeGreen, eTeam::Team2, {0, 1, 1});
    for (CONCharacter* c : {friendA, friendB, foe}) c->_myCurHP = 50;
    auto heal = record(0, 1);
    heal->_hitType = eHitType::None;
    heal->_healPower._hPower = 20;
    auto* area = take<CONWideHeal>(ePrefabs::WideAreaHeal, {0, 1, 1});
    ASSERT_NE(area, nullptr);
    area->shoot({0, 1, 1}, eTeam::Team1, heal, ePrefabs::None);
    EXPECT_FLOAT_EQ(friendA->_myCurHP, 70);
    EXPECT_FLOAT_EQ(friendB->_myCurHP, 50);
    EXPECT_FLOAT_EQ(foe->_myCurHP, 50);
}

// A catapult stone flies over characters, bursts on a base it touches or where it lands, and its
// burst strikes every opposing character in the 4 x 4 box; contact itself deals nothing.
TEST_F(ShotHitTest, ACatapultStonePassesCharactersAndItsBurstStrikesEveryone) {
    CONCharacter* under = victim(ePrefabs::SlimeGreen, eTeam::Team1, {0, 1, 1});
    CONCharacter* nearLanding = victim(ePrefabs::SlimeGreen, eTeam::Team1, {-5.5f, 1, 1});
    CONCharacter* farAway = victim(ePrefabs::SlimeGreen, eTeam::Team1, {-12, 1, 1});
    auto* stone = take<CONCatapuItBomb>(ePrefabs::CatapuIt_Bomb, inside(*under));
    ASSERT_NE(stone, nullptr);
    stone->shoot({-5, 1.5f, 1}, eTeam::Team2, record(30, 5), ePrefabs::None);
    EXPECT_TRUE(stone->isActive());
    EXPECT_TRUE(runUntilRetired(*stone));
    step();
    EXPECT_FLOAT_EQ(lost(*under), 0);
    EXPECT_FLOAT_EQ(lost(*nearLanding), 30);
    EXPECT_FLOAT_EQ(lost(*farAway), 0);
    EXPECT_TRUE(logHas(stone->logName() + " landed"));

    // Touching a base bursts it at once: the base takes the burst, never the contact.
    CONCharacter* base = victim(ePrefabs::BaseTest1, eTeam::Team1, {-20, 1, 1});
    stone = take<CONCatapuItBomb>(ePrefabs::CatapuIt_Bomb, inside(*base));
    stone->shoot({-30, 1, 1}, eTeam::Team2, record(30, 5), ePrefabs::None);
    EXPECT_FALSE(stone->isActive());
    EXPECT_TRUE(logHas(stone->logName() + " hits"));
    step();
    EXPECT_FLOAT_EQ(1000 - base->_myCurHP, 30);
}

TEST_F(ShotHitTest, ABombManBombTouchesOnlyGroundUnits) {
    CONCharacter* flier = victim(ePrefabs::SlimeThief, eTeam::Team2, {0, 1, 1});
    auto* bomb = take<CONHumanBomb>(ePrefabs::Human_Bomb, inside(*flier));
    ASSERT_NE(bomb, nullptr);
    bomb->shootByTower({6, 1, 1}, eTeam::Team1, record(20, 5), ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                       "");
    EXPECT_TRUE(bomb->isActive());
    bomb->setActive(false);

    CONCharacter* walker = victim(ePrefabs::SlimeGreen, eTeam::Team2, {10, 1, 1});
    bomb = take<CONHumanBomb>(ePrefabs::Human_Bomb, inside(*walker));
    bomb->shootByTower({16, 1, 1}, eTeam::Team1, record(20, 5), ePrefabs::None, 10, ePrefabs::Fx_BombBlast,
                       "");
    EXPECT_FALSE(bomb->isActive());
    step();
    EXPECT_FLOAT_EQ(lost(*walker), 20);  // the burst's blow alone
    EXPECT_FLOAT_EQ(lost(*flier), 0);
}

// A grenade that lands bursts into the standard box for 0.2 s; one that touches a victim first
// bursts into the box its shot was given, for 0.4 s.
TEST_F(ShotHitTest, AGrenadeBurstsIntoItsStoredBoxOnContact) {
    auto* grenade = take<CONHeroGrenade>(ePrefabs::FogeyeGrenade, {0, 1, 1});
    ASSERT_NE(grenade, nullptr);
    grenade->shootWide({5, 1, 1}, eTeam::Team1, record(20, 5), ePrefabs::None, {1, 0.5f}, {6, 3});
    EXPECT_TRUE(runUntilRetired(*grenade));
    auto* burst = dynamic_cast<CONWAatk*>(pool()._poolListDic[ePrefabs::WideAreaAtk].front().get());
    ASSERT_TRUE(burst && burst->isActive());
    EXPECT_EQ(burst->_attackCol->_colSize, (Vector2{4, 4}));
    EXPECT_FLOAT_EQ(burst->_tempLifeTime, 0.2f);
    stepSeconds(1);

    CONCharacter* slime = victim(ePrefabs::SlimeGreen, eTeam::Team2, {10, 1, 1});
    grenade = take<CONHeroGrenade>(ePrefabs::FogeyeGrenade, inside(*slime));
    grenade->shootWide({15, 1, 1}, eTeam::Team1, record(20, 5), ePrefabs::None, {1, 0.5f}, {6, 3});
    EXPECT_FALSE(grenade->isActive());
    ASSERT_TRUE(burst->isActive());
    EXPECT_EQ(burst->_attackCol->_colPos, (Vector2{1, 0.5f}));
    EXPECT_EQ(burst->_attackCol->_colSize, (Vector2{6, 3}));
    EXPECT_FLOAT_EQ(burst->_tempLifeTime, 0.4f);
    EXPECT_FLOAT_EQ(lost(*slime), 20);
}

// The vine plays over and under its target for the catch's time and never strikes; a record that
// is not a catch shows it for no time.
TEST_F(ShotHitTest, TheVineStrikesNothingAndLivesForTheCatchTime) {
    CONCharacter* slime = victim(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 1});
    auto* vine = take<CONChacaraArrowSkill>(ePrefabs::ChacaraArrowSkill, inside(*slime));
    ASSERT_NE(vine, nullptr);
    auto hold = std::make_shared<CatchData>();
    hold->_catchTime = 0.5f;
    hold->_attackPower._pPower = 50;
    vine->shoot(inside(*slime), eTeam::Team1, hold, ePrefabs::Fx_Thorn);
    EXPECT_EQ(vine->_myTeam, eTeam::Team1);
    EXPECT_EQ(vine->_myOppoTeam, eTeam::Team2);
    ASSERT_EQ(vine->_skelAniArr.size(), 2u);
    EXPECT_EQ(vine->_skelAniArr[0]->currentAnimation(), "ChacaraSkill_VineOL");
    EXPECT_EQ(vine->_skelAniArr[1]->currentAnimation(), "ChacaraSkill_VineUL");
    EXPECT_EQ(activeCount(ePrefabs::Fx_Thorn), 1);
    step(25);
    EXPECT_TRUE(vine->isActive());
    EXPECT_TRUE(runUntilRetired(*vine, 0.1));
    EXPECT_FLOAT_EQ(lost(*slime), 0);
    EXPECT_FALSE(vine->_attackColliderObj->activeSelf());

    vine = take<CONChacaraArrowSkill>(ePrefabs::ChacaraArrowSkill, {0, 1, 1});
    vine->shoot({0, 1, 1}, eTeam::Team1, record(), ePrefabs::None);
    EXPECT_FLOAT_EQ(vine->_tempLifeTime, 0);
    EXPECT_TRUE(runUntilRetired(*vine, 0.05));
}

// The event log names the shot, its shooter and its aim, each burst and each retirement with its reason.
TEST_F(ShotHitTest, TheLogTellsShotsBurstsAndRetirements) {
    CONCharacter* shooter = victim(ePrefabs::SlimeGreen, eTeam::Team1, {-4, 1, 1});
    CONCharacter* base = victim(ePrefabs::BaseTest1, eTeam::Team2, {3, 1, 1});
    auto* stone = take<CONCatapuItBomb>(ePrefabs::Minion_Bomb, inside(*base));
    ASSERT_NE(stone, nullptr);
    log().clear();
    stone->setShooter(*shooter).shoot({6, 1.5f, 1}, eTeam::Team1, record(5, 1), ePrefabs::None);
    const Vector3 at = inside(*base);
    std::vector<std::string> shotLines;
    for (const std::string& line : log().lines()) {
        for (const char* channel : {" shot ", " burst ", " retire "})
            if (line.find(channel) != std::string::npos) shotLines.push_back(line.substr(line.find(' ') + 1));
    }
    const std::string area = pool()._poolListDic[ePrefabs::WideAreaAtk].front()->logName();
    const std::vector<std::string> expected = {
        fmt::format("burst {} at ({:.4f}, {:.4f})", stone->logName(), at.x, at.y),
        fmt::format("shot {} by {} to ({:.4f}, {:.4f})", area, stone->logName(), at.x, at.y),
        fmt::format("retire {} hits", stone->logName()),
    };
    EXPECT_EQ(shotLines, expected);
    EXPECT_FLOAT_EQ(1000 - base->_myCurHP, 5);
    log().clear();
    auto* arrow = take<CONArrow>(ePrefabs::Minion_Bow_Arrow, {-4, 6, 1});
    arrow->setShooter(*shooter).shoot({-1, 6, 1}, eTeam::Team1, record(), ePrefabs::None);
    ASSERT_FALSE(log().lines().empty());
    EXPECT_NE(
        log().lines().back().find(fmt::format("shot {} by {} to (", arrow->logName(), shooter->logName())),
        std::string::npos);
}

}  // namespace
