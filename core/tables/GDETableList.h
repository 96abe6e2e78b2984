/*
 * Supplies macro lists that emit no code until another macro is passed in. DBLoader.h expands the
 * table list to forward-declare row classes, declare the list fields and define their properties;
 * GDERowClass.h expands a column list for accessors, fields and constructor reads. For example,
 * C(Int, Index) becomes the field int Index_{}, the accessor int Index() and the read Index_ =
 * row.GetInt("Index"). The Schema token joins both levels by pasting, so its spelling must match
 * in the table entry, the column macro and the row's class and constructor macros. Reads go by
 * name, so reordering columns changes only member and read order.
 */
#pragma once

// The 35 data tables, described once. DBLoader's lists, properties and loading and the
// row classes GDE<Schema>Data are all expanded from these two tables, so a column is
// added, renamed or retyped here and nowhere else.
//
// GDE_TABLES(X): X(Schema, field, property) per table, in loading order.
// GDE_COLUMNS_<Schema>(C): C(Type, Column) per column, in declaration order. Type is one of
// Int, Float, String, IntList, FloatList, StringList. Column names are the member names of
// the data resources and are case-sensitive, odd spellings included.

// clang-format off

#define GDE_TABLES(X)                                           \
    X(GameVersion, _gameVersionDts, gameVersionDts)             \
    X(Layer, _layerDts, layerDts)                               \
    X(BonusWP, _bonusWPDts, bonusWPDts)                         \
    X(CharacterBasic, _characterBasicDts, characterBasicDts)    \
    X(CharacterGrowth, _characterGrowthDts, characterGrowthDts) \
    X(ChampWave, _champDts, champDts)                           \
    X(AutoWave, _autoWaveDts, autoWaveDts)                      \
    X(WavePattern, _wavePtrnDts, wavePtrnDts)                   \
    X(Upgrade, _upgradeDts, upgradeDts)                         \
    X(Reward, _rewardDts, rewardDts)                            \
    X(StringTable, _stringDts, stringDts)                       \
    X(ExtraValue, _extraValDts, extraValDts)                    \
    X(TowerGatcha, _towerGachaDts, towerGachaDts)               \
    X(Shop, _shopDts, shopDts)                                  \
    X(Bldg, _bldgDts, bldgDts)                                  \
    X(Skill, _skillDts, skillDts)                               \
    X(Talents, _talentsDts, talentsDts)                         \
    X(TalentsExp, _talentsExpDts, talentsExpDts)                \
    X(NeedStone, _needStone, needStone)                         \
    X(SkinShop, _skinShopDts, skinShopDts)                      \
    X(Stage, _stageDts, stageDts)                               \
    X(EtcStage, _etcStageDts, etcStageDts)                      \
    X(InfinityReward, _infinityReward, infinityReward)          \
    X(Item, _itemDts, itemDts)                                  \
    X(Equipment, _equiDts, equiDts)                             \
    X(Gem, _gemDts, gemDts)                                     \
    X(Prefix, _prefixDts, prefixDts)                            \
    X(Suffix, _suffixDts, suffixDts)                            \
    X(Options, _optionDts, optionDts)                           \
    X(Abilties, _abilDts, abilDts)                              \
    X(ItemBox, _itemBoxDts, itemBoxDts)                         \
    X(BossBox, _bossBoxDts, bossBoxDts)                         \
    X(GemBox, _gemBoxDts, gemBoxDts)                            \
    X(EtcValues, _itemEtcDts, itemEtcDts)                       \
    X(MonDropRate, _monDropDts, monDropDts)

// GetAbilData finds a row by Index. The accessor Abilties() does not clash with a constructor,
// because the class is named GDEAbiltiesData.
#define GDE_COLUMNS_Abilties(C) \
    C(Int, Index)               \
    C(String, Abilties)         \
    C(String, AbiltiesENG)      \
    C(String, AbiltiesCHN)      \
    C(String, Desc)             \
    C(String, Desc2)            \
    C(String, Desc3)

// DBLoader declares no lookup for this table; rows are reached through autoWaveDts(). ExtraValue
// also has an integer column called AutoWave, which the macros do not connect to it.
#define GDE_COLUMNS_AutoWave(C) \
    C(Int, GroupNum)            \
    C(Int, StartNum)            \
    C(Int, StreamNum)           \
    C(Int, Term)                \
    C(String, Kind)             \
    C(String, Race)

// The argument type picks the key: GetBldgData with an int compares Index, with a text IndexName.
// NeedStone here is an integer column, not a row of the NeedStone table.
#define GDE_COLUMNS_Bldg(C) \
    C(Int, Index)           \
    C(Int, RequiredHallLv)  \
    C(Int, UpgradeCnt)      \
    C(Int, Time)            \
    C(Int, NeedGold)        \
    C(Int, NeedWood)        \
    C(Int, NeedJewel)       \
    C(Int, NeedStone)       \
    C(Float, UpgradeVal)    \
    C(Float, MagnifyTime)   \
    C(Float, MagnifyGold)   \
    C(Float, MagnifyRes)    \
    C(String, IndexName)    \
    C(String, BldgType)     \
    C(String, Type)

// BounsWP is both the accessor's name and the text passed to GetInt, so respelling it here would
// request a different column from the resource.
#define GDE_COLUMNS_BonusWP(C) \
    C(Int, CountFrom)          \
    C(Int, CountTo)            \
    C(Int, BounsWP)

// GetBossBoxData takes a list position, not a wave. With four rows, positions 0 to 3 give a row
// and 4 gives null, so the resource's row order matters.
#define GDE_COLUMNS_BossBox(C) \
    C(Int, WaveStart)          \
    C(Int, WaveEnd)            \
    C(Int, BoxNo1)             \
    C(Int, BoxNo2)

// Difficulty is stored as text and matched against the name of an eDifficulty member, so renaming
// a member without changing the data makes GetChampWaveData miss. MonNames is the only StringList
// column in these tables.
#define GDE_COLUMNS_ChampWave(C) \
    C(Int, Index)                \
    C(Int, StageIndex)           \
    C(Int, MonLv)                \
    C(Int, EnhanceLv)            \
    C(Int, DropBoxEa)            \
    C(Float, ChampHp)            \
    C(Float, ChampAtk)           \
    C(Float, GroupTerm)          \
    C(String, Difficulty)        \
    C(String, ChampName)         \
    C(IntList, ChampSkDt1)       \
    C(IntList, ChampSkDt2)       \
    C(IntList, ChampSkDt3)       \
    C(IntList, ChampSkDt4)       \
    C(IntList, MonNums)          \
    C(IntList, RewardList)       \
    C(IntList, DropBoxList)      \
    C(FloatList, DropBoxRate)    \
    C(StringList, MonNames)

// GetCharacterBasicData matches IndexName, not Index, so a change in that text's case is enough to
// turn a hit into null.
#define GDE_COLUMNS_CharacterBasic(C) \
    C(Int, Index)                     \
    C(Int, AttackMaxCount)            \
    C(Float, Range)                   \
    C(Float, RangeEnd)                \
    C(Float, AttackRange)             \
    C(Float, MoveSpeed)               \
    C(Float, AttackDelay)             \
    C(Float, AttackDelayRandom)       \
    C(Float, AttackAfterDelay)        \
    C(Float, HP)                      \
    C(Float, AttackDamage)            \
    C(Float, MagicDamage)             \
    C(Float, Armor)                   \
    C(Float, MagicResist)             \
    C(Float, CriticalRate)            \
    C(Float, CriticalDamage)          \
    C(Float, HPRegen)                 \
    C(String, IndexName)              \
    C(String, Type)                   \
    C(String, UnitType)               \
    C(String, AttackType)             \
    C(String, Reinforce1)             \
    C(String, Reinforce2)

// Looked up by IndexName like CharacterBasic, so the two tables need not keep their rows in the
// same order.
#define GDE_COLUMNS_CharacterGrowth(C) \
    C(Int, Index)                      \
    C(Float, SummonCost)               \
    C(Float, SummonCool)               \
    C(Float, HPBarPos)                 \
    C(Float, PerHP)                    \
    C(Float, PerAttackDamage)          \
    C(Float, PerMagicDamage)           \
    C(Float, PerArmor)                 \
    C(Float, PerMagicResist)           \
    C(Float, PerCriticalRate)          \
    C(Float, PerCriticalDamage)        \
    C(Float, PerHPRegen)               \
    C(String, IndexName)               \
    C(String, NameText)

// GetItemTierList joins Item to this table by Index: an Item row 12 of Type "Equipment" is listed
// for tier 3 only if the Equipment row found by 12 has Tier 3.
#define GDE_COLUMNS_Equipment(C)  \
    C(Int, Index)                 \
    C(Int, Tier)                  \
    C(Int, AbilitiesIndex)        \
    C(Int, NeedPrice)             \
    C(Int, UpgradeMaxCnt)         \
    C(Float, UpgradeValue)        \
    C(String, Description)        \
    C(String, DescriptionENG)     \
    C(String, DescriptionCHN)     \
    C(IntList, RankRange)         \
    C(IntList, OptionCount)       \
    C(IntList, SuffixIdxList)     \
    C(FloatList, StatRangeNormal) \
    C(FloatList, StatRangeMagic)  \
    C(FloatList, StatRangeRare)   \
    C(FloatList, StatRangeUnique)

// Holds settings in a single row, read as row 0. StarBoxList, StarBoxList2 and StarBoxList3 are
// separate columns, so no index selects between them.
#define GDE_COLUMNS_EtcStage(C)  \
    C(Int, Index)                \
    C(Int, BaseStamina)          \
    C(Int, TimeStamina)          \
    C(Int, EnergyAddCnt)         \
    C(Int, NeedBossStamina)      \
    C(Int, NeedIFStamina)        \
    C(Int, IfStoneReward)        \
    C(IntList, NeedStageStamina) \
    C(IntList, NeedStarList)     \
    C(IntList, StarBoxList)      \
    C(IntList, StarBoxList2)     \
    C(IntList, StarBoxList3)

// The list is called itemEtcDts(), not after the schema. The Rimit spellings are part of the names
// requested from the reader.
#define GDE_COLUMNS_EtcValues(C) \
    C(Int, StoneRimit)           \
    C(Int, GoldRimit)            \
    C(Int, StorageNeedGold)      \
    C(Int, StorageNeedRes)       \
    C(Int, KeyBasicCnt)          \
    C(Int, KeyNeedStone)         \
    C(Int, KeyUpMaxCnt)          \
    C(Int, KeyMaxCnt)            \
    C(Int, KeyCoolTime)          \
    C(Int, KeyAdsMaxCnt)         \
    C(Int, KeyAdsPlusCnt)        \
    C(Int, BoxStorageCnt)        \
    C(Int, BoxUpCnt)             \
    C(Int, StorageMaxCnt)        \
    C(Float, MonGemRate)         \
    C(Float, UpgradeVal1)        \
    C(Float, UpgradeVal2)        \
    C(Float, DropValue)          \
    C(IntList, RimitList)        \
    C(IntList, IdentityPrice)    \
    C(IntList, EquipmentWave)    \
    C(IntList, GemWave)

// GetCheckWave reads CheckWave with a bounds check: given two entries, index 2 returns 0, which a
// caller cannot tell from a stored 0.
#define GDE_COLUMNS_ExtraValue(C) \
    C(Int, IFPlusIdx)             \
    C(Int, MonGroupStart)         \
    C(Int, MonGroupMax)           \
    C(Int, MonLvFreeSet)          \
    C(Int, BossIdNum)             \
    C(Int, ReturnWave)            \
    C(Int, WorkerTime)            \
    C(Int, WorkerGetCnt)          \
    C(Int, StorageCnt)            \
    C(Int, ShopActive)            \
    C(Int, TalResetStone)         \
    C(Int, AutoWave)              \
    C(Int, ShopOpenWave)          \
    C(Int, ItemOpenWave)          \
    C(Int, AutoSkillGold)         \
    C(Int, StoneUpWave)           \
    C(Float, IFSpawnDelay)        \
    C(Float, MonGroupBasic)       \
    C(Float, MonLvRate)           \
    C(Float, WaveSpawnDelay)      \
    C(Float, WpRateTime)          \
    C(Float, MonEnhanceAtkVal)    \
    C(Float, MonEnhanceHpVal)     \
    C(Float, UnitEnhanceVal)      \
    C(Float, MinionEnhanceVal)    \
    C(Float, GateEnhanceVal)      \
    C(Float, WorkerGoldVal)       \
    C(String, LangCode)           \
    C(IntList, TalExpRange)       \
    C(IntList, SkinAdsMax)        \
    C(IntList, CheckWave)

// First in GDE_TABLES, so loaded first. GameVer is text: ordering it with < would put "1.10"
// before "1.9".
#define GDE_COLUMNS_GameVersion(C) \
    C(String, BuildType)           \
    C(String, GameVer)

// GetGemTierList tests Tier here but returns the Item row; GetGemData with the same Index gives
// the gem's own columns.
#define GDE_COLUMNS_Gem(C)  \
    C(Int, Index)           \
    C(Int, Tier)            \
    C(Int, AbilitiesIndex)  \
    C(String, DescENG)      \
    C(String, DescKOR)      \
    C(String, DescCHN)      \
    C(IntList, SuffixIndex) \
    C(FloatList, StatRange)

// Addressed by list position through GetGemBoxData, which does not take a wave; GemNo() returns a
// list, unlike BossBox's separate BoxNo1 and BoxNo2.
#define GDE_COLUMNS_GemBox(C) \
    C(Int, WaveStart)         \
    C(Int, WaveEnd)           \
    C(IntList, GemNo)

// GetInfinityRewardData relies on ascending NeedWave. With rows 10, 20 and 30, wave 5 gets row 10,
// wave 10 gets row 20, and waves 20 and 25 both get row 30.
#define GDE_COLUMNS_InfinityReward(C) \
    C(Int, NeedWave)                  \
    C(Int, BoxNo)                     \
    C(Int, BoxCnt)

// Type decides which tier list can include the item: "Gem" or "Equipment", compared exactly. Index
// then has to exist in the table of that kind, or the item is left out.
#define GDE_COLUMNS_Item(C) \
    C(Int, Index)           \
    C(String, NameKor)      \
    C(String, NameEng)      \
    C(String, NameChn)      \
    C(String, Type)         \
    C(String, SoundName)

// StoneCnt is a list despite resembling ItemCnt and GemCnt, so StoneCnt() returns a reference to a
// vector while those return an int.
#define GDE_COLUMNS_ItemBox(C) \
    C(Int, Index)              \
    C(Int, ItemCnt)            \
    C(Int, GemCnt)             \
    C(Int, NeedKeyCnt)         \
    C(IntList, GetTierList)    \
    C(IntList, ItemRank)       \
    C(IntList, GemRateRange)   \
    C(IntList, StoneCnt)       \
    C(IntList, StartBoxReward) \
    C(FloatList, TierRange)    \
    C(FloatList, RankRange)    \
    C(FloatList, GemRange)

// layerIndex is a float, so it needs a conversion before it can serve as an array subscript.
#define GDE_COLUMNS_Layer(C) \
    C(Float, layerIndex)     \
    C(Float, zAxis)          \
    C(Float, yAxis)

// Column c does not collide with the macro parameter C, since the preprocessor distinguishes case;
// a column named C would be replaced by the parameter. This table is loaded last.
#define GDE_COLUMNS_MonDropRate(C) \
    C(Int, FirstWave)              \
    C(Int, FirstReturnCnt)         \
    C(Int, c)                      \
    C(Int, f)                      \
    C(Float, e)                    \
    C(Float, g)                    \
    C(Float, GetPercent)           \
    C(String, IndexName)           \
    C(IntList, GetItemList)        \
    C(FloatList, DropPercent)      \
    C(FloatList, ItemCntList)

// DBLoader offers no search by Level, and rows keep resource order, so a list position equals a
// Level only if the data arranges it. The property is needStone(), without the Dts ending.
#define GDE_COLUMNS_NeedStone(C) \
    C(Int, Level)                \
    C(Int, NeedStoneCnt)         \
    C(Int, NeedStoneCnt2)        \
    C(Int, NeedStoneCnt3)

// GetOptionData searches by Index. AbilitiesIndex and SuffixIndex are plain integers, and the row
// does not resolve them to other rows.
#define GDE_COLUMNS_Options(C) \
    C(Int, Index)              \
    C(Int, AbilitiesIndex)     \
    C(Int, SuffixIndex)        \
    C(String, Desc)            \
    C(IntList, RequireRank)    \
    C(FloatList, StatRange)

// The column is SuffixTargetIndex here but SuffixIndex in Options, so code shared between the two
// row classes cannot use one accessor name.
#define GDE_COLUMNS_Prefix(C) \
    C(Int, Index)             \
    C(Int, AbilitiesIndex)    \
    C(Int, SuffixTargetIndex) \
    C(String, PrefixKor)      \
    C(String, PrefixEng)      \
    C(String, PrefixChn)      \
    C(String, DisplayScript)  \
    C(IntList, RequireRank)   \
    C(FloatList, StatRange)

// UpgradeVal is a float list here but a single float in Bldg, so UpgradeVal() returns different
// types on the two rows.
#define GDE_COLUMNS_Reward(C)   \
    C(Int, GoldFirst)           \
    C(Int, GoldIncrease)        \
    C(Int, ReturnGold)          \
    C(Int, Jewel)               \
    C(Int, WinGold)             \
    C(Int, DefeatGold)          \
    C(Int, AdsVal)              \
    C(Int, ReturnBasic)         \
    C(Int, ReturnDivide)        \
    C(Int, ReturnAdsCnt)        \
    C(Int, StorageAdsCnt)       \
    C(Int, ChampOpenVal)        \
    C(Float, ReturnIncrese)     \
    C(Float, TowerEhncIncrese)  \
    C(Float, HeroEhncIncrese)   \
    C(Float, GateEhncIncrese)   \
    C(Float, MinionEhncIncrese) \
    C(IntList, WoodOre)         \
    C(IntList, EhnValA)         \
    C(IntList, EhnValB)         \
    C(IntList, ExpVal)          \
    C(IntList, HerosVal)        \
    C(IntList, FirstRewards)    \
    C(IntList, GetBossStone)    \
    C(FloatList, BattleValue)   \
    C(FloatList, UpgradeVal)

// GetShopData compares Index for an int and Name for a text; with duplicate names the first row
// wins. Prices are floats: a stored 4.99 does not equal the double literal 4.99.
#define GDE_COLUMNS_Shop(C) \
    C(Int, Index)           \
    C(Float, Price)         \
    C(Float, SalePrice)     \
    C(String, Name)         \
    C(String, TapKind)      \
    C(String, Type)         \
    C(String, IconName)     \
    C(FloatList, BasicVal)

// There is no Index column, so IndexName is the only key GetSkillData can use.
#define GDE_COLUMNS_Skill(C) \
    C(Float, CoolTime)       \
    C(Float, Cost)           \
    C(Float, Damage)         \
    C(String, IndexName)

// GetSkinData searches by Index. desc and desc2 begin in lower case, unlike Desc in Abilties, and
// both accessors and reads depend on that.
#define GDE_COLUMNS_SkinShop(C) \
    C(Int, Index)               \
    C(Int, OpenWave)            \
    C(Int, SuffixIndex1)        \
    C(Int, AbilitiesIndex1)     \
    C(Int, SuffixIndex2)        \
    C(Int, AbilitiesIndex2)     \
    C(Int, NeedIndex)           \
    C(Int, NeedValue)           \
    C(Int, AdsCnt)              \
    C(Float, AbilitiesValue1)   \
    C(Float, AbilitiesValue2)   \
    C(String, Type)             \
    C(String, NameEng)          \
    C(String, NameKor)          \
    C(String, NameChn)          \
    C(String, SkinName)         \
    C(String, SpineName)        \
    C(String, desc)             \
    C(String, desc2)

// StageIndex is a value to search for, not a list position. ChampWave carries a StageIndex too, so
// one number finds a stage here and its champion rows there.
#define GDE_COLUMNS_Stage(C)      \
    C(Int, StageIndex)            \
    C(Int, LoadWave)              \
    C(Int, StageLv)               \
    C(Int, EnhanceLv)             \
    C(Int, StagePowerStat)        \
    C(Int, StageGroup)            \
    C(Int, StageRewardChest)      \
    C(Int, StageRewardChestEa)    \
    C(Float, GetGemRate)          \
    C(String, MonDropIndex)       \
    C(String, StageIndexENG)      \
    C(String, StageIndexKOR)      \
    C(String, StageBackground)    \
    C(String, StageRewardHero)    \
    C(String, Tutoial)            \
    C(IntList, StageRewardMoney1) \
    C(IntList, StageRewardMoney2) \
    C(IntList, GetGemList)        \
    C(FloatList, GetGemRateList)

// index and id are lower case, so the accessors are index() and id(). DBLoader has no lookup by
// either; readers go through stringDts().
#define GDE_COLUMNS_StringTable(C) \
    C(Int, index)                  \
    C(String, id)                  \
    C(String, Kor)                 \
    C(String, Eng)                 \
    C(String, Chn)

// GetSuffixData uses the integer Index even though the row also has an IndexName text.
#define GDE_COLUMNS_Suffix(C) \
    C(Int, Index)             \
    C(String, SuffixKor)      \
    C(String, SuffixEng)      \
    C(String, SuffixChn)      \
    C(String, ItemTarget)     \
    C(String, ItemTargetEng)  \
    C(String, ItemTargetChn)  \
    C(String, IndexName)      \
    C(String, Type)           \
    C(String, UnitType)       \
    C(String, AttackType)

// The numeric key is IndexNo, not Index: GetTalentsData compares it for an int argument and
// IndexName for a text.
#define GDE_COLUMNS_Talents(C) \
    C(Int, IndexNo)            \
    C(Int, MaxCnt)             \
    C(Int, AbilitiesIndex)     \
    C(Float, IncreaseValue)    \
    C(String, IndexName)       \
    C(String, Type)            \
    C(String, DescKOR)         \
    C(String, DescENG)         \
    C(IntList, SuffixIndex)

// GetTalentsExpData returns 0 both for a level without a row and for a row whose Exp is 0, so 0
// alone does not prove that the level is missing.
#define GDE_COLUMNS_TalentsExp(C) \
    C(Int, LV)                    \
    C(Int, Exp)

// The schema is spelled TowerGatcha but its list is towerGachaDts(); kSchema takes the first
// spelling.
#define GDE_COLUMNS_TowerGatcha(C) \
    C(Int, Chance)                 \
    C(String, Name)

// GetUpgradeData finds the row by its CostKind text, so each kind needs its own text; a repeated
// one hides the later row.
#define GDE_COLUMNS_Upgrade(C) \
    C(Int, CostFirst)          \
    C(Int, CostIncrease)       \
    C(String, CostKind)

// The last column line has no backslash. A column added below needs one after PtrnList, or it
// falls outside the macro.
#define GDE_COLUMNS_WavePattern(C) \
    C(IntList, PtrnList)

// clang-format on
