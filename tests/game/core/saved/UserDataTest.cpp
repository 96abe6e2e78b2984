/*
 * Checks how the player's main state is loaded, repaired and written back. A typical test seeds
 * PlayerPrefs, directly or through PlayerPrefEx, runs UserData::init and then compares both the
 * static fields of UserData and the stored values, since a repair that stays in memory would be
 * repeated or lost at the next start. Other tests set the static fields by hand and call a single
 * method, without running init. The cases cover a first start, old save layouts, money kept as
 * text, and the later counters, averages and talent levels.
 */
#include "core/saved/UserData.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

namespace {

using platform::store::PlayerPrefs;

using UserDataTest = PlayerStateFixture;

// Sets only the four fields the start-up repairs look at. The others keep the constructor's
// defaults, so a test that needs an end time must assign it afterwards.
Bldg building(int no, const std::string& name, int slot, int level) {
    Bldg b;
    b._bldgNo = no;
    b._bldgIndexName = name;
    b._slotNo = slot;
    b._upgradeCnt = level;
    return b;
}

// Writes the dictionary under the key that init reads, replacing what an earlier pass stored. The
// key and the building's own number are given separately, and callers must keep them equal.
void storeBuildings(const std::vector<std::pair<int, Bldg>>& entries) {
    platform::serial::NetDictionary<int32_t, Bldg> map;
    for (const auto& [key, b] : entries) map.Add(key, b);
    PlayerPrefEx::setDic("_myBldgData", map);
}

TEST_F(UserDataTest, FirstStartOnAnEmptyStore) {
    // Heroes and towers of a first start are derived from the names registered here, so these
    // entries must exist before init runs. The null value for RedCannon1 shows that the registered
    // name is enough to get the tower.
    Global::_sprDic.emplace("Paladin", platform::Sprite("Paladin"));
    Global::_sprDic.emplace("FireMage", platform::Sprite("FireMage"));
    Global::_SSdDic.emplace("RedCannon1", nullptr);
    UserData::init();

    EXPECT_EQ(UserData::_myRealGold, 0);
    // Money lives in a text key, and the older integer key is set to -1 to mark that the amount
    // has been moved.
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("_myGold"), -1);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 0);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealEnhanceStone"), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("_myEnhanceStone"), -1);
    EXPECT_EQ(UserData::_talLv, 1);
    EXPECT_EQ(UserData::_talPoint, 1);
    EXPECT_EQ(UserData::_GateLevel, 1);
    EXPECT_EQ(UserData::_currentSpeedRateIdx, 1);
    EXPECT_EQ(UserData::_AdsReturnCnt, 3);
    EXPECT_EQ(UserData::_AdsItemCnt, 2);
    EXPECT_EQ(UserData::_AdsGemCnt, 2);

    // With no buildings stored, init creates the town hall under number 0, already at level 1. An
    // end time of -1 goes with a building that has no construction running.
    ASSERT_EQ(UserData::_myBldgData.Count(), 1);
    const Bldg* hall = UserData::_myBldgData.Find(0);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->_bldgIndexName, "bldg_townhall");
    EXPECT_EQ(hall->_slotNo, 0);
    EXPECT_EQ(hall->_upgradeCnt, 1);
    EXPECT_EQ(hall->_endTime, -1);

    ASSERT_EQ(UserData::_myHeroData.Count(), 2);
    EXPECT_TRUE(UserData::_myHeroData.ContainsKey(ePrefabs::Paladin));
    EXPECT_TRUE(UserData::_myHeroData.ContainsKey(ePrefabs::FireMage));
    // The two decks start differently: the hero deck is empty, while the tower deck has six places
    // filled with None, so code may index places 0 to 5 without checking the count.
    EXPECT_EQ(UserData::_myHeroDeckList.Count(), 0);
    ASSERT_EQ(UserData::_myTowerData.Count(), 1);
    EXPECT_TRUE(UserData::_myTowerData.ContainsKey(ePrefabs::RedCannon1));
    ASSERT_EQ(UserData::_myTowerDeckList.Count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(UserData::_myTowerDeckList[i], ePrefabs::None);

    EXPECT_EQ(UserData::_myWaveData.idx, 1);
    EXPECT_EQ(UserData::_myWaveData.groupMaxCount, 4);
    EXPECT_EQ(UserData::_myAutoBalData.monAvgLevel, 1.0f);
    EXPECT_EQ(UserData::_myGateData, (GateData{1, 0, 1}));
    EXPECT_EQ(UserData::_BowManData, (MinionData{1, 0, 1}));
    EXPECT_EQ(UserData::_CatapultData, (MinionData{1, 0, 1}));
    EXPECT_EQ(UserData::_intstiData._authTime, "");

    // Written back and seeded keys exist after the first start.
    for (const char* key : {"_TqUId", "_payCount", "_myJewel", "_myWood", "_speed2Cnt", "_TowerBuildCount",
                            "_LocalPushOldTime", "_bChampModeOpen", "_myHeroData", "_myTowerDeckList",
                            "_myWaveData", "_myAutoBalData", "_myGateData", "_FootManData", "_intstiData"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
}

// One row drives both gold and enhance stones. A legacy amount of 0 means that the old key is not
// written at all.
struct LegacyMoneyCase {
    const char* name;
    int legacy;
    const char* realText;  // nullptr: absent
    double gold;
    const char* storedText;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const LegacyMoneyCase& c, std::ostream* os) {
    *os << c.name;
}

class UserDataLegacyGoldTest : public UserDataTest, public testing::WithParamInterface<LegacyMoneyCase> {};

TEST_P(UserDataLegacyGoldTest, GoldAndStonesMoveToText) {
    const LegacyMoneyCase& c = GetParam();
    for (const auto& [legacyKey, realKey] :
         {std::pair{"_myGold", "_myRealGold"}, std::pair{"_myEnhanceStone", "_myRealEnhanceStone"}}) {
        // Skipping 0 leaves the key absent, so the freshStart row runs against a store with no
        // money keys.
        if (c.legacy != 0) PlayerPrefs::SetInt(legacyKey, c.legacy);
        if (c.realText != nullptr) PlayerPrefs::SetString(realKey, c.realText);
    }
    UserData::init();
    EXPECT_EQ(UserData::_myRealGold, c.gold);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), c.storedText);
    EXPECT_EQ(PlayerPrefs::GetInt("_myGold"), -1);
    EXPECT_EQ(UserData::_myGold, -1);
    // Stones follow gold except for a negative amount already kept as text: from "-3" gold stays
    // -3, while stones become 500000000. The row with legacy -7 is not affected, because its
    // amount has become 3000000000 before this comparison.
    EXPECT_EQ(UserData::_myRealEnhanceStone, c.gold < 0 ? 500000000.0 : c.gold);

    // A second start keeps what the first wrote.
    UserData::init();
    // The first start left -1 in the integer key, so the second one must read the text and not
    // convert again.
    EXPECT_EQ(UserData::_myRealGold, c.gold);
}

// In the legacy key -1 means already moved, whereas another negative such as -7 is taken as an
// overflowed amount and replaced with 3000000000. The decimalComma row expects "250,5" to remain
// stored, so reading accepts a comma without rewriting the text. The generator at the end turns
// the row names into test names, which must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataLegacyGoldTest,
    testing::Values(LegacyMoneyCase{"freshStart", 0, nullptr, 0, "0"},
                    LegacyMoneyCase{"oldWholeAmount", 1500, nullptr, 1500, "1500"},
                    LegacyMoneyCase{"alreadyMoved", -1, "250.5", 250.5, "250.5"},
                    LegacyMoneyCase{"oldOverflowedAmount", -7, nullptr, 3e9, "3000000000"},
                    // Saves written under a decimal-comma locale read the same.
                    LegacyMoneyCase{"decimalComma", -1, "250,5", 250.5, "250,5"},
                    LegacyMoneyCase{"movedNegative", -1, "-3", -3, "-3"}),
    [](const testing::TestParamInfo<LegacyMoneyCase>& info) { return std::string(info.param.name); });

// Text that is not entirely a number is rejected as a whole; the leading 12 is not used. The
// original text stays under its key and is also copied to a key ending in #unreadable, so the
// amount can still be recovered after later saves.
TEST_F(UserDataTest, UnreadableMoneyTextKeepsTheDefaultAndTheText) {
    PlayerPrefs::SetInt("_myGold", -1);
    PlayerPrefs::SetString("_myRealGold", "12 gold");
    UserData::init();
    EXPECT_EQ(UserData::_myRealGold, 0);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "12 gold");
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold#unreadable"), "12 gold");
}

TEST_F(UserDataTest, MoneyIsWrittenWithAPoint) {
    EXPECT_EQ(UserData::MoneyText(1234.5), "1234.5");
    EXPECT_EQ(UserData::MoneyText(123456789012345.0), "123456789012345");
    // The sum is 0.30000000000000004 as a double, so the text must be cut to fewer digits than a
    // full round trip needs. The line above sets the other bound: 15 digits have to survive,
    // without an exponent.
    EXPECT_EQ(UserData::MoneyText(0.1 + 0.2), "0.3");
}

// The index is brought into the range 1 to 3: 0 becomes 1 and 4 becomes 3, while 2 and 3 stay. The
// repaired value must also reach the store.
TEST_F(UserDataTest, SpeedIndexRepair) {
    for (const auto& [stored, expected] : {std::pair{0, 1}, {4, 3}, {2, 2}, {3, 3}}) {
        PlayerPrefs::SetInt("_currentSpeedRateIdx", stored);
        UserData::init();
        EXPECT_EQ(UserData::_currentSpeedRateIdx, expected) << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("_currentSpeedRateIdx"), expected) << stored;
    }
}

// A building stored under number 30 moves to number 6 and takes over the name and needed time that
// go with it; 77 was not in the old record, which had the default 60. Slot 4, level 2 and end time
// 1234 belong to the player and are carried over, so a running construction is not lost.
TEST_F(UserDataTest, BuildingUnderThirtyBecomesTheLaboratory) {
    Bldg old = building(30, "bldg_old", 4, 2);
    old._endTime = 1234;
    storeBuildings({{0, building(0, "bldg_townhall", 0, 3)}, {30, old}});
    UserData::init();
    EXPECT_FALSE(UserData::_myBldgData.ContainsKey(30));
    const Bldg* lab = UserData::_myBldgData.Find(6);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->_bldgIndexName, "bldg_lab");
    EXPECT_EQ(lab->_needTime, 77);
    EXPECT_EQ(lab->_slotNo, 4);
    EXPECT_EQ(lab->_upgradeCnt, 2);
    EXPECT_EQ(lab->_endTime, 1234);
    EXPECT_TRUE((PlayerPrefEx::getDic<int32_t, Bldg>("_myBldgData").ContainsKey(6)));
}

// Buildings the player already owns imply a least town hall level, and the highest one counts. A
// guild alone asks for 2, so in the row with guild and laboratory it is the laboratory that lifts
// the hall from 2 to 3. A hall already above the need, such as 5 with no other building, is never
// lowered.
TEST_F(UserDataTest, TownHallLevelRepairOnlyRaises) {
    struct Case {
        int hallLevel;
        std::vector<std::pair<int, std::string>> others;  // building number, name
        int expected;
    };
    const std::vector<Case> cases = {
        {1, {{4, "bldg_guild"}}, 2},
        {1, {{7, "bldg_manatree"}}, 2},
        {1, {{3, "bldg_forge"}}, 3},
        {2, {{4, "bldg_guild"}, {6, "bldg_lab"}}, 3},
        {5, {}, 5},
        {3, {{7, "bldg_manatree"}}, 3},
        {1, {}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, Bldg>> entries = {{0, building(0, "bldg_townhall", 0, c.hallLevel)}};
        for (const auto& [no, name] : c.others) entries.push_back({no, building(no, name, no, 1)});
        storeBuildings(entries);
        UserData::init();
        ASSERT_NE(UserData::GetBldg("bldg_townhall"), nullptr);
        EXPECT_EQ(UserData::GetBldg("bldg_townhall")->_upgradeCnt, c.expected) << c.hallLevel;
        // Reads the store again, because the check on GetBldg sees only the copy in memory.
        EXPECT_EQ((PlayerPrefEx::getDic<int32_t, Bldg>("_myBldgData").At(0)._upgradeCnt), c.expected);
    }
}

// Number 99 has no table row and is kept with its level 7. The hall is created only for an empty
// building list, so here the lookup gives null and callers have to handle that.
TEST_F(UserDataTest, BuildingWithoutRowOrTownHallDoesNotStopStartUp) {
    storeBuildings({{4, building(4, "bldg_guild", 1, 1)}, {99, building(99, "bldg_gone", 2, 7)}});
    UserData::init();
    EXPECT_EQ(UserData::_myBldgData.At(99)._upgradeCnt, 7);
    EXPECT_EQ(UserData::GetBldg("bldg_townhall"), nullptr);
    // Comparing addresses shows that GetBldg returns the entry inside the dictionary, not a copy,
    // so changes made through the pointer alter the player's state.
    EXPECT_EQ(UserData::GetBldg("bldg_guild"), UserData::_myBldgData.Find(4));
}

// Seven kinds, 1500 to 1506, are stored. One start drops the last, 1506, keeps the order of the
// rest and stores the shorter deck.
TEST_F(UserDataTest, HeroDeckLosesOneEntryPerStart) {
    platform::serial::NetList<ePrefabs> deck;
    for (int k = 1500; k < 1507; ++k) deck.Add(static_cast<ePrefabs>(k));
    PlayerPrefEx::setList("_myHeroDeckList", deck);
    UserData::init();
    EXPECT_EQ(UserData::_myHeroDeckList.Count(), 6);
    EXPECT_EQ(UserData::_myHeroDeckList[5], static_cast<ePrefabs>(1505));
    EXPECT_EQ(PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList").Count(), 6);
}

// An old save has a single number for the bowman's level. It is taken into the bowman's record
// only; the footman still starts at level 1.
TEST_F(UserDataTest, LegacyBowmanLevel) {
    PlayerPrefs::SetInt("_BowManLevel", 7);
    UserData::init();
    EXPECT_EQ(UserData::_BowManData.lv, 7);
    EXPECT_EQ(UserData::_FootManData.lv, 1);
}

TEST_F(UserDataTest, SaveAllDataWritesEveryKeyAndFlushesOnce) {
    UserData::init();
    const std::vector<std::string> keys = {
        "_towerTutorial",  "_keyAdsCnt",       "_energyAdsCnt",       "_myRealGold",     "_myGold",
        "_myJewel",        "_myWood",          "_myRealEnhanceStone", "_myEnhanceStone", "_myHeroData",
        "_myHeroDeckList", "_myTowerData",     "_myTowerDeckList",    "_myWaveData",     "_myAutoBalData",
        "_intstiData",     "_GateLevel",       "_BowManData",         "_FootManData",    "_BombManData",
        "_CatapultData",   "_TowerBuildCount", "_FirstReward",        "_talLv",          "_talPoint",
        "_talExp",         "_talResetCnt"};
    ASSERT_EQ(keys.size(), 27u);
    // init has already written many of these keys. Deleting them first means that a key found
    // later can only come from SaveAllData.
    for (const std::string& key : keys) PlayerPrefs::DeleteKey(key);
    UserData::_myRealGold = 12.5;
    UserData::_talExp = 9;
    int flushes = 0;
    PlayerPrefs::Store().SetSaveStepHook([&](auto step) {
        // The Renamed step is counted as one completed flush, so writing 27 keys must end in one
        // save of the store and not one for each key.
        if (step == platform::store::PreferenceStore::SaveStep::Renamed) ++flushes;
    });
    UserData::SaveAllData();
    EXPECT_EQ(flushes, 1);
    for (const std::string& key : keys) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "12.5");
    EXPECT_EQ(PlayerPrefs::GetInt("_talExp"), 9);
}

// Experience is spent level by level, one talent point for each. From level 1 with 50, adding 300
// makes 350; 100 pays for level 2 and 200 for level 3, which leaves 50 and two points. At level 50
// the experience is set to 0, so 10 + 5 does not pile up there.
TEST_F(UserDataTest, TalentExperience) {
    struct Case {
        int level, exp, add;
        int wantLevel, wantExp, wantPoints;
    };
    // Rows exist for levels 1 (100) and 2 (200) only.
    const std::vector<Case> cases = {
        {1, 0, 99, 1, 99, 0},   {1, 0, 100, 2, 0, 1},
        {1, 50, 300, 3, 50, 2}, {3, 0, 500, 3, 500, 0},  // no row for level 3: waits there
        {50, 10, 5, 50, 0, 0},  {49, 0, 5, 49, 5, 0},
    };
    for (const Case& c : cases) {
        UserData::_talLv = c.level;
        UserData::_talExp = c.exp;
        UserData::_talPoint = 0;
        UserData::UpdateTalExp(c.add);
        EXPECT_EQ(UserData::_talLv, c.wantLevel) << c.level << "+" << c.add;
        EXPECT_EQ(UserData::_talExp, c.wantExp) << c.level << "+" << c.add;
        EXPECT_EQ(UserData::_talPoint, c.wantPoints) << c.level << "+" << c.add;
        EXPECT_EQ(PlayerPrefs::GetInt("_talLv"), c.wantLevel);
        EXPECT_EQ(PlayerPrefs::GetInt("_talExp"), c.wantExp);
    }
}

TEST_F(UserDataTest, EnhanceAverages) {
    UserData::_myTowerData.Set(ePrefabs::RedCannon1, TowerData(ePrefabs::RedCannon1));
    UserData::_myTowerData.At(ePrefabs::RedCannon1)._enhanceLv = 3;
    // The tower is owned but the deck is still empty, so the average must return 0 without
    // dividing by a count of zero.
    EXPECT_EQ(UserData::GetTowerEnhanceAvgLv(), 0);
    UserData::_myTowerDeckList.Add(ePrefabs::RedCannon1);
    // Empty places count in the divisor: with six places, level 3 gives 3 / 6 = 0 and level 13
    // gives 13 / 6 = 2, the fraction being dropped.
    for (int i = 0; i < 5; ++i) UserData::_myTowerDeckList.Add(ePrefabs::None);
    EXPECT_EQ(UserData::GetTowerEnhanceAvgLv(), 0);
    UserData::_myTowerData.At(ePrefabs::RedCannon1)._enhanceLv = 13;
    EXPECT_EQ(UserData::GetTowerEnhanceAvgLv(), 2);

    UserData::_myGateData.enhanceLv = 4;
    UserData::_BowManData.enhanceLv = 5;
    // The levels 4 and 5 add up to 9. A result of 1 shows that the records left at 0 are counted
    // too, since dividing by the two raised ones would give 4.
    EXPECT_EQ(UserData::GetMinionEnhanceAvgLv(), 1);
}

TEST_F(UserDataTest, MinionRecordsByKind) {
    UserData::init();
    EXPECT_EQ(UserData::GetMinionData(static_cast<ePrefabs>(1333)), &UserData::_BombManData);
    EXPECT_EQ(UserData::GetMinionData(ePrefabs::Paladin), nullptr);
    UserData::SetMinionLevel(static_cast<ePrefabs>(1334), 6);
    EXPECT_EQ(PlayerPrefEx::getClass<MinionData>("_CatapultData")->lv, 6);
    // Replaces the stored record while the loaded one stays as it was. Asking for the level then
    // has to give 1 and leave a stored level of 1.
    PlayerPrefEx::setClass("_FootManData", MinionData{0, 2, 1});
    EXPECT_EQ(UserData::GetMinionLevel(static_cast<ePrefabs>(1300)), 1);
    EXPECT_EQ(PlayerPrefEx::getClass<MinionData>("_FootManData")->lv, 1);
    EXPECT_EQ(UserData::GetMinionLevel(ePrefabs::Paladin), 0);
}

TEST_F(UserDataTest, CountersAndAdvertResets) {
    UserData::UpdateSpeed2(5);
    // The counter takes negative steps and has no floor: 5 - 7 is stored as -2.
    UserData::UpdateSpeed2(-7);
    EXPECT_EQ(PlayerPrefs::GetInt("_speed2Cnt"), -2);
    UserData::SetBldgCompleteCnt(4);
    EXPECT_EQ(PlayerPrefs::GetInt("_BldgCnt"), 4);
    UserData::SetTalentsUpgrade("TALENTS_17");
    UserData::SetTalentsUpgrade("TALENTS_17");
    EXPECT_EQ(UserData::GetTalentsUpgrade("TALENTS_17"), 2);
    UserData::SetTalentsReset("TALENTS_17");
    EXPECT_EQ(UserData::GetTalentsUpgrade("TALENTS_17"), 0);

    PlayerPrefs::SetInt("_11_AdCount", 3);
    PlayerPrefs::SetInt("_12_AdCount", 4);
    PlayerPrefs::SetInt("intsAdCnt", 2);
    UserData::_keyAdsCnt = 5;
    UserData::ResetAdCnt();
    for (const char* key : {"_11_AdCount", "_12_AdCount", "intsAdCnt", "_keyAdsCnt", "_energyAdsCnt"}) {
        // GetInt also gives 0 for an absent key, so HasKey is what proves that the reset wrote
        // zeros and did not delete the keys.
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    }
    EXPECT_EQ(UserData::_keyAdsCnt, 0);
}

}  // namespace
