/*
 * Tests the castle as a combatant: its HP, its Idle, Damage and Death states, the hit effects and
 * the list of those who attack it. Most tests build a castle and a slime, land blows by calling
 * beHit directly and step frames where a result needs one. Results are read from the castle, from
 * the values mirrored in GamePlayData, from the team and stage managers and from the log. The last
 * test lets a monster walk in and strike by itself.
 */
#include "combatants/CONBoss.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/GamePlayData.h"
#include "core/util/Util.h"
#include "lobby/UIRootLobby.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "tests/game/battle/CountingParticles.h"
#include "tests/game/battle/managers/CastleFixture.h"
#include "tests/support/TestJson.h"

namespace {

using Status = eCharacterStatus;

class CONBossTest : public CastleFixture {
protected:
    void SetUp() override {
        CastleFixture::SetUp();
        addCharacter(ePrefabs::SlimeGreen);
    }

    // The castle side with a castle of 500 HP (gate level 1), a slime ready to strike it.
    CONBoss& buildCastle() {
        // The bowman is there for the tests that take the first unit of stage()._bowmanEn.
        build({.gateLevel = 1, .bowmen = 1});
        slime_ = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 0);
        step();  // the first frame: HP full, Idle looping
        return *castle();
    }
    // A blow of that physical power (the castle has no armour).
    static std::shared_ptr<BaseHitData> blow(float power) {
        auto hit = std::make_shared<BaseHitData>();
        hit->_attackPower = {power, 0};
        return hit;
    }
    // Counts matching lines since the log began, not since the last call, so a second fall is
    // expected as 2.
    int logged(const std::string& part) const {
        int count = 0;
        for (const std::string& line : log().lines()) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    // Names come in the order of _myAnimationArr, which matters where a pass over the skeletons
    // stops partway.
    static std::vector<std::string> playing(const CONBoss& base) {
        std::vector<std::string> names;
        for (const auto& skeleton : base._myAnimationArr) names.push_back(skeleton->currentAnimation());
        return names;
    }

    // Null until buildCastle runs, so a test builds the castle before it strikes with the slime.
    CONCharacter* slime_ = nullptr;
};

TEST_F(CONBossTest, AnEnabledCastleStandsIdleOnEverySkeletonAndMirrorsItsHp) {
    CONBoss& base = buildCastle();
    EXPECT_EQ(base.getStatus(), Status::Idle);
    EXPECT_EQ(base._myAnimationArr.size(), 3u);
    EXPECT_EQ(playing(base), (std::vector<std::string>{"Idle", "Idle", "Idle"}));
    for (const auto& skeleton : base._myAnimationArr) EXPECT_TRUE(skeleton->state().current()->loop);
    EXPECT_FALSE(base._bSendDefeat);
    EXPECT_EQ(base.curHitEff, 0);
    // Written straight to the field, so the mirrored value follows only with the next frame.
    base._myCurHP = 123;
    step();
    EXPECT_EQ(GamePlayData::_castleCurHp, 123);
    // A base stays Idle: it never walks.
    step(10);
    EXPECT_EQ(base.getStatus(), Status::Idle);
}

TEST_F(CONBossTest, AHitToExactlyZeroFellsTheCastleAndReportsOnceUntilItIsEnabledAgain) {
    CONBoss& base = buildCastle();
    CONCharacter* bowman = units(stage()._bowmanEn)[0];
    ASSERT_NE(bowman, nullptr);
    // beHit returns true when the castle is down after the call: 500 - 500 = 0 here, and again for
    // the later blow on the fallen castle. Hits it survives return false.
    EXPECT_TRUE(base.beHit(slime_, blow(500)));
    EXPECT_EQ(base._myCurHP, 0);
    EXPECT_EQ(base.getStatus(), Status::Death);
    EXPECT_TRUE(base._bSendDefeat);
    // No frame has been stepped since the blow, so the fall itself has to update the mirror.
    EXPECT_EQ(GamePlayData::_castleCurHp, 0);
    EXPECT_TRUE(stage()._bDefeatCheckDone);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team1);
    EXPECT_FALSE(Global::_bDuringStage);
    EXPECT_EQ(bowman->_myCurHP, 0) << "the defeated team falls with its castle";
    EXPECT_EQ(logged(" falls"), 1);
    EXPECT_EQ(logged("stage defeat Team1"), 1);

    // Later blows report nothing more.
    EXPECT_TRUE(base.beHit(slime_, blow(10)));
    EXPECT_EQ(logged(" falls"), 1);
    // The slime is not listed after the felling blow or the one after it, although a hit that the
    // castle survives does list it.
    EXPECT_TRUE(teams()._baseAttackers.empty());

    // Enabled again, the castle may fall again once.
    base.setActive(false);
    base.setActive(true);
    teams().addTeam(base, eTeam::Team1);
    EXPECT_FALSE(base._bSendDefeat);
    EXPECT_EQ(base.getStatus(), Status::Idle);
    // More than the castle's 500 HP, so a blow that overshoots zero has to fell it just as the
    // exact one did.
    base.beHit(slime_, blow(1000));
    EXPECT_EQ(logged(" falls"), 2);
    // The stage driver handles one end per battle.
    EXPECT_EQ(logged("stage defeat Team1"), 1);
}

TEST_F(CONBossTest, SevenSurvivedHitsInOneDamagePeriodShowSixEffectsAndThePeriodFreesOne) {
    CONBoss& base = buildCastle();
    CountingParticles effects;
    // Declared after effects and so destroyed before it: the counter outlives the token.
    const platform::HookToken source = Global::SetParticleSource(effects);
    // All seven hits take HP, 500 - 7 = 493, but the seventh asks for no effect because curHitEff
    // already stands at 6.
    for (int hit = 0; hit < 7; ++hit) EXPECT_FALSE(base.beHit(slime_, blow(1)));
    ASSERT_EQ(effects.asked.size(), 6u);
    const platform::Vector3 at = base.transform().position();
    for (const auto& asked : effects.asked) {
        EXPECT_EQ(asked.kind, ePrefabs::Fx_BaseHit);
        EXPECT_EQ(asked.at, platform::Vector3(at.x + 3, at.y, 1));
    }
    EXPECT_EQ(base.curHitEff, 6);
    EXPECT_EQ(base.getStatus(), Status::Damage);
    EXPECT_FLOAT_EQ(base._myCurHP, 493);

    // The Idle routine hands over on the next frame; Damage then lasts 0.933 s: 47 frames of 0.02 s.
    step();
    EXPECT_EQ(playing(base), (std::vector<std::string>{"Damage", "Damage", "Damage"}));
    for (const auto& skeleton : base._myAnimationArr) EXPECT_FALSE(skeleton->state().current()->loop);
    // With the step above this makes 46 frames, or 0.92 s, still short of 0.933 s. The next frame
    // reaches 0.94 s and ends the period.
    step(45);
    EXPECT_EQ(base.getStatus(), Status::Damage);
    EXPECT_EQ(base.curHitEff, 6);
    step();
    EXPECT_EQ(base.getStatus(), Status::Idle);
    EXPECT_EQ(base.curHitEff, 5);
    // The status went back to Idle one frame earlier; the skeletons follow on this one.
    step();
    EXPECT_EQ(playing(base), (std::vector<std::string>{"Idle", "Idle", "Idle"}));

    // One more hit shows its effect again; a hit during Damage keeps the period running.
    base.beHit(slime_, blow(1));
    // One freed place lets one more effect through: six before, seven now.
    EXPECT_EQ(effects.asked.size(), 7u);
}

TEST_F(CONBossTest, OnlyMonstersAndChampionsJoinTheCastleAttackersOnce) {
    // The last monster kind and the first kind past the roster, as plain entities.
    addTemplate(ePrefabs::DragonKingBrown, entityJson("DragonKingBrown"));
    addTemplate(ePrefabs::MonsterMax, entityJson("MonsterMax"));
    CONBoss& base = buildCastle();
    CONEntity* lastKind = spawn(ePrefabs::DragonKingBrown, eTeam::Team2, 1);
    CONEntity* pastRoster = spawn(ePrefabs::MonsterMax, eTeam::Team2, 1);
    CONCharacter* bowman = units(stage()._bowmanEn)[0];
    CONEntity* hero = teams().createTeamCharacter(ePrefabs::Paladin, eTeam::Team1);
    struct Case {
        CONEntity* attacker;
        std::size_t listed;
    };
    // The cases share one castle, so listed is the running length of the list. The slime makes it
    // 1 and its repeat adds nothing; the bowman, the Paladin and a null attacker leave it at 1;
    // lastKind makes it 2, and neither pastRoster nor the repeat changes that. Eight blows of 1
    // leave the castle standing throughout.
    const Case cases[] = {{slime_, 1},  {slime_, 1},   {bowman, 1},     {hero, 1},
                          {nullptr, 1}, {lastKind, 2}, {pastRoster, 2}, {lastKind, 2}};
    for (const Case& c : cases) {
        base.beHit(c.attacker, blow(1));
        EXPECT_EQ(teams()._baseAttackers.size(), c.listed) << (c.attacker ? c.attacker->logName() : "none");
    }
    EXPECT_EQ(teams()._baseAttackers[0].get(), slime_);
    EXPECT_EQ(teams()._baseAttackers[1].get(), lastKind);
}

TEST_F(CONBossTest, RestoringTheHpRefreshesTheGaugesAndTheLobbysGateTextWhenThereIsOne) {
    CONBoss& base = buildCastle();
    base._myCurHP = 7;
    // Both are zeroed so that the values checked below can only come from restoreMyHp, as no frame
    // is stepped in between.
    GamePlayData::_castleMaxHp = GamePlayData::_castleCurHp = 0;
    ASSERT_FALSE(GameSceneClass::_gLobbyUiRoot);
    UserData::_myGateData.enhanceLv = 2;
    // The first call runs without a lobby and has to cope with the missing text. Level 2 gives 500
    // + 2 * 125 = 750.
    base.restoreMyHp();
    // A quarter of the base HP per enhance level.
    const float hp = 750;
    EXPECT_EQ(base._myCurHP, hp);
    EXPECT_EQ(GamePlayData::_castleMaxHp, hp);
    EXPECT_EQ(GamePlayData::_castleCurHp, hp);

    platform::GameObject& lobby = engine.object("UIRootLobby");
    platform::Text& text = engine.object("GateHp", &lobby.transform()).AddComponent<platform::Text>();
    lobby.AddComponent<UIRootLobby>()._gateHpText = text;
    base.restoreMyHp();
    EXPECT_EQ(text.text(), Util::GetNumberByKMBT(hp));
}

TEST_F(CONBossTest, ASkeletonWithoutTheAnimationStopsThePassForTheOnesAfterIt) {
    // This skeleton has Idle and Death but no Damage, and is added to the library before the
    // castle that names it is built.
    platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(
        testjson::parse(R"({"animations": {"Idle": {"duration": 2}, "Death": {"duration": 1.5}}})"),
        "TestCastleNoDamage"));
    std::string children = R"([{"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "BeHitCollider", "_colPos": [1.5, 1.5], "_colSize": [4, 11]}}]})";
    // The skeleton lacking the animation sits in the middle, so the result shows both the one
    // before it and the one after it.
    for (const char* skeleton : {"CastleBack", "TestCastleNoDamage", "CastleTower"}) {
        children += R"(, {"name": ")" + std::string(skeleton) +
                    R"(", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": ")" + skeleton +
                    R"("}}]})";
    }
    addTemplate(ePrefabs::BaseBlank, R"({"name": "BaseBlank", "components": [{"type": "CONBoss", "fields":
        {"_myKind": "BaseBlank"}}], "children": )" +
                                         children + "]}");
    CONBoss& base = buildCastle();
    base.beHit(slime_, blow(1));
    step();
    // The pass sets Damage on the first skeleton and stops at the second, so the third is not
    // reached and keeps its Idle.
    EXPECT_EQ(playing(base), (std::vector<std::string>{"Damage", "Idle", "Idle"}));
}

// A melee monster walking in stops at the castle, which the search prefers to the decoration, and its
// swings land on the castle's box.
TEST_F(CONBossTest, AMonsterWalkingInStrikesTheCastle) {
    CONBoss& base = buildCastle();
    const float full = base._myCurHP;
    auto* monster = spawnCharacter(ePrefabs::SlimeWarrior, eTeam::Team2, base.transform().position().x + 9);
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(runUntil([&] { return base._myCurHP < full; }, 15));
    EXPECT_EQ(monster->_myTarget.get(), &base);
    EXPECT_EQ(base.getStatus(), Status::Damage);
    EXPECT_EQ(base.curHitEff, 1);
    ASSERT_FALSE(teams()._baseAttackers.empty());
    // The slime from buildCastle is on the field too, so this entry tells which of the two struck.
    EXPECT_EQ(teams()._baseAttackers[0].get(), monster);
    EXPECT_GE(logged("hit SlimeWarrior"), 1);
}

}  // namespace
