/*
 * Checks the parts of the stage that read the player's deck: heroes placed by kind, the attack
 * power shown on minion cards, and entries or skins with no matching data. build() sets up the
 * castle side from the given levels and decks, and units() turns a slot array into plain pointers
 * with null for an empty slot. Such a snapshot does not follow later changes, so the tests read
 * the slots again after the stage has altered them. Equipped skins and levels are global user
 * data, changed directly between calls.
 */
#include "battle/managers/MGStage.h"

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "tests/game/battle/managers/MGStageFixture.h"

namespace {

TEST_F(MGStageTest, DeckHeroesComeFromTheHeroManagerAndLeaveAndReturnByKind) {
    build({.heroDeck = {ePrefabs::Paladin, ePrefabs::Archer}});
    auto heroes = units(stage()._equipHeroEn);
    ASSERT_NE(heroes[0], nullptr);
    ASSERT_NE(heroes[1], nullptr);
    EXPECT_EQ(heroes[0]->_myKind, ePrefabs::Paladin);
    EXPECT_EQ(heroes[1]->_myKind, ePrefabs::Archer);
    // Deck numbers count from 1, slots from 0: Archer in slot 1 has number 2.
    EXPECT_EQ(UserData::_myHeroData.Find(ePrefabs::Archer)->_myDeckNum, 2);

    stage().delHero(ePrefabs::Paladin);
    // The pointer from the earlier snapshot still reaches the hero, although its slot is empty by
    // now.
    EXPECT_FALSE(heroes[0]->isActive());
    EXPECT_EQ(units(stage()._equipHeroEn)[0], nullptr);
    stage().delHero(ePrefabs::Monk);  // not in the deck: nothing
    EXPECT_EQ(units(stage()._equipHeroEn)[1], heroes[1]);

    // The hero is named by kind only and comes back to slot 0, the one it left.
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
        // Counts live units only, so three footmen get 100, 200 and 300 in slot order and no two
        // in a group look alike.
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
    // Reads through the slot without a null check, so it may be used on filled slots only.
    auto power = [](const platform::Ref<CONCharacter>& slot) { return slot->_myCharDt.getAttackDamage(); };
    MGStage& s = stage();
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanSword), power(s._footManEn[2]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBow), power(s._bowmanEn[2]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBomb), power(s._bombmanEn[1]));
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionCatapult), power(s._catapultEn[0]));
    // The argument is a slot index, not a level. An empty slot (5) and an index below the array
    // (-1) both give 0.
    EXPECT_FLOAT_EQ(s.getBowmanAttackPower(1), power(s._bowmanEn[1]));
    EXPECT_EQ(s.getBowmanAttackPower(5), 0.0f);
    EXPECT_EQ(s.getBowmanAttackPower(-1), 0.0f);
    EXPECT_EQ(s.GetMinionAttackPower(ePrefabs::Paladin), 0.0f);
    // Shows that the marks took effect. With equal attack values the comparisons above would pass
    // whichever unit was read.
    EXPECT_GT(power(s._footManEn[2]), power(s._footManEn[0]));

    // A gap: the unit before it.
    s._footManEn[1]->setActive(false);
    // Slot 2 is still live, but the search stops at the gap in slot 1, so the answer is slot 0.
    EXPECT_FLOAT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanSword), power(s._footManEn[0]));
    // From level 10 on the card reads slot 8, empty here.
    UserData::_BowManData.lv = 10;
    EXPECT_EQ(s.GetMinionAttackPower(ePrefabs::MinionHumanBow), 0.0f);

    // No units at all: 0 for every kind, the bowman's included (it would read slot -1).
    freeAll(s._footManEn);
    freeAll(s._bowmanEn);
    freeAll(s._bombmanEn);
    freeAll(s._catapultEn);
    // Back to level 3, so that the bowman's 0 comes from the freed units and not from the empty
    // slot 8 read at level 10.
    UserData::_BowManData.lv = 3;
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                          ePrefabs::MinionCatapult}) {
        EXPECT_EQ(s.GetMinionAttackPower(kind), 0.0f) << EnumName(kind);
    }
}

TEST_F(MGStageTest, BadDeckEntriesAndSkinsAreLoggedAndLeaveSlotsAndSkinsAsTheyWere) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // Has to be in place before build(), which already logs three of the four messages. The
    // default logger is shared by the whole process, so the sink is removed again at the end.
    spdlog::default_logger()->sinks().push_back(ring);
    ownTower(ePrefabs::RedCannon1, 1, 0, 0, 0);
    ownTower(ePrefabs::BlueFrost1, 1, 0, 0, 0);
    // BlueFrost1 has no rows, Monk neither and no template; the bowman's equipped skin has no row.
    UserSkinData::_eqDataList[1] = 777;
    build({.bowmen = 1,
           .towerDeck = {ePrefabs::BlueFrost1, ePrefabs::RedCannon1},
           .heroDeck = {ePrefabs::Monk, ePrefabs::Paladin}});
    const auto towers = units(stage()._equipTowerEn);
    // A bad entry leaves its own slot empty and does not shift the others: RedCannon1 stays in
    // slot 1.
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
    // A valid skin still applies after two failed attempts.
    UserSkinData::_eqDataList[1] = 2002;
    stage().UpdateBowManSkin();
    EXPECT_EQ(skinOf(bowman), "skin_01");

    // A set, because a message may be logged more than once: 4 means that each expected part was
    // seen at least once.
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

}  // namespace
