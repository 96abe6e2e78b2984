#include "battle/managers/MGStage.h"

#include <gtest/gtest.h>

#include "battle/managers/GamePlayData.h"
#include "core/registry/Environments.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/battle/managers/MGStageFixture.h"

namespace {

using platform::Vector3;

TEST_F(MGStageTest, BothBasesAreBuiltTheMonstersOneParkedAndTheDecorationBesideTheCastle) {
    build({.gateLevel = 3, .gateEnhance = 0});
    CONBoss* base = castle();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isActive());
    EXPECT_FLOAT_EQ(castleX(), -14.07f + 5.5f);
    EXPECT_TRUE(onALane(at(base), 2.5f, 5));
    EXPECT_EQ(base->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(base->_myLv, 3);
    EXPECT_FLOAT_EQ(base->_myCurHP, 500 + 60 * 2);
    EXPECT_FLOAT_EQ(GamePlayData::_castleMaxHp, base->_myCurHP);
    EXPECT_FLOAT_EQ(GamePlayData::_castleCurHp, base->_myCurHP);

    auto* monsters = dynamic_cast<CONBoss*>(stage().getBaseEntity(eTeam::Team2));
    ASSERT_NE(monsters, nullptr);
    EXPECT_NE(monsters, base);
    EXPECT_FALSE(monsters->isActive());
    EXPECT_EQ(at(monsters), Environments::_deathInitPos);
    EXPECT_EQ(monsters->transform().localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(stage().getBaseEntity(eTeam::None), nullptr);

    CONCharacter* deco = stage().getBaseDecoEntity();
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->_myKind, ePrefabs::BaseDeco);
    EXPECT_EQ(at(deco), Vector3(castleX() + 1.2f, -0.96f, castleZ() + 5));
    ASSERT_TRUE(deco->_baseSpriteRenderer);
    EXPECT_EQ(deco->_baseSpriteRenderer->sprite.name(), "Base_1");
    // The castle, its decoration and the bowman of level 1 stand on the player's side.
    EXPECT_EQ(teams()._charListTeamArray[0].front().get(), base);
    EXPECT_TRUE(teams()._charListTeamArray[1].empty());
}

TEST_F(MGStageTest, TheGatesEnhancementRaisesTheCastlesHpAndBothGauges) {
    build({.gateLevel = 1, .gateEnhance = 4});
    CONBoss* base = castle();
    // A quarter of the base HP per enhance level.
    EXPECT_FLOAT_EQ(base->_myCurHP, 1000);
    EXPECT_FLOAT_EQ(GamePlayData::_castleMaxHp, 1000);
    EXPECT_FLOAT_EQ(GamePlayData::_castleCurHp, 1000);
}

TEST_F(MGStageTest, ARebuildFreesTheOldSideAndRefillsEverySlot) {
    ownTower(ePrefabs::RedCannon1, 2, 0, 0, 0);
    build({.bowmen = 2, .footmen = 2, .bombMen = 1, .barracks = true, .towerDeck = {ePrefabs::RedCannon1}});
    CONBoss* oldCastle = castle();
    CONCharacter* oldDeco = stage().getBaseDecoEntity();
    stage().initSubStage();
    // Ids restart: two bases, the decoration, two bowmen, a tower, two footmen, a bomb man and a
    // catapult (slot 0 is filled whenever the barrack is built).
    EXPECT_EQ(Global::_entityIdNumber, 10);
    EXPECT_TRUE(castle()->isActive());
    EXPECT_TRUE(stage().getBaseDecoEntity()->isActive());
    EXPECT_EQ(countOnField(ePrefabs::BaseBlank), 1);
    EXPECT_EQ(countOnField(ePrefabs::BaseDeco), 1);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 2);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBow), 2);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBomb), 1);
    EXPECT_EQ(countOnField(ePrefabs::RedCannon1), 1);
    for (CONCharacter* footman : units(stage()._footManEn)) {
        if (footman) {
            EXPECT_TRUE(footman->isActive());
        }
    }
    // The pool hands the freed bases out again.
    EXPECT_EQ(castle(), oldCastle);
    EXPECT_EQ(stage().getBaseDecoEntity(), oldDeco);
}

TEST_F(MGStageTest, TheCastleSideIsLoggedPlaceByPlaceInBuildingOrder) {
    build({.bowmen = 1, .footmen = 1, .barracks = true});
    std::vector<std::string> places;
    for (const std::string& line : log().lines()) {
        if (const auto found = line.find(" castle "); found != std::string::npos)
            places.push_back(line.substr(found + 8));
    }
    // Bomb men and catapults take slot 0 whenever their barrack is built.
    const std::vector<std::string> expected = {"BaseBlank#0 slot 0 at -8.5700",
                                               "BaseDeco#1 slot 0 at -7.3700 -0.9600",
                                               "BaseBlank#2 slot 1 at 8.5700",
                                               "MinionHumanBow#3 slot 0 at -6.6700 5.8200",
                                               "MinionHumanSword#4 slot 0 at -0.5700 3.8800",
                                               "MinionHumanBomb#5 slot 0 at -7.3900 8.3300 0.0000",
                                               "MinionCatapult#6 slot 0 at -10.9800 4.7500 0.0000"};
    ASSERT_EQ(places.size(), expected.size()) << fmt::format("{}", fmt::join(places, "\n"));
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(places[i].starts_with(expected[i])) << places[i];
}

TEST_F(MGStageTest, ATownUpgradeReachesTheLiveCastleSide) {
    build({.footmen = 2, .barracks = false});
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 0);
    UserTownData::SetUpgradeCnt("bldg_barrack_01", 1);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 2);

    // The footman's attack line levels up and re-skins the footmen present; it adds none here.
    UserSkinData::_eqDataList[2] = 3002;
    UserTownData::SetUpgradeCnt("bldg_barrack_05", 1);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 2);
    for (CONCharacter* footman : units(stage()._footManEn)) {
        if (footman) {
            EXPECT_EQ(skinOf(footman), "skin_01");
        }
    }
}

TEST_F(MGStageTest, ReadingATownLineForTheFirstTimeChangesNothingOnTheField) {
    build({.footmen = 3, .barracks = false});
    // The pool's footmen read the line when the pool made them: it is forgotten here, so that it is
    // read for the first time.
    UserTownData::_upgradeData.Remove("bldg_barrack_05");
    ASSERT_EQ(UserTownData::_upgradeData.Find("bldg_barrack_05"), nullptr);
    // Storing the unread line at 0 is no upgrade: a level-up of the footmen would add one here.
    EXPECT_EQ(UserTownData::GetBaseAttackCnt(ePrefabs::MinionHumanSword), 0);
    EXPECT_NE(UserTownData::_upgradeData.Find("bldg_barrack_05"), nullptr);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 0);
}

TEST_F(MGStageTest, WithoutAGameRootATownUpgradeChangesNothingOnTheField) {
    build({.footmen = 1, .barracks = true});
    CONCharacter* footman = units(stage()._footManEn)[0];
    ASSERT_NE(footman, nullptr);
    UserData::_FootManData.lv = 3;
    platform::Destroy(&GameSceneClass::_gMGGame->gameObject());
    step();
    ASSERT_FALSE(GameSceneClass::_gMGGame);
    EXPECT_TRUE(UserTownData::notices().minionsUnlocked.empty());
    const auto before = pool()._poolListDic[ePrefabs::MinionHumanSword];
    UserTownData::SetUpgradeCnt("bldg_barrack_01", 2);
    UserTownData::SetUpgradeCnt("bldg_barrack_05", 1);
    EXPECT_EQ(pool()._poolListDic[ePrefabs::MinionHumanSword], before);
    EXPECT_EQ(footman->_myLv, 1);
}

}  // namespace
