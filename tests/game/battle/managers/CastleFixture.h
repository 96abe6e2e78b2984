/*
 * Sets up the player's castle side for tests out of saved state. SetUp adds table rows, a
 * skeleton, unit templates, hero records, sprites and equipped skins to the battle fixture; build
 * then writes a CastleSetup into the static user data and enters the lobby, where the side is
 * created from it. Whatever else a test wants saved, such as a tower record or another equipped
 * skin, must therefore be written between SetUp and build. The remaining helpers read the finished
 * stage.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/managers/MGStage.h"
#include "combatants/CONBoss.h"
#include "combatants/heroes/CONHero.h"
#include "core/registry/MGRes.h"
#include "core/saved/HeroData.h"
#include "core/saved/TowerData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserTownData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLibrary.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/TestJson.h"

// What the castle side is built from: the minion records, the barracks built, the decks and the
// towers' saved records.
struct CastleSetup {
    // Both gate values are written as they stand, so a default setup means a level 1 gate without
    // enhancement.
    int gateLevel = 1;
    int gateEnhance = 0;
    // One level for each minion kind, stored in the lv of its saved record.
    int bowmen = 0, footmen = 0, bombMen = 0, catapults = 0;
    // A single value that build gives to all four minion records.
    int minionEnhance = 0;
    // The barrack unlock lines of footmen, bomb men and catapults.
    bool barracks = false;
    // Deck entries are saved in the order given, and an empty vector leaves an empty deck. The
    // fixture adds templates for RedCannon1 and RedMeteor1; a tower's saved level comes from
    // ownTower, not from here.
    std::vector<ePrefabs> towerDeck{};
    // Paladin and Archer are the heroes that SetUp gives both a template and an owned record.
    std::vector<ePrefabs> heroDeck{};
};

// The battle fixture with the castle's rows and the player's unit kinds as fixture templates: the
// real BaseBlank and BaseDeco templates; the four minion kinds, two tower kinds (RedCannon1 with
// the reinforcements AttackRange and AttackMaxCount, RedMeteor1) and two heroes (level 2), each of
// its own class on a skeleton "TestUnit" with the skins "default" and "skin_01"; the rows of a melee monster
// with the roster's shortest reach, SlimeWarrior (detect range 1.2 to 1.6, attack range 1.2). Equipped skins:
// castle 1000, bowman 2002 ("skin_01"), footman 3000, bomb man 4000, catapult 5000; footman 3002 is "skin_01"
// too, bowman 2009 "skin_09", which the skeleton lacks. The castle skins' base sprites "Base_1" to "Base_10"
// are in MGRes.
class CastleFixture : public BattleFixture {
protected:
    // The base SetUp has to come first, because the steps below add to its tables and use its
    // engine.
    void SetUp() override {
        BattleFixture::SetUp();
        appendTablesFromText(kCastleRows);
        // The skeleton is registered under the name that the templates from addUnit refer to. It
        // has two skins and three animations of one second each, so a skin name outside "default"
        // and "skin_01" tests the case of a missing skin.
        platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(testjson::parse(R"({
            "skins": ["default", "skin_01"],
            "animations": {"Idle": {"duration": 1}, "Move": {"duration": 1}, "Death": {"duration": 1}}})"),
                                                                        "TestUnit"));
        const std::pair<ePrefabs, const char*> units[] = {{ePrefabs::MinionHumanSword, "CONMinionHumanSword"},
                                                          {ePrefabs::MinionHumanBow, "CONMinionHumanBow"},
                                                          {ePrefabs::MinionHumanBomb, "CONMinionHumanBomb"},
                                                          {ePrefabs::MinionCatapult, "CONMinionCatapuIt"},
                                                          {ePrefabs::RedCannon1, "CONRedCannon"},
                                                          {ePrefabs::RedMeteor1, "CONRedMeteor"}};
        for (const auto& [kind, type] : units) addUnit(kind, type);
        // Both heroes share the class CONHero and differ by kind alone. They are saved as owned at
        // level 2, so a test can put them in a deck without further preparation.
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) {
            addUnit(kind, "CONHero");
            HeroData hero(kind);
            hero._bOwned = true;
            hero._myLv = 2;
            UserData::_myHeroData.Set(kind, hero);
        }
        platform::GameObject& res = engine.object("MGRes");
        // The object stays inactive while the component is added and its list is filled, so that
        // MGRes first becomes active with all ten sprites in place.
        res.SetActive(false);
        MGRes& sprites = res.AddComponent<MGRes>();
        // The names count from 1 but the list from 0: "Base_1" is at index 0 and "Base_10" at
        // index 9.
        for (int i = 1; i <= 10; ++i) sprites._baseList.emplace_back("Base_" + std::to_string(i));
        res.SetActive(true);
        // The list is static and outlives a single test, so it is emptied before the five skins go
        // in; otherwise they would pile up from test to test.
        UserSkinData::_eqDataList.Clear();
        for (int skin : {1000, 2002, 3000, 4000, 5000}) UserSkinData::_eqDataList.Add(skin);
    }

    // A unit template of the kind: the fixture's attack and BeHit areas and a "TestUnit" skeleton.
    void addUnit(ePrefabs kind, const std::string& type) {
        // The enum's name serves twice below, as the name of the template and as the text of its
        // _myKind field.
        const std::string name = EnumName(kind);
        std::string children = kCharacterAreas;
        // kCharacterAreas is the text of a JSON array, and the new child goes in just before its
        // last closing bracket: [A] becomes [A, SpriteObject]. Searching from the end matters
        // because the children may hold arrays of their own. The leading comma relies on the array
        // having at least one child already.
        children.insert(children.rfind(']'), R"(, {"name": "SpriteObject", "components": [{"type":
            "SkeletonAnimation", "fields": {"skeleton": "TestUnit", "animationName": "Idle", "loop": true}}]})");
        // The children are pasted in without quotes, as they are already JSON, whereas the name
        // and the type need quotes around them.
        addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                              R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + children +
                              "}");
    }

    // Writes the saved state of the setup and enters the lobby, which builds the castle side.
    MGStage& build(const CastleSetup& setup) {
        // All saved values are written before enterLobby at the end, since a value changed later
        // would miss the building of the side. Each setting is written even when it is at its
        // default, so nothing from an earlier build carries over.
        UserData::_GateLevel = setup.gateLevel;
        UserData::_myGateData.enhanceLv = setup.gateEnhance;
        // The table holds pointers to the saved records, so the loop changes the records
        // themselves and not copies.
        const std::pair<MinionData*, int> minions[] = {{&UserData::_BowManData, setup.bowmen},
                                                       {&UserData::_FootManData, setup.footmen},
                                                       {&UserData::_BombManData, setup.bombMen},
                                                       {&UserData::_CatapultData, setup.catapults}};
        for (const auto& [record, level] : minions) {
            record->lv = level;
            record->enhanceLv = setup.minionEnhance;
        }
        // The count is set to 0 as well as to 1, which locks the lines again after a build that
        // had them unlocked.
        for (const char* line : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"}) {
            UserTownData::SetUpgradeCnt(line, setup.barracks ? 1 : 0);
        }
        // The decks are static lists that Add extends, so each is cleared before it is filled.
        UserData::_myTowerDeckList.Clear();
        for (ePrefabs tower : setup.towerDeck) UserData::_myTowerDeckList.Add(tower);
        UserData::_myHeroDeckList.Clear();
        for (ePrefabs hero : setup.heroDeck) UserData::_myHeroDeckList.Add(hero);
        // Clearing and switching on the log right before the lobby makes it cover the building of
        // the castle side and nothing earlier.
        log().clear();
        log().setOn(true);
        enterLobby();
        return stage();
    }

    // Dereferences the game and its stage manager without a check, so it can be used only once the
    // scene exists, as it does after build.
    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }
    // Gives nullptr when the player's base is absent or isn't a CONBoss, so a test should assert
    // on the result before using it.
    CONBoss* castle() const { return dynamic_cast<CONBoss*>(stage().getBaseEntity(eTeam::Team1)); }

    // A saved tower record of the kind.
    static void ownTower(ePrefabs kind, int level, int enhance, int reinforce1, int reinforce2) {
        // Starts from a fresh record, so fields not passed in keep the defaults of TowerData. The
        // two reinforcement levels belong to the Reinforce1 and Reinforce2 columns of the tower's
        // row: for RedCannon1 the first is AttackRange and the second AttackMaxCount.
        TowerData tower(kind);
        tower._bOwned = true;
        tower._myLv = level;
        tower._enhanceLv = enhance;
        tower._reinforce1Lv = reinforce1;
        tower._reinforce2Lv = reinforce2;
        UserData::_myTowerData.Set(kind, tower);
    }

    // The units filling the slots, nullptr for an empty slot.
    template <class T, std::size_t N>
    static std::vector<T*> units(const std::array<platform::Ref<T>, N>& slots) {
        // The result has N entries and entry i belongs to slot i, so a test can check positions;
        // its size says nothing about how many slots are filled.
        std::vector<T*> found;
        for (const auto& slot : slots) found.push_back(MGStage::live(slot));
        return found;
    }
    // How many active units of the kind the player's side holds.
    int countOnField(ePrefabs kind) const {
        // Empty entries and inactive units are passed over: with three footmen in the list and one
        // of them inactive, the count is 2.
        int count = 0;
        for (const auto& member : teams()._charListTeamArray[0]) {
            if (member && member->_myKind == kind && member->isActive()) ++count;
        }
        return count;
    }
    static std::string skinOf(const CONCharacter* unit) {
        return unit && unit->_myAnimation ? unit->_myAnimation->skin() : std::string("<none>");
    }

    // The rows behind the units above. _gdeSchema names the table a row belongs to, and a unit's
    // CharacterBasic and CharacterGrowth rows carry the same Index and IndexName, as with 1333 for
    // the bomb man, so change them together. SkinShop rows tie a skin to a unit through Type, and
    // their Index is the number kept in the list of equipped skins.
    static constexpr const char* kCastleRows = R"({
        "CB_Base": {"_gdeSchema": "CharacterBasic", "Index": 0, "IndexName": "BaseBlank", "Type": "Base",
            "UnitType": "Ground", "AttackType": "None", "HP": 500, "Reinforce1": "None", "Reinforce2": "None"},
        "CB_Deco": {"_gdeSchema": "CharacterBasic", "Index": 1, "IndexName": "BaseDeco", "Type": "Base",
            "UnitType": "Ground", "AttackType": "None", "HP": 500, "Reinforce1": "None", "Reinforce2": "None"},
        "CB_Bomb": {"_gdeSchema": "CharacterBasic", "Index": 1333, "IndexName": "MinionHumanBomb",
            "Type": "Minion", "UnitType": "Ground", "AttackType": "Range", "HP": 80, "AttackDamage": 20,
            "Range": 6, "RangeEnd": 8, "AttackRange": 6, "AttackMaxCount": 1},
        "CB_Catapult": {"_gdeSchema": "CharacterBasic", "Index": 1334, "IndexName": "MinionCatapult",
            "Type": "Minion", "UnitType": "Ground", "AttackType": "Range", "HP": 90, "AttackDamage": 30,
            "Range": 8, "RangeEnd": 10, "AttackRange": 8, "AttackMaxCount": 1},
        "CB_Cannon": {"_gdeSchema": "CharacterBasic", "Index": 1302, "IndexName": "RedCannon1", "Type": "Tower",
            "UnitType": "Ground", "AttackType": "Range", "HP": 100, "AttackDamage": 15, "Range": 7,
            "RangeEnd": 9, "AttackRange": 7, "AttackMaxCount": 1, "Reinforce1": "AttackRange",
            "Reinforce2": "AttackMaxCount"},
        "CB_Meteor": {"_gdeSchema": "CharacterBasic", "Index": 1303, "IndexName": "RedMeteor1", "Type": "Tower",
            "UnitType": "Ground", "AttackType": "Range", "HP": 100, "AttackDamage": 15, "Range": 7,
            "RangeEnd": 9, "AttackRange": 7, "AttackMaxCount": 1, "Reinforce1": "None", "Reinforce2": "None"},
        "CG_Base": {"_gdeSchema": "CharacterGrowth", "Index": 0, "IndexName": "BaseBlank", "HPBarPos": 4,
            "PerHP": 60},
        "CG_Deco": {"_gdeSchema": "CharacterGrowth", "Index": 1, "IndexName": "BaseDeco", "HPBarPos": 4},
        "CG_Bomb": {"_gdeSchema": "CharacterGrowth", "Index": 1333, "IndexName": "MinionHumanBomb",
            "HPBarPos": 1.5, "PerAttackDamage": 2},
        "CG_Catapult": {"_gdeSchema": "CharacterGrowth", "Index": 1334, "IndexName": "MinionCatapult",
            "HPBarPos": 1.5, "PerAttackDamage": 2},
        "CG_Cannon": {"_gdeSchema": "CharacterGrowth", "Index": 1302, "IndexName": "RedCannon1", "HPBarPos": 2},
        "CG_Meteor": {"_gdeSchema": "CharacterGrowth", "Index": 1303, "IndexName": "RedMeteor1", "HPBarPos": 2},
        "CB_Warrior": {"_gdeSchema": "CharacterBasic", "Index": 1103, "IndexName": "SlimeWarrior",
            "Type": "Monster", "UnitType": "Ground", "AttackType": "Melee", "HP": 100, "AttackDamage": 10,
            "Range": 1.2, "RangeEnd": 1.6, "AttackRange": 1.2, "MoveSpeed": 1.5, "AttackMaxCount": 1,
            "AttackDelay": 0.5, "Reinforce1": "None", "Reinforce2": "None"},
        "CG_Warrior": {"_gdeSchema": "CharacterGrowth", "Index": 1103, "IndexName": "SlimeWarrior",
            "HPBarPos": 1.2},
        "SK_Castle": {"_gdeSchema": "SkinShop", "Index": 1000, "Type": "BaseBlank", "SkinName": "default",
            "SpineName": "Base_1"},
        "SK_Bow0": {"_gdeSchema": "SkinShop", "Index": 2000, "Type": "MinionHumanBow", "SkinName": "default"},
        "SK_Bow1": {"_gdeSchema": "SkinShop", "Index": 2002, "Type": "MinionHumanBow", "SkinName": "skin_01"},
        "SK_Sword0": {"_gdeSchema": "SkinShop", "Index": 3000, "Type": "MinionHumanSword", "SkinName": "default"},
        "SK_Sword1": {"_gdeSchema": "SkinShop", "Index": 3002, "Type": "MinionHumanSword", "SkinName": "skin_01"},
        "SK_Bomb0": {"_gdeSchema": "SkinShop", "Index": 4000, "Type": "MinionHumanBomb", "SkinName": "default"},
        "SK_Cat0": {"_gdeSchema": "SkinShop", "Index": 5000, "Type": "MinionCatapult", "SkinName": "default"},
        "SK_NoSkin": {"_gdeSchema": "SkinShop", "Index": 2009, "Type": "MinionHumanBow", "SkinName": "skin_09"}
    })";
};
