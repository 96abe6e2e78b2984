#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/registry/ePrefabs.h"
#include "core/stats/sAttackPower.h"
#include "core/stats/sDeltaStat.h"
#include "core/stats/sItemStat.h"
#include "core/stats/sReinforceStat.h"

class GDECharacterBasicData;
class GDESuffixData;

// The stat sheet of one battlefield character (or of a screen that shows one): the base values
// of its CharacterBasic and CharacterGrowth rows at its level with the town's attack line,
// enhancement, tower reinforcement, the deltas of running status effects and the bonuses of
// items, gems, talents, skins and the laboratory. Single precision throughout.
//
// Building a sheet (initData, initItemData) also refills the game-wide bonuses
// UserItemData::_itemBaseData, so those hold what was gathered for the last sheet built.
// Main thread only.
class MyCharacterData {
public:
    // An empty sheet: every value 0, no row.
    MyCharacterData() = default;
    // The row of indexName at level 1, without enhancement, reinforcement or town line.
    explicit MyCharacterData(std::string_view indexName);

    // Takes the first CharacterBasic row of that IndexName; an unknown name keeps the row.
    void getCharDB(std::string_view indexName);
    // Rebuilds the base values from the row and gathers the bonuses for the kind. Without a
    // row nothing changes.
    void initData(int level, int enhanceLv, int reinforce1Lv, int reinforce2Lv, ePrefabs kind);
    // Attack added by enhancement (and HP, for monsters), from ExtraValue row 0.
    void initEnhancePower(int level, ePrefabs kind);
    // HP added by the gate's and castle's enhancement.
    void initEnhanceHp(float level);
    // Sets the fields of one reinforcement line; the other lines' fields are kept.
    void initReinforceData(std::string_view name, int level);
    // The reinforcement's value as the tower screens show it; empty for None.
    std::string getReinforceStrData(std::string_view name) const;

    // Gathers every bonus source for the sheet: clears _myItemStat and the game-wide bonuses,
    // then adds the laboratory, equipped items, socketed gems, talents and skins.
    void initItemData(ePrefabs kind);
    // Adds the amount to the field of the ability (Abilties Index).
    void SetAbilData(int abilIndex, float amount);
    void initTalentData(ePrefabs kind);
    void initSkinData(ePrefabs kind);

    // Whether a Suffix row targets a unit of the kind whose CharacterBasic row is given: the
    // rule of items, gems and skins, and the stricter rule of talents.
    static bool IsItemTarget(const GDESuffixData& suffix, const GDECharacterBasicData& row, ePrefabs kind);
    static bool IsTalentTarget(const GDESuffixData& suffix, const GDECharacterBasicData& row, ePrefabs kind);

    const GDECharacterBasicData* getBaseDt() const { return _baseDt; }
    const std::string& getUnitType() const { return _baseUnitType; }
    const std::string& getAttackType() const { return _baseAttackType; }
    float getHP() const;
    float getBaseAttackDamage() const;
    float getAttackDamage() const;
    float getMagicDamage() const;
    sAttackPower getAttackPower() const;
    float getArmor() const;
    float getMagicResist() const;
    float getMoveSpeed() const;
    float getAttackDelay() const;
    float getAttackDelayRandom() const;
    float getAttackAfterDelay() const;
    float getAttackSpeed() const;
    float getRange() const;
    float getRangeEnd() const;
    float getAttackRange() const;
    int getAttackMaxCount() const;
    float getItemCoolTime() const;
    float getItemSkillDamage() const;
    float getItemSkillCost() const;

    // Points into DBLoader's list; valid until the tables are loaded again.
    const GDECharacterBasicData* _baseDt = nullptr;
    std::string _baseUnitType;
    std::string _baseAttackType;
    float _baseRange = 0;
    float _baseRangeEnd = 0;
    float _baseAttackRange = 0;
    float _baseMoveSpeed = 0;
    int32_t _baseAttackMaxCount = 0;
    float _baseAttackDelay = 0;
    float _baseAttackDelayRandom = 0;
    float _baseAttackAfterDelay = 0;
    float _baseHP = 0;
    float _baseEnhanceHP = 0;
    float _baseAttackDamage = 0;
    float _baseEnhanceDamage = 0;
    float _minionUpgradeDamage = 0;
    float _baseMagicDamage = 0;
    float _baseArmor = 0;
    float _baseMagicResist = 0;
    float _baseCriticalRate = 0;
    float _baseCriticalDamage = 0;
    float _baseHPRegen = 0;
    sReinforceStat _myReinforceStat;
    sDeltaStat _myDeltaStat;
    sItemStat _myItemStat;
    ePrefabs _myKind{};

private:
    void initGrowthData(int level, ePrefabs kind);
    void initLabData();
    void initEquipItemData(ePrefabs kind);
    void initGemData(ePrefabs kind);
};
