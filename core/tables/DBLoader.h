#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "core/enums/eDifficulty.h"
#include "core/tables/GDETableList.h"

namespace platform {
class SkeletonData;
class Sprite;
class TableReader;
class Template;
}  // namespace platform

// The row classes are only named here; a file that reads rows includes the headers of the rows it
// reads.
#define GDE_DBLOADER_ROW(Schema, field, property) class GDE##Schema##Data;
GDE_TABLES(GDE_DBLOADER_ROW)
#undef GDE_DBLOADER_ROW

// A table's rows in loading order. A deque, so that appending the second resource's rows
// never moves the first's.
template <class Row>
using DBList = std::deque<Row>;

// Holds the rows of the 35 data tables and finds rows in them. The lists are filled once
// when the game-server client is created (Init, then Load after each of the two data
// resources) and are not changed in between.
//
// Row lifetime: every row belongs to its list. The pointers the lookups return, and
// references taken from the lists, stay valid until the next Init, which drops all rows.
// A null pointer is a miss.
//
// Lookups scan from position 0 and return the first matching row; texts compare exactly
// and case-sensitively.
class DBLoader {
public:
    DBLoader() = delete;

    // Empties every list.
    static void Init();
    // Appends the rows of every table in the resource the reader holds, in resource order.
    // Every row is read before any list grows: a TableLoadError leaves the lists unchanged.
    static void Load(const platform::TableReader& reader);

    // The lists, one read-only property per table (GDE_TABLES names them): gameVersionDts(),
    // stageDts(), abilDts(), ... GameVersion, ExtraValue, Reward, EtcStage and EtcValues
    // hold one row each, read as row 0.
#define GDE_DBLOADER_PROPERTY(Schema, field, property)   \
    static const DBList<GDE##Schema##Data>& property() { \
        return field;                                    \
    }
    GDE_TABLES(GDE_DBLOADER_PROPERTY)
#undef GDE_DBLOADER_PROPERTY

    // First row whose Index equals the argument.
    static const GDEAbiltiesData* GetAbilData(int index);
    static const GDEOptionsData* GetOptionData(int index);
    static const GDEPrefixData* GetPrefixData(int index);
    static const GDESuffixData* GetSuffixData(int index);
    static const GDEItemBoxData* GetItemBoxData(int index);
    static const GDEItemData* GetItemData(int index);
    static const GDEEquipmentData* GetEquipmentData(int index);
    static const GDEGemData* GetGemData(int index);
    static const GDEShopData* GetShopData(int index);
    static const GDESkinShopData* GetSkinData(int index);
    static const GDEBldgData* GetBldgData(int index);

    static const GDEShopData* GetShopData(std::string_view name);       // Shop Name
    static const GDEBldgData* GetBldgData(std::string_view indexName);  // Bldg IndexName
    static const GDECharacterBasicData* GetCharacterBasicData(std::string_view indexName);
    static const GDECharacterGrowthData* GetCharacterGrowthData(std::string_view indexName);
    static const GDESkillData* GetSkillData(std::string_view indexName);
    static const GDETalentsData* GetTalentsData(std::string_view indexName);
    static const GDETalentsData* GetTalentsData(int indexNo);                // Talents IndexNo
    static const GDEStageData* GetStageData(int stageIndex);                 // Stage StageIndex
    static const GDEUpgradeData* GetUpgradeData(std::string_view costKind);  // Upgrade CostKind

    // Row 0 of ExtraValue; nullptr while the table holds none.
    static const GDEExtraValueData* GetExtraValueData();
    // Entry i of ExtraValue's wave milestones (CheckWave); 0 for an entry the list lacks or no row.
    static int GetCheckWave(std::size_t i);

    // Exp of the first TalentsExp row whose LV equals the level; 0 when there is none.
    static int GetTalentsExpData(int level);

    // First ChampWave row of the stage whose Difficulty is the member's name.
    static const GDEChampWaveData* GetChampWaveData(int stageIndex, eDifficulty difficulty);
    // Every ChampWave row of the stage, in list order.
    static std::vector<const GDEChampWaveData*> GetChampWaveListData(int stageIndex);

    // Every Item row of Type "Gem" (or "Equipment") whose Gem (Equipment) row, found by the
    // item's Index, has the tier; in list order. An item without that row is left out.
    static std::vector<const GDEItemData*> GetGemTierList(int tier);
    static std::vector<const GDEItemData*> GetItemTierList(int tier);

    // The reward of an endless run that reached the wave: the last row when the wave is
    // beyond the second-to-last row's NeedWave, else the first row whose NeedWave is
    // greater than the wave. With a single row that row; with none, null.
    static const GDEInfinityRewardData* GetInfinityRewardData(int wave);

    // Registers the object templates of one resource folder into Global::_prefabDic, keyed by
    // the ePrefabs member their name spells up to its first blank; the first template of a key
    // stays. A template named after no member is skipped with a warning.
    static void setPrefabDic(const std::vector<std::shared_ptr<platform::Template>>& objects);
    // The same for sprites (Global::_sprDic), skeleton data (_SSdDic) and the town buildings'
    // skeleton data (_spineBldgDic), keyed by the name itself, without its folders.
    static void setSpriteDic(const std::vector<platform::Sprite>& sprites);
    static void setSSDataAssetDic(const std::vector<std::shared_ptr<const platform::SkeletonData>>& dataSets);
    static void setSpineBldgAssetDic(
        const std::vector<std::shared_ptr<const platform::SkeletonData>>& dataSets);

    // The row at a 0-based list position; null when the position is not below the count.
    static const GDEBossBoxData* GetBossBoxData(int position);
    static int GetBossBoxMaxCount();
    static const GDEGemBoxData* GetGemBoxData(int position);
    static int GetGemBoxMaxCount();

private:
    // Defined in DBLoader.cpp, so that the code building and destroying the 35 lists is compiled
    // once, not in every source that includes this header.
#define GDE_DBLOADER_FIELD(Schema, field, property) static DBList<GDE##Schema##Data> field;
    GDE_TABLES(GDE_DBLOADER_FIELD)
#undef GDE_DBLOADER_FIELD
};
