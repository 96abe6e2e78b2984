#pragma once

// One stat sheet's bonuses from items, gems, talents, skins and the laboratory. Percentages
// are fractions (0.2 for 20 %), except the skill damage, which is in percentage points.
struct sItemStat {
    float _itemAttackDamage = 0;
    float _itemMoveSpeed = 0;
    float _itemAttackRange = 0;
    float _itemAttackMaxCount = 0;
    float _itemAttackSpeed = 0;
    float _itemSkillDamage = 0;
    float _itemSkillCost = 0;
    float _itemSkillCoolTime = 0;
    float _itemHpPercent = 0;

    void Clear() { *this = sItemStat{}; }

    bool operator==(const sItemStat&) const = default;
};
