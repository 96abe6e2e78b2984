/*
 * Computes a character's stats in layers: base values from the tables, enhancement, reinforcement,
 * and bonuses from laboratory, equipment, gems, talents and skins. initData runs the layers in
 * order, and the getters combine them with the delta values at each call, so a changed delta shows
 * at once. Bonuses pass through a target test and then SetAbilData, which adds them either to this
 * sheet or to the game-wide totals in UserItemData. Those totals are shared, and each initItemData
 * clears them and gathers them again.
 */
#include "core/stats/MyCharacterData.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "core/enums/EnumText.h"
#include "core/enums/eReinforceKind.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEAbiltiesData.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDEEquipmentData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEGemData.h"
#include "core/tables/GDESkinShopData.h"
#include "core/tables/GDESuffixData.h"
#include "core/tables/GDETalentsData.h"
#include "platform/text/NetFormat.h"
#include "platform/text/NetRound.h"

namespace {

bool isMinion(ePrefabs kind) {
    switch (static_cast<int>(kind)) {
        case 1300:  // MinionHumanSword
        case 1301:  // MinionHumanBow
        case 1333:  // MinionHumanBomb
        case 1334:  // MinionCatapult
            return true;
        default:
            return false;
    }
}

// The whole monster block, champions included.
bool isMonster(ePrefabs kind) {
    const int value = static_cast<int>(kind);
    // Both ends belong to the block: 1100 and 1299 are monsters, 1300 is already a minion.
    return value >= 1100 && value <= 1299;
}

// "Team1" is the player's fighting units, "Team2" the ordinary monsters; any other text is a
// part of the row's Type.
bool typeMatches(std::string_view suffixType, const GDECharacterBasicData& row) {
    if (suffixType == "Team1") return row.Type() == "Hero" || row.Type() == "Minion";
    if (suffixType == "Team2") return row.Type() == "Monster";
    // An empty text would be found in every Type, so the callers make sure that the suffix has a
    // Type before asking.
    return row.Type().find(suffixType) != std::string::npos;
}

bool namesKind(const GDESuffixData& suffix, ePrefabs kind) {
    // An empty IndexName names no kind and is ruled out before the comparison.
    return !suffix.IndexName().empty() && suffix.IndexName() == EnumName(kind);
}

// The tower screens' number form.
std::string generalText(float value) {
    return platform::NetFormat::ToString(value, "G7");
}

// Limits a 64-bit sum to the 32-bit range, so a total one above INT32_MAX becomes INT32_MAX
// instead of wrapping to a negative number.
int32_t saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The laboratory lines that weaken the enemy champion, in the order of their effects below.
constexpr std::array<const char*, 4> kLabLines = {"bldg_lab_01", "bldg_lab_02", "bldg_lab_03", "bldg_lab_04"};

}  // namespace

// Builds a level 1 sheet without enhancement or reinforcement. It runs the full initData, so
// creating a sheet also clears and regathers the game-wide bonuses.
MyCharacterData::MyCharacterData(std::string_view indexName) {
    getCharDB(indexName);
    initData(1, 0, 0, 0, ePrefabs::None);
}

void MyCharacterData::getCharDB(std::string_view indexName) {
    // An unknown name leaves the present row in place, so _baseDt is null only until the first
    // successful lookup.
    if (const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(indexName)) _baseDt = row;
}

void MyCharacterData::initData(int level, int enhanceLv, int reinforce1Lv, int reinforce2Lv, ePrefabs kind) {
    if (_baseDt == nullptr) {
        spdlog::warn("stat sheet for kind {}: no CharacterBasic row; the sheet is left as it is",
                     static_cast<int>(kind));
        return;
    }
    // This row supplies the base values and the reinforcement names. initItemData looks up the row
    // again by kind and can replace _baseDt, which is why it comes last.
    const GDECharacterBasicData& row = *_baseDt;
    _baseUnitType = row.UnitType();
    _baseAttackType = row.AttackType();
    _baseRange = row.Range();
    _baseRangeEnd = row.RangeEnd();
    _baseAttackRange = row.AttackRange();
    _baseMoveSpeed = row.MoveSpeed();
    _baseAttackMaxCount = row.AttackMaxCount();
    _baseAttackDelay = row.AttackDelay();
    _baseAttackDelayRandom = row.AttackDelayRandom();
    _baseAttackAfterDelay = row.AttackAfterDelay();
    // Growth must come before enhancement, because the enhancement bonus is a share of the
    // _baseAttackDamage and _baseHP set here.
    initGrowthData(level, kind);
    initEnhancePower(enhanceLv, kind);
    initReinforceData(row.Reinforce1(), reinforce1Lv);
    initReinforceData(row.Reinforce2(), reinforce2Lv);
    initItemData(kind);
}

void MyCharacterData::initGrowthData(int level, ePrefabs kind) {
    // Dereferenced without a test; initData has already returned if there is no row.
    const GDECharacterBasicData& row = *_baseDt;
    const GDECharacterGrowthData* growth = DBLoader::GetCharacterGrowthData(row.IndexName());
    if (growth == nullptr) {
        spdlog::warn("stat sheet of {}: no CharacterGrowth row; HP, attack and defence are kept",
                     row.IndexName());
        return;
    }
    // Level 1 gives no growth, so 100 HP with 10 per level makes 140 at level 5. The subtraction
    // is done in 64 bits, so even the lowest int cannot overflow.
    const float h = static_cast<float>(static_cast<int64_t>(level) - 1);
    // With a base attack of 50, growth of 5, character level 3, a town value of 0.1 and town level
    // 4, the attack is 5 * 2 + 50 * 1.4 = 80. A kind without an attack line yields 0 for both town
    // numbers, which leaves the factor at 1.
    const float townValue = UserTownData::GetBaseAttackValue(kind);
    const float townLevel = static_cast<float>(UserTownData::GetBaseAttackCnt(kind));
    _baseHP = row.HP() + growth->PerHP() * h;
    // The town factor raises the base attack only, not its growth.
    _baseAttackDamage = growth->PerAttackDamage() * h + row.AttackDamage() * (townValue * townLevel + 1.0f);
    _baseMagicDamage = row.MagicDamage() + growth->PerMagicDamage() * h;
    _baseArmor = row.Armor() + growth->PerArmor() * h;
    _baseMagicResist = row.MagicResist() + growth->PerMagicResist() * h;
    _baseCriticalRate = row.CriticalRate() + growth->PerCriticalRate() * h;
    _baseCriticalDamage = row.CriticalDamage() + growth->PerCriticalDamage() * h;
    _baseHPRegen = row.HPRegen() + growth->PerHPRegen() * h;
}

// Stores the bonus beside the base value instead of raising it, so a repeated call does not
// compound. A base attack of 80 with a table value of 0.05 at level 3 gives a bonus of 12. Only
// the monster branch writes _baseEnhanceHP; the others leave it as it stands.
void MyCharacterData::initEnhancePower(int level, ePrefabs kind) {
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    if (extra == nullptr) {
        spdlog::warn("no ExtraValue row: no enhancement bonus");
        return;
    }
    const float l = static_cast<float>(level);
    if (isMinion(kind)) {
        _baseEnhanceDamage = _baseAttackDamage * (extra->MinionEnhanceVal() * l);
    } else if (isMonster(kind)) {
        _baseEnhanceDamage = _baseAttackDamage * (extra->MonEnhanceAtkVal() * l);
        _baseEnhanceHP = _baseHP * (extra->MonEnhanceHpVal() * l);
    } else {
        _baseEnhanceDamage = _baseAttackDamage * (extra->UnitEnhanceVal() * l);
    }
}

void MyCharacterData::initEnhanceHp(float level) {
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    if (extra == nullptr) {
        spdlog::warn("no ExtraValue row: no gate enhancement HP");
        return;
    }
    _baseEnhanceHP = _baseHP * (extra->GateEnhanceVal() * level);
}

// Converts a level into the amount for one kind of reinforcement. Values are assigned, not added,
// so calling it again with a new level replaces the old amount. If both reinforcement names of a
// character are the same, the second call decides. Fields of other kinds keep their values.
void MyCharacterData::initReinforceData(std::string_view name, int level) {
    const std::optional<eReinforceKind> kind = EnumFromName<eReinforceKind>(name);
    if (!kind) {
        spdlog::warn("reinforcement \"{}\" is no reinforcement kind; ignored", name);
        return;
    }
    const float l = static_cast<float>(level);
    sReinforceStat& stat = _myReinforceStat;
    switch (*kind) {
        case eReinforceKind::None:
            break;
        case eReinforceKind::AttackMaxCount:
            stat._reinforceAttackMaxCount = level;
            break;
        case eReinforceKind::AttackRange:
            // The three ranges grow together, so level 4 adds 1.0 to each of them.
            stat._reinforceRange = 0.25f * l;
            stat._reinforceRangeEnd = 0.25f * l;
            stat._reinforceAttackRange = 0.25f * l;
            break;
        case eReinforceKind::AttackDelay:
            stat._reinforceAfterDelay = -0.1f * l;
            break;
        case eReinforceKind::SlowRate:
            // Stored as a negative percentage: level 4 gives -10, which getReinforceStrData shows
            // as "-10%".
            stat._reinforceSlowVelRate = -2.5f * l;
            break;
        case eReinforceKind::SlowTime:
            stat._reinforceSlowTime = 0.1f * l;
            break;
        case eReinforceKind::StunTime:
            stat._reinforceStunTime = 0.2f * l;
            break;
        case eReinforceKind::KnockBackDist:
            stat._reinforceKnockBackDist = 0.5f * l;
            break;
        case eReinforceKind::DotTime:
            stat._reinforceDotDurTime = 0.5f * l;
            break;
        case eReinforceKind::DotPower:
            stat._reinforceDotPower = 25.0f * l;
            break;
    }
}

// Formats the amounts that initReinforceData stored, so the text shows the level set last. An
// unknown name gives an empty text and a warning.
std::string MyCharacterData::getReinforceStrData(std::string_view name) const {
    const std::optional<eReinforceKind> kind = EnumFromName<eReinforceKind>(name);
    if (!kind) {
        spdlog::warn("reinforcement \"{}\" is no reinforcement kind; no text", name);
        return {};
    }
    const sReinforceStat& stat = _myReinforceStat;
    switch (*kind) {
        case eReinforceKind::None:
            return {};
        case eReinforceKind::AttackMaxCount:
            return std::to_string(stat._reinforceAttackMaxCount);
        case eReinforceKind::AttackRange:
            // One number is enough here, because initReinforceData gives the three range fields
            // the same value.
            return generalText(stat._reinforceAttackRange);
        case eReinforceKind::KnockBackDist:
            return generalText(stat._reinforceKnockBackDist);
        case eReinforceKind::AttackDelay:
            return generalText(stat._reinforceAfterDelay) + "s";
        case eReinforceKind::SlowTime:
            return generalText(stat._reinforceSlowTime) + "s";
        case eReinforceKind::StunTime:
            return generalText(stat._reinforceStunTime) + "s";
        case eReinforceKind::DotTime:
            return generalText(stat._reinforceDotDurTime) + "s";
        case eReinforceKind::SlowRate:
            return generalText(stat._reinforceSlowVelRate) + "%";
        case eReinforceKind::DotPower:
            return generalText(stat._reinforceDotPower) + "%";
    }
    // Reached only for a value that matches none of the cases above.
    return {};
}

void MyCharacterData::initItemData(ePrefabs kind) {
    // Both totals are emptied first because everything below adds to them; without this a second
    // call would count each bonus twice. The game-wide totals belong to no single sheet, so they
    // afterwards hold what was gathered for this kind.
    _myItemStat.Clear();
    UserItemData::_itemBaseData.Clear();
    _myKind = kind;
    // The row found by kind is the one that the target tests compare against. If the kind has no
    // row, the earlier one stays in use.
    getCharDB(EnumName(kind));
    if (_baseDt == nullptr) {
        spdlog::warn("item bonuses for kind {}: no CharacterBasic row; none gathered",
                     static_cast<int>(kind));
        return;
    }
    initLabData();
    initEquipItemData(kind);
    initGemData(kind);
    initTalentData(kind);
    initSkinData(kind);
}

// Needs a _baseDt, which initItemData has checked. The levels are read for every sheet, but the
// deductions further down apply to rows of type "Champ" alone.
void MyCharacterData::initLabData() {
    // Every sheet reads the lines, so a line read for the first time is stored at 0.
    std::array<int, kLabLines.size()> levels{};
    for (size_t i = 0; i < kLabLines.size(); ++i) levels[i] = UserTownData::GetUpgradeCnt(kLabLines[i]);
    if (_baseDt->Type() != "Champ") return;
    for (size_t i = 0; i < kLabLines.size(); ++i) {
        // A line that was never bought changes nothing, so its table row is not even looked up.
        if (levels[i] <= 0) continue;
        const GDEBldgData* line = DBLoader::GetBldgData(std::string_view(kLabLines[i]));
        if (line == nullptr) {
            spdlog::warn("laboratory line {}: no Bldg row; the champion keeps its stats", kLabLines[i]);
            continue;
        }
        // Negative, since the lines take something away: a value of 2 at level 3 gives -6.
        const float lowered = line->UpgradeVal() * -static_cast<float>(levels[i]);
        switch (i) {
            case 0:
                SetAbilData(31, lowered);
                break;
            case 1:
                // The sheet keeps HP bonuses as fractions, so -6 becomes -0.06 and getHP
                // multiplies by 0.94 if nothing else contributes.
                _myItemStat._itemHpPercent += lowered / 100.0f;
                break;
            case 2:
                _myItemStat._itemAttackDamage += lowered / 100.0f;
                break;
            default:
                _myItemStat._itemSkillDamage += lowered;  // percentage points
                break;
        }
    }
}

void MyCharacterData::initEquipItemData(ePrefabs kind) {
    UserItemData::_itemEqList.ForEach([&](int32_t slot, const Item& item) {
        // Leaving the lambda early skips this item alone; the remaining slots are still handled.
        const GDEEquipmentData* equipment = DBLoader::GetEquipmentData(item._iNo);
        if (equipment == nullptr) {
            spdlog::warn("equipped item {} in slot {}: no Equipment row; it adds nothing", item._iNo, slot);
            return;
        }
        for (int32_t i = 0; i < item._optionList.Count(); ++i) {
            const sItemOption& option = item._optionList[i];
            const GDEAbiltiesData* abil = DBLoader::GetAbilData(option._abilIdx);
            if (abil == nullptr) continue;
            // With an option value of 10, an UpgradeValue of 1.5 and four upgrades, the first
            // option amounts to 16, while later options keep their rolled value.
            float amount = option._value;
            // The item's upgrades raise its main option only.
            if (i == 0) amount += equipment->UpgradeValue() * static_cast<float>(item._upgradeCnt);
            // A suffix index without a row means no restriction, so the option then applies to
            // every kind.
            const GDESuffixData* suffix = DBLoader::GetSuffixData(option._suffixIdx);
            if (suffix == nullptr || IsItemTarget(*suffix, *_baseDt, kind))
                SetAbilData(abil->Index(), amount);
        }
    });
}

// Each gem has one ability but can have several targets, each with its own amount. Unlike an
// equipment option, a target whose suffix row is missing is skipped and not treated as
// unrestricted.
void MyCharacterData::initGemData(ePrefabs kind) {
    UserItemData::_gemList.ForEach([&](int32_t slot, const Item& gem) {
        const GDEGemData* row = DBLoader::GetGemData(gem._iNo);
        if (row == nullptr) {
            spdlog::warn("socketed gem {} in slot {}: no Gem row; it adds nothing", gem._iNo, slot);
            return;
        }
        const GDEAbiltiesData* abil = DBLoader::GetAbilData(row->AbilitiesIndex());
        if (abil == nullptr) return;
        const std::vector<int>& suffixes = row->SuffixIndex();
        const std::vector<float>& amounts = row->StatRange();
        // The two lists are paired by position. With two suffixes and one amount, the first pair
        // is applied and the second is reported and skipped.
        for (size_t i = 0; i < suffixes.size(); ++i) {
            // A gem's entry needs a target.
            const GDESuffixData* suffix = DBLoader::GetSuffixData(suffixes[i]);
            if (suffix == nullptr) continue;
            if (i >= amounts.size()) {
                spdlog::warn("gem {}: no StatRange for its target {}; that entry adds nothing", row->Index(),
                             suffixes[i]);
                continue;
            }
            if (IsItemTarget(*suffix, *_baseDt, kind)) SetAbilData(abil->Index(), amounts[i]);
        }
    });
}

void MyCharacterData::initTalentData(ePrefabs kind) {
    if (_baseDt == nullptr) return;
    for (const GDETalentsData& talent : DBLoader::talentsDts()) {
        const int level = UserData::GetTalentsUpgrade(talent.IndexName());
        if (level <= 0) continue;
        const GDEAbiltiesData* abil = DBLoader::GetAbilData(talent.AbilitiesIndex());
        if (abil == nullptr) continue;
        // An increase of 0.5 at level 4 makes 2. If two target entries accept the sheet, 2 is
        // added twice, for a total of 4; a talent with an empty target list adds nothing.
        const float amount = talent.IncreaseValue() * static_cast<float>(level);
        // One application per target entry that accepts the sheet.
        for (const int suffixIdx : talent.SuffixIndex()) {
            const GDESuffixData* suffix = DBLoader::GetSuffixData(suffixIdx);
            if (suffix == nullptr || IsTalentTarget(*suffix, *_baseDt, kind))
                SetAbilData(abil->Index(), amount);
        }
    }
}

void MyCharacterData::initSkinData(ePrefabs kind) {
    if (_baseDt == nullptr) return;
    // As with equipment, a missing suffix row places no limit on the bonus.
    const auto apply = [&](const GDEAbiltiesData& abil, int suffixIdx, float amount) {
        const GDESuffixData* suffix = DBLoader::GetSuffixData(suffixIdx);
        if (suffix == nullptr || IsItemTarget(*suffix, *_baseDt, kind)) SetAbilData(abil.Index(), amount);
    };
    for (int32_t i = 0; i < UserSkinData::_eqDataList.Count(); ++i) {
        const GDESkinShopData* skin = DBLoader::GetSkinData(UserSkinData::_eqDataList[i]);
        if (skin == nullptr) {
            spdlog::warn("equipped skin {}: no SkinShop row; it adds nothing", UserSkinData::_eqDataList[i]);
            continue;
        }
        const GDEAbiltiesData* first = DBLoader::GetAbilData(skin->AbilitiesIndex1());
        // Skips the whole skin, so the second ability is considered only when the first one
        // exists.
        if (first == nullptr) continue;
        apply(*first, skin->SuffixIndex1(), skin->AbilitiesValue1());
        // The second ability is optional, and its absence is not reported.
        if (const GDEAbiltiesData* second = DBLoader::GetAbilData(skin->AbilitiesIndex2())) {
            apply(*second, skin->SuffixIndex2(), skin->AbilitiesValue2());
        }
    }
}

namespace {

// Where an item ability adds its amount: a member of the character's stat sheet or of the
// game-wide bonuses, divided by 100 where the amount is a percentage kept as a fraction.
struct AbilTarget {
    // The search key, which appears once in the table.
    int abilIndex;
    // Exactly one of the two member pointers is set in each entry. SetAbilData tests this one and
    // uses the game-wide pointer otherwise, so an entry with neither would dereference a null
    // member pointer.
    float sItemStat::*sheet;
    float sItemBaseData::*game;
    // Must not be 0. It is 100 for amounts kept as fractions and 1 for those kept in their table
    // unit.
    float divisor;
};

// Abilities 3 and 22 share a field, so their amounts add up. An index that is not listed has no
// effect here.
constexpr AbilTarget kAbilTargets[] = {
    {1, &sItemStat::_itemAttackDamage, nullptr, 100.0f},
    {2, &sItemStat::_itemMoveSpeed, nullptr, 1.0f},
    {3, &sItemStat::_itemHpPercent, nullptr, 100.0f},
    {4, &sItemStat::_itemAttackRange, nullptr, 1.0f},
    {5, &sItemStat::_itemAttackMaxCount, nullptr, 1.0f},
    {6, &sItemStat::_itemAttackSpeed, nullptr, 1.0f},
    {7, nullptr, &sItemBaseData::_itemVictoryAddGoldPercent, 100.0f},
    {8, nullptr, &sItemBaseData::_itemVictoryAddRes, 1.0f},
    {9, nullptr, &sItemBaseData::_itemWorkerGetAmount, 100.0f},
    {10, nullptr, &sItemBaseData::_itemWorkerGetSpeed, 100.0f},
    {11, nullptr, &sItemBaseData::_itemManaSpeed, 100.0f},
    {14, nullptr, &sItemBaseData::_itemWaveSpawPercent, 100.0f},
    {17, nullptr, &sItemBaseData::_itemStartAutoManaPercent, 1.0f},
    {18, nullptr, &sItemBaseData::_itemWaveJumpPercent, 1.0f},
    {19, nullptr, &sItemBaseData::_itemWaveJumpCnt, 1.0f},
    {20, nullptr, &sItemBaseData::_itemReturnAddStone, 100.0f},
    {21, &sItemStat::_itemSkillDamage, nullptr, 1.0f},  // percentage points
    {22, &sItemStat::_itemHpPercent, nullptr, 100.0f},
    {23, &sItemStat::_itemSkillCost, nullptr, 1.0f},
    {29, &sItemStat::_itemSkillCoolTime, nullptr, 1.0f},
    {31, nullptr, &sItemBaseData::_itemVictoryAddStone, 1.0f},
};

// Kept out of the table because its amounts are compared and not summed.
constexpr int kGameSpeedAbil = 25;

}  // namespace

// Adds one amount to the total chosen by the ability index. Ability 1 with an amount of 15 raises
// _itemAttackDamage by 0.15. Negative amounts lower the total, and an unlisted index is ignored
// without a message.
void MyCharacterData::SetAbilData(int abilIndex, float amount) {
    sItemBaseData& game = UserItemData::_itemBaseData;
    // Play speeds do not add up: the fastest one wins.
    if (abilIndex == kGameSpeedAbil) {
        // With 1.5 held, an amount of 2 replaces it, and a later 1.5 changes nothing.
        if (amount > game._itemGameSpeed) game._itemGameSpeed = amount;
        return;
    }
    for (const AbilTarget& target : kAbilTargets) {
        if (target.abilIndex != abilIndex) continue;
        float& value = target.sheet ? _myItemStat.*target.sheet : game.*target.game;
        value += amount / target.divisor;
        return;
    }
}

// Tests from the most specific criterion to the most general. A matching kind name accepts at
// once. Next a unit type decides, together with the attack type if there is one, and the suffix's
// Type is then not consulted. Without a unit type the attack type decides, narrowed by Type when
// given, and last Type alone. A suffix with all fields empty accepts nobody.
bool MyCharacterData::IsItemTarget(const GDESuffixData& suffix, const GDECharacterBasicData& row,
                                   ePrefabs kind) {
    if (namesKind(suffix, kind)) return true;
    const bool byType = !suffix.Type().empty();
    const bool byAttack = !suffix.AttackType().empty();
    if (!suffix.UnitType().empty()) {
        return suffix.UnitType() == row.UnitType() && (!byAttack || suffix.AttackType() == row.AttackType());
    }
    if (byAttack)
        return suffix.AttackType() == row.AttackType() && (!byType || typeMatches(suffix.Type(), row));
    return byType && typeMatches(suffix.Type(), row);
}

// Stricter than the item test for units that are not of type "Monster": a suffix with a unit type
// but no Type or no attack type is refused here, whereas IsItemTarget would compare the unit type.
// Champions have another Type than "Monster", so they fall under the strict rule too.
bool MyCharacterData::IsTalentTarget(const GDESuffixData& suffix, const GDECharacterBasicData& row,
                                     ePrefabs kind) {
    if (namesKind(suffix, kind)) return true;
    // Outside the monsters a unit type counts only together with a type and an attack type.
    if (!suffix.UnitType().empty() && row.Type() != "Monster") {
        return !suffix.Type().empty() && !suffix.AttackType().empty() &&
               suffix.AttackType() == row.AttackType() && typeMatches(suffix.Type(), row);
    }
    return IsItemTarget(suffix, row, kind);
}

float MyCharacterData::getHP() const {
    // The item bonus multiplies the sum of base, enhancement and delta: (1000 + 200 + 0) * 1.1 =
    // 1320.
    return (_baseHP + _baseEnhanceHP + _myDeltaStat._deltaHP) * (1.0f + _myItemStat._itemHpPercent);
}

// The attack before item bonuses. A base of 80 with an enhancement of 12 and no delta gives 92,
// and getAttackDamage turns that into 105.8 with an item bonus of 0.15.
float MyCharacterData::getBaseAttackDamage() const {
    return _baseAttackDamage + _baseEnhanceDamage + _myDeltaStat._deltaAttackDamage;
}

float MyCharacterData::getAttackDamage() const {
    return getBaseAttackDamage() * (1.0f + _myItemStat._itemAttackDamage);
}

float MyCharacterData::getMagicDamage() const {
    return _baseMagicDamage + _myDeltaStat._deltaMagicDamage;
}

sAttackPower MyCharacterData::getAttackPower() const {
    return {getAttackDamage(), getMagicDamage()};
}

float MyCharacterData::getArmor() const {
    return _baseArmor + _myDeltaStat._deltaArmor;
}

float MyCharacterData::getMagicResist() const {
    return _baseMagicResist + _myDeltaStat._deltaMagicResist;
}

float MyCharacterData::getMoveSpeed() const {
    // A unit with no base speed stays fixed in place; otherwise a flat item or delta bonus would
    // set it moving.
    if (_baseMoveSpeed == 0) return 0;
    return _baseMoveSpeed + _myDeltaStat._deltaMoveSpeed + _myItemStat._itemMoveSpeed;
}

float MyCharacterData::getAttackDelay() const {
    return _baseAttackDelay + _myDeltaStat._deltaAttackDelay;
}

float MyCharacterData::getAttackDelayRandom() const {
    return _baseAttackDelayRandom + _myDeltaStat._deltaAttackDelayRandom;
}

float MyCharacterData::getAttackAfterDelay() const {
    return _baseAttackAfterDelay + _myDeltaStat._deltaAttackAfterDelay;
}

// Returns the item bonus alone, without a base value, so it is 0 when no bonus applies.
float MyCharacterData::getAttackSpeed() const {
    return _myItemStat._itemAttackSpeed;
}

float MyCharacterData::getRange() const {
    // The same _itemAttackRange goes into all three range getters, so an item moves the near
    // limit, the far limit and the attack range by an equal distance.
    return _baseRange + _myReinforceStat._reinforceRange + _myDeltaStat._deltaRange +
           _myItemStat._itemAttackRange;
}

float MyCharacterData::getRangeEnd() const {
    return _baseRangeEnd + _myReinforceStat._reinforceRangeEnd + _myDeltaStat._deltaRangeEnd +
           _myItemStat._itemAttackRange;
}

float MyCharacterData::getAttackRange() const {
    return _baseAttackRange + _myReinforceStat._reinforceAttackRange + _myItemStat._itemAttackRange;
}

// The sum is formed in 64 bits and limited at the end, so large parts cannot overflow on the way.
// A base of 2, a reinforcement of 1 and an item bonus of 1.9 give 4.
int MyCharacterData::getAttackMaxCount() const {
    // The item bonus is a float and counts only in whole targets.
    return saturate(static_cast<int64_t>(_baseAttackMaxCount) + _myReinforceStat._reinforceAttackMaxCount +
                    _myDeltaStat._deltaAttackMaxCount +
                    platform::NetRound::TruncateToInt(_myItemStat._itemAttackMaxCount));
}

float MyCharacterData::getItemCoolTime() const {
    return _myItemStat._itemSkillCoolTime;
}

// In percentage points, so 15 means 15 percent, unlike _itemAttackDamage, where the same bonus is
// held as 0.15.
float MyCharacterData::getItemSkillDamage() const {
    return _myItemStat._itemSkillDamage;
}

float MyCharacterData::getItemSkillCost() const {
    return _myItemStat._itemSkillCost;
}
