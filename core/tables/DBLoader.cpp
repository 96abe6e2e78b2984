/*
 * Keeps the game's tables in memory as static lists and answers lookups over them. Load reads each
 * table in GDE_TABLES and adds its rows to the lists; Init empties the lists, so it goes before a
 * load that is meant to replace rows. Lookups by key scan from the front and return a pointer into
 * the list, not a copy. Where no row fits, the answer is null, zero or an empty vector. Boss boxes
 * and gem boxes are found by position instead of by key.
 */
#include "core/tables/DBLoader.h"
#include "core/tables/GDEAllRows.h"

#include <string>

#include "platform/tables/TableReader.h"

namespace {

// The cost grows with the length of the list. Among rows that match, the earliest wins, so a later
// duplicate of a key is not found through this function.
template <class Row, class Match>
const Row* firstMatch(const DBList<Row>& list, Match match) {
    for (const Row& row : list) {
        if (match(row)) return &row;
    }
    return nullptr;
}

// Index is a value stored in the row, not its place: a first row with Index 7 is found by 7, not
// by 0.
template <class Row>
const Row* byIndex(const DBList<Row>& list, int index) {
    return firstMatch(list, [index](const Row& row) { return row.Index() == index; });
}

template <class Row>
const Row* byIndexName(const DBList<Row>& list, std::string_view indexName) {
    return firstMatch(list, [indexName](const Row& row) { return row.IndexName() == indexName; });
}

// Positions count from zero: with three rows, 0 to 2 give a row, while -1 and 3 give null.
template <class Row>
const Row* atPosition(const DBList<Row>& list, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size() ? &list[position] : nullptr;
}

// Joins two tables: the item row holds the type, and the row that detailOf finds under the same
// Index holds the tier. The result keeps the order of the item list.
template <class Row>
std::vector<const GDEItemData*> itemsOfTier(const DBList<GDEItemData>& items, std::string_view type, int tier,
                                            const Row* (*detailOf)(int)) {
    std::vector<const GDEItemData*> found;
    for (const GDEItemData& item : items) {
        if (item.Type() != type) continue;
        // An item without a detail row has no tier to compare, so it is left out.
        const Row* detail = detailOf(item.Index());
        if (detail && detail->Tier() == tier) found.push_back(&item);
    }
    return found;
}

template <class Row>
std::vector<Row> readRows(const platform::TableReader& reader) {
    std::vector<Row> rows;
    const auto source = reader.GetRows(Row::kSchema);
    rows.reserve(source.size());
    for (const platform::TableRow& row : source) rows.emplace_back(row);
    return rows;
}

template <class Row>
void append(DBList<Row>& list, std::vector<Row>& rows) {
    for (Row& row : rows) list.push_back(std::move(row));
}

}  // namespace

// GDE_TABLES applies the given macro to each table, so a table added there is defined, cleared,
// read and appended without further edits here.
#define GDE_DBLOADER_DEFINE(Schema, field, property) DBList<GDE##Schema##Data> DBLoader::field;
GDE_TABLES(GDE_DBLOADER_DEFINE)
#undef GDE_DBLOADER_DEFINE

void DBLoader::Init() {
#define GDE_DBLOADER_CLEAR(Schema, field, property) field.clear();
    GDE_TABLES(GDE_DBLOADER_CLEAR)
#undef GDE_DBLOADER_CLEAR
}

// Reads all tables before touching a list, so an exception while reading leaves the lists as they
// were. Rows already present stay in front of the new ones and win lookups on equal keys.
void DBLoader::Load(const platform::TableReader& reader) {
    struct Staged {
#define GDE_DBLOADER_STAGED(Schema, field, property) std::vector<GDE##Schema##Data> field;
        GDE_TABLES(GDE_DBLOADER_STAGED)
#undef GDE_DBLOADER_STAGED
    } staged;
#define GDE_DBLOADER_READ(Schema, field, property) staged.field = readRows<GDE##Schema##Data>(reader);
    GDE_TABLES(GDE_DBLOADER_READ)
#undef GDE_DBLOADER_READ
#define GDE_DBLOADER_APPEND(Schema, field, property) append(field, staged.field);
    GDE_TABLES(GDE_DBLOADER_APPEND)
#undef GDE_DBLOADER_APPEND
}

const GDEAbiltiesData* DBLoader::GetAbilData(int index) {
    return byIndex(_abilDts, index);
}
const GDEOptionsData* DBLoader::GetOptionData(int index) {
    return byIndex(_optionDts, index);
}
const GDEPrefixData* DBLoader::GetPrefixData(int index) {
    return byIndex(_prefixDts, index);
}
const GDESuffixData* DBLoader::GetSuffixData(int index) {
    return byIndex(_suffixDts, index);
}
const GDEItemBoxData* DBLoader::GetItemBoxData(int index) {
    return byIndex(_itemBoxDts, index);
}
const GDEItemData* DBLoader::GetItemData(int index) {
    return byIndex(_itemDts, index);
}
const GDEEquipmentData* DBLoader::GetEquipmentData(int index) {
    return byIndex(_equiDts, index);
}
const GDEGemData* DBLoader::GetGemData(int index) {
    return byIndex(_gemDts, index);
}
const GDEShopData* DBLoader::GetShopData(int index) {
    return byIndex(_shopDts, index);
}
const GDESkinShopData* DBLoader::GetSkinData(int index) {
    return byIndex(_skinShopDts, index);
}
const GDEBldgData* DBLoader::GetBldgData(int index) {
    return byIndex(_bldgDts, index);
}

const GDEShopData* DBLoader::GetShopData(std::string_view name) {
    return firstMatch(_shopDts, [name](const GDEShopData& row) { return row.Name() == name; });
}

const GDEBldgData* DBLoader::GetBldgData(std::string_view indexName) {
    return byIndexName(_bldgDts, indexName);
}

const GDECharacterBasicData* DBLoader::GetCharacterBasicData(std::string_view indexName) {
    return byIndexName(_characterBasicDts, indexName);
}

const GDECharacterGrowthData* DBLoader::GetCharacterGrowthData(std::string_view indexName) {
    return byIndexName(_characterGrowthDts, indexName);
}

const GDESkillData* DBLoader::GetSkillData(std::string_view indexName) {
    return byIndexName(_skillDts, indexName);
}

const GDETalentsData* DBLoader::GetTalentsData(std::string_view indexName) {
    return byIndexName(_talentsDts, indexName);
}

const GDETalentsData* DBLoader::GetTalentsData(int indexNo) {
    return firstMatch(_talentsDts, [indexNo](const GDETalentsData& row) { return row.IndexNo() == indexNo; });
}

const GDEStageData* DBLoader::GetStageData(int stageIndex) {
    return firstMatch(_stageDts,
                      [stageIndex](const GDEStageData& row) { return row.StageIndex() == stageIndex; });
}

const GDEExtraValueData* DBLoader::GetExtraValueData() {
    return _extraValDts.empty() ? nullptr : &_extraValDts.front();
}

// Zero stands for a missing row, for an i past the end and for a stored 0, so a caller cannot tell
// these apart.
int DBLoader::GetCheckWave(std::size_t i) {
    const GDEExtraValueData* row = GetExtraValueData();
    if (row == nullptr) return 0;
    const std::vector<int>& waves = row->CheckWave();
    return i < waves.size() ? waves[i] : 0;
}

const GDEUpgradeData* DBLoader::GetUpgradeData(std::string_view costKind) {
    return firstMatch(_upgradeDts,
                      [costKind](const GDEUpgradeData& row) { return row.CostKind() == costKind; });
}

int DBLoader::GetTalentsExpData(int level) {
    const GDETalentsExpData* row =
        firstMatch(_talentsExpDts, [level](const GDETalentsExpData& r) { return r.LV() == level; });
    return row ? row->Exp() : 0;
}

const GDEChampWaveData* DBLoader::GetChampWaveData(int stageIndex, eDifficulty difficulty) {
    const std::string name = ToString(difficulty);
    return firstMatch(_champDts, [stageIndex, &name](const GDEChampWaveData& row) {
        return row.StageIndex() == stageIndex && row.Difficulty() == name;
    });
}

std::vector<const GDEChampWaveData*> DBLoader::GetChampWaveListData(int stageIndex) {
    std::vector<const GDEChampWaveData*> rows;
    for (const GDEChampWaveData& row : _champDts) {
        if (row.StageIndex() == stageIndex) rows.push_back(&row);
    }
    return rows;
}

std::vector<const GDEItemData*> DBLoader::GetGemTierList(int tier) {
    return itemsOfTier(_itemDts, "Gem", tier, &DBLoader::GetGemData);
}

std::vector<const GDEItemData*> DBLoader::GetItemTierList(int tier) {
    return itemsOfTier(_itemDts, "Equipment", tier, &DBLoader::GetEquipmentData);
}

// Expects NeedWave to rise from row to row. A threshold is exclusive: with 10, 20 and 30, wave 9
// gives the first row, wave 10 the second, and wave 20 or more the third.
const GDEInfinityRewardData* DBLoader::GetInfinityRewardData(int wave) {
    const std::size_t n = _infinityReward.size();
    // n is unsigned, so n - 2 may be formed only after 0 and 1 are ruled out; otherwise it would
    // wrap to a huge index.
    if (n == 0) return nullptr;
    // Beyond the second-to-last threshold everything earns the last row; a lone row has no
    // such threshold, so it is the answer for every wave.
    if (n == 1 || _infinityReward[n - 2].NeedWave() < wave) return &_infinityReward[n - 1];
    // Here wave is at most the second-to-last threshold, so with rising values the last row
    // matches at the latest.
    return firstMatch(_infinityReward,
                      [wave](const GDEInfinityRewardData& row) { return row.NeedWave() > wave; });
}

const GDEBossBoxData* DBLoader::GetBossBoxData(int position) {
    return atPosition(_bossBoxDts, position);
}
// Valid positions for GetBossBoxData run from 0 to this count minus one.
int DBLoader::GetBossBoxMaxCount() {
    return static_cast<int>(_bossBoxDts.size());
}
const GDEGemBoxData* DBLoader::GetGemBoxData(int position) {
    return atPosition(_gemBoxDts, position);
}
int DBLoader::GetGemBoxMaxCount() {
    return static_cast<int>(_gemBoxDts.size());
}
