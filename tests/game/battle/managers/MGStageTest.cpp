#include "battle/managers/MGStage.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "battle/managers/GamePlayData.h"
#include "core/registry/Environments.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/battle/managers/CastleFixture.h"

namespace {

using platform::Vector3;

class MGStageTest : public CastleFixture {
protected:
    // Whether a unit stands on a lane (Layer row) at the height and depth above it.
    static bool onALane(const Vector3& at, float yAbove, float zAbove) {
        for (const GDELayerData& lane : DBLoader::layerDts()) {
            if (lane.yAxis() + yAbove == at.y && lane.zAxis() + zAbove == at.z) return true;
        }
        return false;
    }
    static bool atALanesDepth(float z) {
        for (const GDELayerData& lane : DBLoader::layerDts()) {
            if (lane.zAxis() == z) return true;
        }
        return false;
    }
    template <std::size_t N>
    static void freeAll(const std::array<platform::Ref<CONCharacter>, N>& slots) {
        for (const auto& slot : slots) {
            if (CONCharacter* unit = MGStage::live(slot)) unit->setActive(false);
        }
    }
    static Vector3 at(const CONEntity* unit) { return unit->transform().position(); }
    float castleX() const { return at(castle()).x; }
    float castleZ() const { return at(castle()).z; }
};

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

struct BowmenCase {
    int level;
    int count;
};

class BowmenTest : public MGStageTest, public testing::WithParamInterface<BowmenCase> {};

TEST_P(BowmenTest, FillTheirSlotsUpToNineAtTheirPlaces) {
    const BowmenCase c = GetParam();
    build({.bowmen = c.level, .minionEnhance = 2});
    const auto bowmen = units(stage()._bowmanEn);
    EXPECT_EQ(stage().getCurBowmanNum(), c.count);
    const float rowOffset[] = {0, -0.65f, -1.3f};
    for (int slot = 0; slot < 9; ++slot) {
        CONCharacter* bowman = bowmen[static_cast<std::size_t>(slot)];
        ASSERT_EQ(bowman != nullptr, slot < c.count) << slot;
        if (!bowman) continue;
        EXPECT_EQ(at(bowman), Vector3(-14.07f + 7.4f + rowOffset[slot / 3], 5.82f - 0.57f * (slot % 3),
                                      castleZ() - 0.01f * (slot + 1)))
            << slot;
        EXPECT_EQ(bowman->_myLv, c.level);
        EXPECT_EQ(bowman->_myEnhanceLv, 2);
        EXPECT_EQ(skinOf(bowman), "skin_01");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BowmenTest,
                         testing::Values(BowmenCase{0, 0}, BowmenCase{4, 4}, BowmenCase{9, 9},
                                         BowmenCase{12, 9}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

struct LevelUpCase {
    int start;  // bowman level of the build
    int level;  // the level-up
    int slot;
    bool made;  // a new bowman in an empty slot
};

class BowmanLevelUpTest : public MGStageTest, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(BowmanLevelUpTest, MakesOrRaisesTheBowmanOfItsSlot) {
    const LevelUpCase c = GetParam();
    build({.bowmen = c.start});
    const auto before = units(stage()._bowmanEn);
    const int onField = countOnField(ePrefabs::MinionHumanBow);
    UserData::_BowManData.lv = c.level;
    stage().createOneBowMan(c.level);
    const auto after = units(stage()._bowmanEn);
    CONCharacter* raised = after[static_cast<std::size_t>(c.slot)];
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->_myLv, c.level);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBow), onField + (c.made ? 1 : 0));
    if (c.made) {
        EXPECT_FLOAT_EQ(at(raised).z, castleZ() - 0.01f * (c.slot + 2));
    } else {
        // The bowman already there (a filled slot at levels 1 to 9 included) is raised in place.
        EXPECT_EQ(raised, before[static_cast<std::size_t>(c.slot)]);
    }
    for (int other = 0; other < 9; ++other) {
        if (other == c.slot) continue;
        EXPECT_EQ(after[static_cast<std::size_t>(other)], before[static_cast<std::size_t>(other)]) << other;
        if (CONCharacter* kept = after[static_cast<std::size_t>(other)]) {
            EXPECT_EQ(kept->_myLv, c.start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BowmanLevelUpTest,
                         testing::Values(LevelUpCase{3, 4, 3, true}, LevelUpCase{8, 9, 8, true},
                                         LevelUpCase{9, 10, 0, false}, LevelUpCase{17, 18, 8, false},
                                         LevelUpCase{161, 162, 8, false}, LevelUpCase{169, 170, 7, false},
                                         LevelUpCase{3, 2, 1, false}),
                         [](const auto& info) {
                             return "from" + std::to_string(info.param.start) + "to" +
                                    std::to_string(info.param.level);
                         });

TEST_F(MGStageTest, FootmenFillOnlyEmptySlotsSoLoadingAgainAddsNothing) {
    build({.footmen = 3, .barracks = true});
    auto footmen = units(stage()._footManEn);
    const float places[][2] = {
        {-0.57f, 3.88f}, {-0.96f, 4.32f}, {-0.96f, 3.52f}, {-1.71f, 4.32f}, {-1.71f, 3.52f}};
    for (int slot = 0; slot < 5; ++slot) {
        CONCharacter* footman = footmen[static_cast<std::size_t>(slot)];
        ASSERT_EQ(footman != nullptr, slot < 3) << slot;
        if (!footman) continue;
        EXPECT_FLOAT_EQ(at(footman).x, places[slot][0]);
        EXPECT_FLOAT_EQ(at(footman).y, places[slot][1]);
        EXPECT_TRUE(atALanesDepth(at(footman).z)) << slot;
        EXPECT_EQ(footman->_myLv, 3);
    }

    UserData::_FootManData.lv = 4;
    stage().loadMinion();
    const auto raised = units(stage()._footManEn);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(raised[slot], footmen[slot]) << slot;
    ASSERT_NE(raised[3], nullptr);
    EXPECT_EQ(raised[3]->_myLv, 4);
    EXPECT_FLOAT_EQ(at(raised[3]).x, places[3][0]);
    EXPECT_EQ(raised[4], nullptr);

    stage().loadMinion();
    EXPECT_EQ(units(stage()._footManEn), raised);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 4);
}

TEST_F(MGStageTest, BombMenAndCatapultsStandInOneOrTwoSlotsByLevel) {
    build({.bombMen = 2, .catapults = 1, .minionEnhance = 1, .barracks = true});
    const auto bombMen = units(stage()._bombmanEn);
    const auto catapults = units(stage()._catapultEn);
    ASSERT_NE(bombMen[0], nullptr);
    ASSERT_NE(bombMen[1], nullptr);
    EXPECT_EQ(at(bombMen[0]), Vector3(-7.39f, 8.33f, 0));
    EXPECT_EQ(at(bombMen[1]), Vector3(-7.39f, 1.33f, 0));
    ASSERT_NE(catapults[0], nullptr);
    EXPECT_EQ(catapults[1], nullptr);
    EXPECT_EQ(at(catapults[0]), Vector3(-10.98f, 4.75f, 0));
    EXPECT_EQ(catapults[0]->_myLv, 1);
    EXPECT_EQ(catapults[0]->_myEnhanceLv, 1);

    // An enhancement at level 2 keeps the two bomb men, raised; a catapult reaching level 2 gets its
    // second one at the second place.
    UserData::_BombManData.enhanceLv = 2;
    stage().LevelUpMinion(ePrefabs::MinionHumanBomb);
    EXPECT_EQ(units(stage()._bombmanEn), bombMen);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBomb), 2);
    for (CONCharacter* bombMan : bombMen) EXPECT_EQ(bombMan->_myEnhanceLv, 2);

    UserData::_CatapultData.lv = 2;
    stage().LevelUpMinion(ePrefabs::MinionCatapult);
    const auto raised = units(stage()._catapultEn);
    EXPECT_EQ(raised[0], catapults[0]);
    ASSERT_NE(raised[1], nullptr);
    EXPECT_EQ(at(raised[1]), Vector3(-10.98f, 2.79f, 0));
    for (CONCharacter* catapult : raised) EXPECT_EQ(catapult->_myLv, 2);
}

TEST_F(MGStageTest, WithoutTheBarracksOnlyBowmenAreBuilt) {
    build({.bowmen = 2, .footmen = 5, .bombMen = 2, .catapults = 2, .barracks = false});
    EXPECT_EQ(stage().getCurBowmanNum(), 2);
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBomb, ePrefabs::MinionCatapult}) {
        EXPECT_EQ(countOnField(kind), 0) << EnumName(kind);
    }
}

TEST_F(MGStageTest, AFootmanLevelUpFillsItsSlotAndRaisesEveryFootman) {
    build({.footmen = 2, .barracks = true});
    UserData::_FootManData.lv = 4;
    UserSkinData::_eqDataList[2] = 3002;
    stage().LevelUpMinion(ePrefabs::MinionHumanSword);
    const auto footmen = units(stage()._footManEn);
    // Slot L - 1 only: the level-up of a lobby card adds one footman at a time.
    EXPECT_NE(footmen[0], nullptr);
    EXPECT_NE(footmen[1], nullptr);
    EXPECT_EQ(footmen[2], nullptr);
    ASSERT_NE(footmen[3], nullptr);
    EXPECT_FLOAT_EQ(at(footmen[3]).x, -1.71f);
    for (int slot : {0, 1, 3}) {
        EXPECT_EQ(footmen[slot]->_myLv, 4) << slot;
        EXPECT_EQ(skinOf(footmen[slot]), "skin_01") << slot;
    }
}

TEST_F(MGStageTest, FootmenGoBackInFrontOfTheCastleWithoutTheirTarget) {
    build({.footmen = 2, .barracks = true});
    auto footmen = units(stage()._footManEn);
    auto* target = dynamic_cast<CONCharacter*>(stage().getBaseEntity(eTeam::Team2));
    for (CONCharacter* footman : {footmen[0], footmen[1]}) {
        footman->_myTarget = target;
        footman->_myTargetChar = target;
        footman->setPosition(8, at(footman).y, at(footman).z);
    }
    const Vector3 before = at(footmen[1]);
    stage().setFootmanToBase();
    for (CONCharacter* footman : {footmen[0], footmen[1]}) {
        EXPECT_FLOAT_EQ(at(footman).x, castleX() + 5.5f);
        EXPECT_FALSE(footman->_myTarget);
        EXPECT_FALSE(footman->_myTargetChar);
    }
    EXPECT_EQ(at(footmen[1]).y, before.y);
    EXPECT_EQ(at(footmen[1]).z, before.z);
}

TEST_F(MGStageTest, TowersKeepTheirDeckSlotsAndFightWithTheirEnhancementAndReinforcement) {
    ownTower(ePrefabs::RedCannon1, 7, 3, 2, 1);
    ownTower(ePrefabs::RedMeteor1, 4, 0, 0, 0);
    // A deck shorter than six reads the missing slots as empty.
    build({.towerDeck = {ePrefabs::RedCannon1, ePrefabs::None, ePrefabs::RedMeteor1}});
    const auto towers = units(stage()._equipTowerEn);
    ASSERT_NE(towers[0], nullptr);
    EXPECT_EQ(towers[1], nullptr);
    ASSERT_NE(towers[2], nullptr);
    for (int slot = 3; slot < 6; ++slot) EXPECT_EQ(towers[slot], nullptr) << slot;
    EXPECT_EQ(at(towers[0]), Vector3(-2.26f, 7.35f, 11));
    EXPECT_EQ(at(towers[2]), Vector3(3.28f, 7.35f, 11));

    const CONCharacter& cannon = *towers[0];
    EXPECT_EQ(cannon._myLv, 7);
    EXPECT_EQ(cannon._myEnhanceLv, 3);
    EXPECT_FLOAT_EQ(cannon._myCharDt._myReinforceStat._reinforceRange, 0.5f);
    EXPECT_EQ(cannon._myCharDt._myReinforceStat._reinforceAttackMaxCount, 1);
    EXPECT_EQ(towers[2]->_myLv, 4);
}

TEST_F(MGStageTest, DeckHeroesComeFromTheHeroManagerAndLeaveAndReturnByKind) {
    build({.heroDeck = {ePrefabs::Paladin, ePrefabs::Archer}});
    auto heroes = units(stage()._equipHeroEn);
    ASSERT_NE(heroes[0], nullptr);
    ASSERT_NE(heroes[1], nullptr);
    EXPECT_EQ(heroes[0]->_myKind, ePrefabs::Paladin);
    EXPECT_EQ(heroes[1]->_myKind, ePrefabs::Archer);
    EXPECT_EQ(UserData::_myHeroData.Find(ePrefabs::Archer)->_myDeckNum, 2);

    stage().delHero(ePrefabs::Paladin);
    EXPECT_FALSE(heroes[0]->isActive());
    EXPECT_EQ(units(stage()._equipHeroEn)[0], nullptr);
    stage().delHero(ePrefabs::Monk);  // not in the deck: nothing
    EXPECT_EQ(units(stage()._equipHeroEn)[1], heroes[1]);

    stage().addHero(ePrefabs::Paladin);
    heroes = units(stage()._equipHeroEn);
    ASSERT_NE(heroes[0], nullptr);
    EXPECT_EQ(heroes[0]->_myKind, ePrefabs::Paladin);
    EXPECT_TRUE(heroes[0]->isActive());
}

TEST_F(MGStageTest, AMinionCardShowsTheLastUnitBeforeTheFirstGap) {
    build({.bowmen = 3, .footmen = 3, .bombMen = 2, .catapults = 1, .barracks = true});
    // Each unit's delta attack tells which one a card reads.
    auto mark = [](const auto& slots) {
        int n = 0;
        for (const auto& slot : slots) {
            if (CONCharacter* unit = MGStage::live(slot))
                unit->_myCharDt._myDeltaStat._deltaAttackDamage = 100 * ++n;
        }
    };
    mark(stage()._footManEn);
    mark(stage()._bowmanEn);
    mark(stage()._bombmanEn);
    mark(stage()._catapultEn);
    auto power = [](const platform::Ref<CONCharacter>& slot) { return slot->_myCharDt.getAttackDamage(); };
    MGStage& s = stage();
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanSword), power(s._footManEn[2]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBow), power(s._bowmanEn[2]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBomb), power(s._bombmanEn[1]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionCatapult), power(s._catapultEn[0]));
    EXPECT_FLOAT_EQ(s.getBowmanAttackPower(1), power(s._bowmanEn[1]));
    EXPECT_EQ(s.getBowmanAttackPower(5), 0.0f);
    EXPECT_EQ(s.getBowmanAttackPower(-1), 0.0f);
    EXPECT_EQ(s.GetMinionAttackPower(ePrefabs::Paladin), 0.0f);
    EXPECT_GT(power(s._footManEn[2]), power(s._footManEn[0]));

    // A gap: the unit before it.
    s._footManEn[1]->setActive(false);
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanSword), power(s._footManEn[0]));
    // From level 10 on the card reads slot 8, empty here.
    UserData::_BowManData.lv = 10;
    EXPECT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBow), 0.0f);

    // No units at all: 0 for every kind, the bowman's included (it would read slot -1).
    freeAll(s._footManEn);
    freeAll(s._bowmanEn);
    freeAll(s._bombmanEn);
    freeAll(s._catapultEn);
    UserData::_BowManData.lv = 3;
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                          ePrefabs::MinionCatapult}) {
        EXPECT_EQ(s.GetMinionAttackPower(kind), 0.0f) << EnumName(kind);
    }
}

TEST_F(MGStageTest, BadDeckEntriesAndSkinsAreLoggedAndLeaveSlotsAndSkinsAsTheyWere) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().push_back(ring);
    ownTower(ePrefabs::RedCannon1, 1, 0, 0, 0);
    ownTower(ePrefabs::BlueFrost1, 1, 0, 0, 0);
    // BlueFrost1 has no rows, Monk neither and no template; the bowman's equipped skin has no row.
    UserSkinData::_eqDataList[1] = 777;
    build({.bowmen = 1,
           .towerDeck = {ePrefabs::BlueFrost1, ePrefabs::RedCannon1},
           .heroDeck = {ePrefabs::Monk, ePrefabs::Paladin}});
    const auto towers = units(stage()._equipTowerEn);
    EXPECT_EQ(towers[0], nullptr);
    EXPECT_NE(towers[1], nullptr);
    const auto heroes = units(stage()._equipHeroEn);
    EXPECT_EQ(heroes[0], nullptr);
    ASSERT_NE(heroes[1], nullptr);
    CONCharacter* bowman = units(stage()._bowmanEn)[0];
    ASSERT_NE(bowman, nullptr);
    EXPECT_EQ(skinOf(bowman), "default");

    // A skin the skeleton lacks leaves the skin too.
    UserSkinData::_eqDataList[1] = 2009;
    stage().UpdateBowManSkin();
    EXPECT_EQ(skinOf(bowman), "default");
    UserSkinData::_eqDataList[1] = 2002;
    stage().UpdateBowManSkin();
    EXPECT_EQ(skinOf(bowman), "skin_01");

    std::set<std::string> said;
    for (const std::string& line : ring->last_formatted()) {
        for (const char* part : {"BlueFrost1 has no CharacterBasic row", "Monk has no CharacterBasic row",
                                 "equipped skin 777 has no SkinShop row", "has no skin \"skin_09\""}) {
            if (line.find(part) != std::string::npos) said.insert(part);
        }
    }
    EXPECT_EQ(said.size(), 4u) << fmt::format("{}", fmt::join(said, " | "));
    spdlog::default_logger()->sinks().pop_back();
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
