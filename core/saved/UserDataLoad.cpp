/*
 * Fills UserData from the key-value store at start and gives a new player a starting state. init
 * runs the load steps on the same UserData fields; the small helpers read a key and, where it is
 * missing or zero, write a starting value back. Gold and enhance stones pass through loadGold,
 * which moves an amount from an old int key to a text key once. Stored buildings are read first
 * and then repaired against the building table. The tables of DBLoader and the art dictionaries of
 * Global have to be filled before init runs, because starting values are taken from them.
 */
#include "core/saved/UserData.h"

#include <spdlog/spdlog.h>

#include "core/enums/EnumText.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDERewardData.h"

// UserData's loading of the saved state at start, in a file of its own: the readers of its records
// cost as much to compile as the rest of the class.
namespace {

// Given by loadGold when the old int key holds a number below -1.
constexpr double kLegacyOverflowAmount = 3000000000.0;
// Replaces an enhance stone balance that is still negative after loadGold.
constexpr double kNegativeStoneAmount = 500000000.0;

// Reads an int; a 0 is stored back so that the key exists after the first start.
int32_t readWrittenBack(const std::string& key) {
    const int32_t value = PlayerPrefEx::getInt(key);
    if (value == 0) PlayerPrefEx::setInt(key, 0);
    return value;
}

// The text form of readWrittenBack: an empty text counts as missing and is stored as empty.
std::string readTextWrittenBack(const std::string& key) {
    std::string value = PlayerPrefEx::getString(key);
    if (value.empty()) PlayerPrefEx::setString(key, "");
    return value;
}

// A 0 becomes the default, stored, with the debug line naming the key.
int32_t readDefaulted(const std::string& key, int32_t fallback) {
    // A stored 0 cannot be told from a missing key, so both give the fallback. Use this only for
    // values where 0 may turn into the default at the next start.
    int32_t value = PlayerPrefEx::getInt(key);
    if (value == 0) {
        value = fallback;
        PlayerPrefEx::setInt(key, value);
        spdlog::debug("First Init {}", key);
    }
    return value;
}

// The record stored under `key`; a missing one is made by `make` and stored.
template <class T, class Make>
T loadOrCreate(const std::string& key, Make make) {
    // make runs only when nothing is stored, so table values used inside it count for the first
    // start alone; later table changes do not reach a record that exists.
    if (auto stored = PlayerPrefEx::getClass<T>(key)) return *stored;
    T made = make();
    PlayerPrefEx::setClass(key, made);
    return made;
}

// A player who owns none of these kinds yet gets every kind of [first, last] that has art.
template <class Data, class Art>
void seedOwnedKinds(platform::serial::NetDictionary<ePrefabs, Data>& owned, int first, int last,
                    const Art& art) {
    // One owned kind is enough to skip the seeding, so kinds whose art is added later do not reach
    // such a player through here. The caller stores the dictionary afterwards.
    if (owned.Count() != 0) return;
    for (int k = first; k <= last; ++k) {
        const auto kind = static_cast<ePrefabs>(k);
        // The art is keyed by the enum's name, not its number. With no art loaded nothing is
        // added, the dictionary stays empty, and the next start tries again.
        if (art.contains(EnumName(kind))) owned.Add(kind, Data(kind));
    }
}

}  // namespace

// Moves a balance from the int key to the text key once, with -1 in the int key as the mark that
// this is done. An old 250 becomes 250.0, a 0 becomes 0.0, and a -7 becomes 3000000000.0. Later
// starts find -1, skip the conversion and only read the text.
void UserData::loadGold(const std::string& legacyKey, int32_t& legacy, const std::string& realKey,
                        double& real) {
    const int32_t g = PlayerPrefEx::getInt(legacyKey);
    if (g != -1) {
        real = g == 0 ? 0.0 : g >= 1 ? static_cast<double>(g) : kLegacyOverflowAmount;
        // The amount is written before the mark, so the mark is not set without an amount under
        // the new key. Without the mark, the next start would overwrite the text with the old int
        // again.
        SaveMoneyText(realKey, real);
        PlayerPrefEx::setInt(legacyKey, -1);
    }
    // The field in memory gets the same mark as the key; from here on the double holds the
    // balance.
    legacy = -1;
    LoadMoneyText(realKey, real);
}

// The order matters for the buildings: repairBuildings works on _myBldgData and, if it ran before
// the read, would take the empty dictionary for a new town.
void UserData::init() {
    _checkRateUs = PlayerPrefEx::getInt("_checkRateUs");
    loadTalents();
    loadCounters();
    loadBalances();
    _myBldgData = PlayerPrefEx::getDic<int32_t, Bldg>("_myBldgData");
    repairBuildings();
    loadHeroes();
    loadTowers();
    loadProgress();
    loadMinions();
    loadFlags();
    loadAdCounters();
    _towerTutorial = PlayerPrefEx::getInt("_towerTutorial");
    _intstiData = loadOrCreate<InterstitialData>("_intstiData", [] {
        InterstitialData made{};
        made._authTime = std::string();
        return made;
    });
}

// Level 0 is the sign of a first start, since a loaded talent level is at least 1. The point count
// is then set to 1 along with the level, whatever was stored for it, and both are written at once.
void UserData::loadTalents() {
    _talLv = PlayerPrefEx::getInt("_talLv");
    _talPoint = PlayerPrefEx::getInt("_talPoint");
    _talResetCnt = PlayerPrefEx::getInt("_talResetCnt");
    if (_talLv == 0) {
        _talLv = 1;
        _talPoint = 1;
        PlayerPrefEx::setInt("_talLv", _talLv);
        PlayerPrefEx::setInt("_talPoint", _talPoint);
    }
    _talExp = PlayerPrefEx::getInt("_talExp");
}

// Values read with plain getInt leave the store untouched; those read through the helpers have
// their key created on the first start.
void UserData::loadCounters() {
    _bldgLocalPush = PlayerPrefEx::getInt("_bldgLocalPush");
    _hallLocalPush = PlayerPrefEx::getInt("_hallLocalPush");
    _set1BuyCheck = PlayerPrefEx::getInt("_set1BuyCheck");
    _set2BuyCheck = PlayerPrefEx::getInt("_set2BuyCheck");
    _set3BuyCheck = PlayerPrefEx::getInt("_set3BuyCheck");
    _BldgCnt = PlayerPrefEx::getInt("_BldgCnt");
    _TownOpen = PlayerPrefEx::getInt("_TownOpen");
    _TqUId = readTextWrittenBack("_TqUId");
    _nickName = readTextWrittenBack("_nickName");
    _payCount = readWrittenBack("_payCount");
    _autoSkillCnt = PlayerPrefEx::getInt("_autoSkillCnt");
    _autoManaCnt = readWrittenBack("_autoManaCnt");
    _speed2Cnt = readWrittenBack("_speed2Cnt");
    _speed3Cnt = readWrittenBack("_speed3Cnt");
    _speedInfinite = readWrittenBack("_speedInfinite");
    _autoManaInfinite = readWrittenBack("_autoManaInfinite");
    _autoSkillOnOff = readWrittenBack("_autoSkillOnOff");
    _autoBattleOnOff = readWrittenBack("_autoBattleOnOff");
    _currentSpeedRateIdx = PlayerPrefEx::getInt("_currentSpeedRateIdx");
    // The index is brought into the range in use and stored: 0, the first start, becomes 1, and 4
    // becomes 3. Other values are kept as they are.
    if (_currentSpeedRateIdx == 0) {
        _currentSpeedRateIdx = 1;
        PlayerPrefEx::setInt("_currentSpeedRateIdx", 1);
    }
    if (_currentSpeedRateIdx == 4) {
        _currentSpeedRateIdx = 3;
        PlayerPrefEx::setInt("_currentSpeedRateIdx", 3);
    }
    _keyAdsCnt = PlayerPrefEx::getInt("_keyAdsCnt");
    _energyAdsCnt = PlayerPrefEx::getInt("_energyAdsCnt");
    _buildInstantly = PlayerPrefEx::getInt("_buildInstantly");
    _workerSpeed = PlayerPrefEx::getInt("_workerSpeed");
}

// Wood and jewels stay ints under their own keys, while gold and enhance stones are doubles kept
// as text and go through loadGold.
void UserData::loadBalances() {
    _myRealGold = 0;
    loadGold("_myGold", _myGold, "_myRealGold", _myRealGold);
    _myJewel = readWrittenBack("_myJewel");
    _myWood = readWrittenBack("_myWood");
    _myRealEnhanceStone = 0;
    loadGold("_myEnhanceStone", _myEnhanceStone, "_myRealEnhanceStone", _myRealEnhanceStone);
    // This has to follow loadGold, which sets the balance from either key. The replacement is
    // stored at once, so the next start reads a positive amount and does not come here again.
    if (_myRealEnhanceStone < 0) {
        _myRealEnhanceStone = kNegativeStoneAmount;
        SaveMoneyText("_myRealEnhanceStone", _myRealEnhanceStone);
    }
}

void UserData::loadHeroes() {
    _myHeroData = PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData");
    // Both ends count, so this tries the eight kinds 1500 to 1507. The dictionary is written back
    // below even when nothing was added.
    seedOwnedKinds(_myHeroData, 1500, 1507, Global::_sprDic);
    PlayerPrefEx::setDic("_myHeroData", _myHeroData);
    _myHeroDeckList = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
    // One entry, the last, is dropped per load: a deck of six becomes five and the first five keep
    // their places.
    if (_myHeroDeckList.Count() > 5) {
        _myHeroDeckList.RemoveAt(_myHeroDeckList.Count() - 1);
        PlayerPrefEx::setList("_myHeroDeckList", _myHeroDeckList);
    }
    // Not read from the store; it starts empty at each load.
    _myHeroUiData = {};
}

void UserData::loadTowers() {
    _myTowerData = PlayerPrefEx::getDic<ePrefabs, TowerData>("_myTowerData");
    // Tries the thirty kinds 1302 to 1331, with the tower art in a dictionary separate from that
    // of the heroes.
    seedOwnedKinds(_myTowerData, 1302, 1331, Global::_SSdDic);
    PlayerPrefEx::setDic("_myTowerData", _myTowerData);
    _myTowerDeckList = PlayerPrefEx::getList<ePrefabs>("_myTowerDeckList");
    // An empty deck is filled with six None entries, so that the six positions exist before a
    // tower is chosen for them.
    if (_myTowerDeckList.Count() == 0) {
        for (int i = 0; i < 6; ++i) _myTowerDeckList.Add(ePrefabs::None);
        PlayerPrefEx::setList("_myTowerDeckList", _myTowerDeckList);
    }
}

// The wave, balance and gate records and the gate level.
void UserData::loadProgress() {
    _myWaveData = loadOrCreate<WaveData>("_myWaveData", [] {
        WaveData made{};
        made.idx = 1;
        if (DBLoader::extraValDts().empty()) {
            spdlog::warn("No ExtraValue row: a new wave record starts with a group count of 0");
        } else {
            // Only the first ExtraValue row is used. It sets the group count of a new record; a
            // stored record keeps its own.
            made.groupMaxCount = DBLoader::extraValDts().front().MonGroupStart();
        }
        made.groupPtrnType = 1;
        made.monSpwanType = 1;
        made.monLevel = 1;
        made._myBestWaveIdx = 1;
        made._bWaveSkip = false;
        return made;
    });
    _myAutoBalData = loadOrCreate<AutoBalanceData>("_myAutoBalData", [] {
        AutoBalanceData made{};
        made.monAvgLevel = 1.0f;
        return made;
    });
    // The gate record is stored back whether it was read or made.
    _myGateData = PlayerPrefEx::getClass<GateData>("_myGateData").value_or(GateData{1, 0, 1});
    // Writing it here makes the starting record GateData{1, 0, 1} exist in the store after the
    // first start.
    PlayerPrefEx::setClass("_myGateData", _myGateData);
    _GateLevel = readDefaulted("_GateLevel", 1);
}

void UserData::loadFlags() {
    _TowerBuildCount = readWrittenBack("_TowerBuildCount");
    _FirstReward = readWrittenBack("_FirstReward");
    _LocalPushOldTime = readTextWrittenBack("_LocalPushOldTime");
    _LocalPushCheck = readWrittenBack("_LocalPushCheck");
    _firstNoticeCheck = readTextWrittenBack("_firstNoticeCheck");
    _FirstReturn = readWrittenBack("_FirstReturn");
    _bChampModeOpen = readWrittenBack("_bChampModeOpen");
}

// The rewarded-advert counters start at the Reward table's allowances.
void UserData::loadAdCounters() {
    // Without a row there is no allowance to fall back on, so the counters are only read. Nothing
    // is written, and a later start with a row can still put in the defaults.
    if (DBLoader::rewardDts().empty()) {
        spdlog::warn("No Reward row: the rewarded Return and storage counters keep what was stored");
        _AdsReturnCnt = PlayerPrefEx::getInt("_AdsReturnCnt");
        _AdsItemCnt = PlayerPrefEx::getInt("_AdsItemCnt");
        _AdsGemCnt = PlayerPrefEx::getInt("_AdsGemCnt");
        return;
    }
    const GDERewardData& reward = DBLoader::rewardDts().front();
    // readDefaulted treats 0 as unset, so a counter stored as 0 is back at the table's allowance
    // after the next start. The item and gem counters share one allowance but are counted apart.
    _AdsReturnCnt = readDefaulted("_AdsReturnCnt", reward.ReturnAdsCnt());
    _AdsItemCnt = readDefaulted("_AdsItemCnt", reward.StorageAdsCnt());
    _AdsGemCnt = readDefaulted("_AdsGemCnt", reward.StorageAdsCnt());
}

// Works in a fixed order: give an empty town its hall, refresh each record from its table row
// while working out the hall level the town needs, move the building under 30, raise the hall,
// store the dictionary. Moving and raising wait until the walk is over, so that the dictionary
// does not change under ForEach.
void UserData::repairBuildings() {
    if (_myBldgData.Count() == 0) {
        if (const GDEBldgData* hallRow = DBLoader::GetBldgData(std::string_view("bldg_townhall"))) {
            Bldg hall;
            hall.CopyData(*hallRow);
            // Set after CopyData, so that these starting values stand whatever the row brings.
            hall._slotNo = 0;
            hall._endTime = -1;
            hall._upgradeCnt = 1;
            SetBldg(hall);
        } else {
            spdlog::warn("No Bldg row bldg_townhall: the town starts without a town hall");
        }
    }

    // The hall level the stored buildings call for, -1 while none does. A forge, a lab or a hall
    // of level 4 or more gives 3; a mana tree or a guild gives 2, but only while nothing else was
    // found. The result does not depend on the order of the walk: guild then forge goes 2, 3, and
    // forge then guild stays at 3.
    int target = -1;
    std::optional<Bldg> moved;
    const GDEBldgData* labRow = DBLoader::GetBldgData(std::string_view("bldg_lab"));
    _myBldgData.ForEach([&](const int32_t& key, Bldg& b) {
        // Read before CopyData below, so the building under 30 counts by the name it was stored
        // with. A record without a name matches none of the cases.
        const std::string name = b._bldgIndexName.value_or("");
        if (name == "bldg_townhall" && b._upgradeCnt >= 4) {
            target = 3;
        } else if (name == "bldg_forge" || name == "bldg_lab") {
            if (target == 2 || target == -1) target = 3;
        } else if (name == "bldg_manatree" || name == "bldg_guild") {
            if (target == -1) target = 2;
        }
        if (key == 30) {
            if (labRow == nullptr) {
                spdlog::warn("No Bldg row bldg_lab: the building under 30 stays where it is");
                // Leaves only this entry; ForEach goes on with the next, and moved stays empty.
                return;
            }
            b.CopyData(*labRow);
            // A copy, because the entry itself is removed after the walk.
            moved = b;
        } else if (const GDEBldgData* row = b.GetBldgData()) {
            b.CopyData(*row);
        } else {
            spdlog::warn("No Bldg row {} for a stored building: its record is kept as stored", b._bldgNo);
        }
    });
    if (moved) {
        // The old entry goes first, so that Remove cannot hit the record that SetBldg puts back.
        _myBldgData.Remove(30);
        SetBldg(*moved);
    }
    // Raise only: a town hall built higher than the other buildings need keeps its level, since
    // lowering it would take away levels the player paid for.
    if (target != -1) {
        if (Bldg* hall = GetBldg("bldg_townhall")) {
            // With a guild and a forge beside a hall of level 1, target is 3 and the hall goes
            // from 1 to 3. A hall of level 5 also gives target 3 but is left at 5.
            if (hall->_upgradeCnt < target) {
                hall->_upgradeCnt = target;
                SetBldg(*hall);
            }
        } else {
            spdlog::warn("No town hall among the stored buildings: its level is not repaired");
        }
    }
    // Runs on every start, so refreshed records are stored even when nothing was moved or raised.
    PlayerPrefEx::setDic("_myBldgData", _myBldgData);
}
