#include "core/saved/UserData.h"

#include <array>
#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>

#include "core/enums/EnumText.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDERewardData.h"
#include "core/tables/GDEShopData.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/NetFormat.h"
#include "platform/text/NetParse.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::string UserData::_TqUId;
std::string UserData::_nickName;
platform::serial::NetDictionary<ePrefabs, HeroData> UserData::_myHeroData;
platform::serial::NetDictionary<int32_t, Bldg> UserData::_myBldgData;
platform::serial::NetDictionary<ePrefabs, HeroUIData> UserData::_myHeroUiData;
platform::serial::NetList<ePrefabs> UserData::_myHeroDeckList;
platform::serial::NetDictionary<ePrefabs, TowerData> UserData::_myTowerData;
platform::serial::NetList<ePrefabs> UserData::_myTowerDeckList;
WaveData UserData::_myWaveData;
AutoBalanceData UserData::_myAutoBalData;
GateData UserData::_myGateData;
MinionData UserData::_BowManData;
MinionData UserData::_FootManData;
MinionData UserData::_BombManData;
MinionData UserData::_CatapultData;
std::string UserData::_LocalPushOldTime;
std::string UserData::_firstNoticeCheck;
InterstitialData UserData::_intstiData;

namespace {

constexpr double kLegacyOverflowAmount = 3000000000.0;
constexpr double kNegativeStoneAmount = 500000000.0;

// Reads an int; a 0 is stored back so that the key exists after the first start.
int32_t readWrittenBack(const std::string& key) {
    const int32_t value = PlayerPrefEx::getInt(key);
    if (value == 0) PlayerPrefEx::setInt(key, 0);
    return value;
}

std::string readTextWrittenBack(const std::string& key) {
    std::string value = PlayerPrefEx::getString(key);
    if (value.empty()) PlayerPrefEx::setString(key, "");
    return value;
}

// A 0 becomes the default, stored, with the debug line naming the key.
int32_t readDefaulted(const std::string& key, int32_t fallback) {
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
    if (auto stored = PlayerPrefEx::getClass<T>(key)) return *stored;
    T made = make();
    PlayerPrefEx::setClass(key, made);
    return made;
}

struct MinionSlot {
    MinionData* record;
    const char* key;
};

MinionSlot minionSlot(ePrefabs kind) {
    switch (static_cast<int>(kind)) {
        case 1300:
            return {&UserData::_FootManData, "_FootManData"};
        case 1301:
            return {&UserData::_BowManData, "_BowManData"};
        case 1333:
            return {&UserData::_BombManData, "_BombManData"};
        case 1334:
            return {&UserData::_CatapultData, "_CatapultData"};
        default:
            return {nullptr, nullptr};
    }
}

MinionData newMinion(int32_t lv) {
    MinionData m;
    m.lv = lv;
    m.enhanceNeedNum = 1;
    return m;
}

// A player who owns none of these kinds yet gets every kind of [first, last] that has art.
template <class Data, class Art>
void seedOwnedKinds(platform::serial::NetDictionary<ePrefabs, Data>& owned, int first, int last,
                    const Art& art) {
    if (owned.Count() != 0) return;
    for (int k = first; k <= last; ++k) {
        const auto kind = static_cast<ePrefabs>(k);
        if (art.contains(EnumName(kind))) owned.Add(kind, Data(kind));
    }
}

}  // namespace

std::string UserData::MoneyText(double value) {
    return platform::NetFormat::ToString(value, "G15");
}

void UserData::SaveMoneyText(const std::string& key, double value) {
    PlayerPrefEx::setString(key, MoneyText(value));
}

void UserData::LoadMoneyText(const std::string& key, double& value) {
    const std::string text = PlayerPrefEx::getString(key);
    if (text.empty()) return;
    const auto parsed = platform::NetParse::Double(text, value, platform::NetParse::Comma::Decimal);
    if (parsed.ok && std::isfinite(parsed.value)) {
        value = parsed.value;
        return;
    }
    PlayerPrefEx::setAsideUnreadable(key, text, "not a number");
}

void UserData::loadGold(const std::string& legacyKey, int32_t& legacy, const std::string& realKey,
                        double& real) {
    const int32_t g = PlayerPrefEx::getInt(legacyKey);
    if (g != -1) {
        real = g == 0 ? 0.0 : g >= 1 ? static_cast<double>(g) : kLegacyOverflowAmount;
        SaveMoneyText(realKey, real);
        PlayerPrefEx::setInt(legacyKey, -1);
    }
    legacy = -1;
    LoadMoneyText(realKey, real);
}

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

void UserData::loadBalances() {
    _myRealGold = 0;
    loadGold("_myGold", _myGold, "_myRealGold", _myRealGold);
    _myJewel = readWrittenBack("_myJewel");
    _myWood = readWrittenBack("_myWood");
    _myRealEnhanceStone = 0;
    loadGold("_myEnhanceStone", _myEnhanceStone, "_myRealEnhanceStone", _myRealEnhanceStone);
    if (_myRealEnhanceStone < 0) {
        _myRealEnhanceStone = kNegativeStoneAmount;
        SaveMoneyText("_myRealEnhanceStone", _myRealEnhanceStone);
    }
}

void UserData::loadHeroes() {
    _myHeroData = PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData");
    seedOwnedKinds(_myHeroData, 1500, 1507, Global::_sprDic);
    PlayerPrefEx::setDic("_myHeroData", _myHeroData);
    _myHeroDeckList = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
    if (_myHeroDeckList.Count() > 5) {
        _myHeroDeckList.RemoveAt(_myHeroDeckList.Count() - 1);
        PlayerPrefEx::setList("_myHeroDeckList", _myHeroDeckList);
    }
    _myHeroUiData = {};
}

void UserData::loadTowers() {
    _myTowerData = PlayerPrefEx::getDic<ePrefabs, TowerData>("_myTowerData");
    seedOwnedKinds(_myTowerData, 1302, 1331, Global::_SSdDic);
    PlayerPrefEx::setDic("_myTowerData", _myTowerData);
    _myTowerDeckList = PlayerPrefEx::getList<ePrefabs>("_myTowerDeckList");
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
    PlayerPrefEx::setClass("_myGateData", _myGateData);
    _GateLevel = readDefaulted("_GateLevel", 1);
}

void UserData::loadMinions() {
    if (auto bow = PlayerPrefEx::getClass<MinionData>("_BowManData")) {
        _BowManData = *bow;
    } else {
        const int32_t legacy = PlayerPrefEx::getInt("_BowManLevel");
        _BowManData = newMinion(legacy == 0 ? 1 : legacy);
    }
    for (int kind : {1300, 1333, 1334}) {
        const MinionSlot slot = minionSlot(static_cast<ePrefabs>(kind));
        *slot.record = PlayerPrefEx::getClass<MinionData>(slot.key).value_or(newMinion(1));
    }
    for (int kind : {1301, 1300, 1333, 1334}) SetMinionData(static_cast<ePrefabs>(kind));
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
    if (DBLoader::rewardDts().empty()) {
        spdlog::warn("No Reward row: the rewarded Return and storage counters keep what was stored");
        _AdsReturnCnt = PlayerPrefEx::getInt("_AdsReturnCnt");
        _AdsItemCnt = PlayerPrefEx::getInt("_AdsItemCnt");
        _AdsGemCnt = PlayerPrefEx::getInt("_AdsGemCnt");
        return;
    }
    const GDERewardData& reward = DBLoader::rewardDts().front();
    _AdsReturnCnt = readDefaulted("_AdsReturnCnt", reward.ReturnAdsCnt());
    _AdsItemCnt = readDefaulted("_AdsItemCnt", reward.StorageAdsCnt());
    _AdsGemCnt = readDefaulted("_AdsGemCnt", reward.StorageAdsCnt());
}

void UserData::repairBuildings() {
    if (_myBldgData.Count() == 0) {
        if (const GDEBldgData* hallRow = DBLoader::GetBldgData(std::string_view("bldg_townhall"))) {
            Bldg hall;
            hall.CopyData(*hallRow);
            hall._slotNo = 0;
            hall._endTime = -1;
            hall._upgradeCnt = 1;
            SetBldg(hall);
        } else {
            spdlog::warn("No Bldg row bldg_townhall: the town starts without a town hall");
        }
    }

    int target = -1;
    std::optional<Bldg> moved;
    const GDEBldgData* labRow = DBLoader::GetBldgData(std::string_view("bldg_lab"));
    _myBldgData.ForEach([&](const int32_t& key, Bldg& b) {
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
                return;
            }
            b.CopyData(*labRow);
            moved = b;
        } else if (const GDEBldgData* row = b.GetBldgData()) {
            b.CopyData(*row);
        } else {
            spdlog::warn("No Bldg row {} for a stored building: its record is kept as stored", b._bldgNo);
        }
    });
    if (moved) {
        _myBldgData.Remove(30);
        SetBldg(*moved);
    }
    // Raise only: a town hall built higher than the other buildings need keeps its level, since
    // lowering it would take away levels the player paid for.
    if (target != -1) {
        if (Bldg* hall = GetBldg("bldg_townhall")) {
            if (hall->_upgradeCnt < target) {
                hall->_upgradeCnt = target;
                SetBldg(*hall);
            }
        } else {
            spdlog::warn("No town hall among the stored buildings: its level is not repaired");
        }
    }
    PlayerPrefEx::setDic("_myBldgData", _myBldgData);
}

void UserData::SaveAllData() {
    PlayerPrefEx::setInt("_towerTutorial", _towerTutorial);
    PlayerPrefEx::setInt("_keyAdsCnt", _keyAdsCnt);
    PlayerPrefEx::setInt("_energyAdsCnt", _energyAdsCnt);
    SaveMoneyText("_myRealGold", _myRealGold);
    PlayerPrefEx::setInt("_myGold", _myGold);
    PlayerPrefEx::setInt("_myJewel", _myJewel);
    PlayerPrefEx::setInt("_myWood", _myWood);
    SaveMoneyText("_myRealEnhanceStone", _myRealEnhanceStone);
    PlayerPrefEx::setInt("_myEnhanceStone", _myEnhanceStone);
    PlayerPrefEx::setDic("_myHeroData", _myHeroData);
    PlayerPrefEx::setList("_myHeroDeckList", _myHeroDeckList);
    PlayerPrefEx::setDic("_myTowerData", _myTowerData);
    PlayerPrefEx::setList("_myTowerDeckList", _myTowerDeckList);
    PlayerPrefEx::setClass("_myWaveData", _myWaveData);
    PlayerPrefEx::setClass("_myAutoBalData", _myAutoBalData);
    PlayerPrefEx::setClass("_intstiData", _intstiData);
    PlayerPrefEx::setInt("_GateLevel", _GateLevel);
    PlayerPrefEx::setClass("_BowManData", _BowManData);
    PlayerPrefEx::setClass("_FootManData", _FootManData);
    PlayerPrefEx::setClass("_BombManData", _BombManData);
    PlayerPrefEx::setClass("_CatapultData", _CatapultData);
    PlayerPrefEx::setInt("_TowerBuildCount", _TowerBuildCount);
    PlayerPrefEx::setInt("_FirstReward", _FirstReward);
    PlayerPrefEx::setInt("_talLv", _talLv);
    PlayerPrefEx::setInt("_talPoint", _talPoint);
    PlayerPrefEx::setInt("_talExp", _talExp);
    PlayerPrefEx::setInt("_talResetCnt", _talResetCnt);
    platform::store::PlayerPrefs::Save();
}

void UserData::SetBldg(const Bldg& b) {
    _myBldgData.Set(b._bldgNo, b);
    PlayerPrefEx::setDic("_myBldgData", _myBldgData);
}

Bldg* UserData::GetBldg(std::string_view indexName) {
    Bldg* found = nullptr;
    _myBldgData.ForEach([&](const int32_t&, Bldg& b) {
        if (found != nullptr) return;
        const GDEBldgData* row = b.GetBldgData();
        if (row != nullptr && row->IndexName() == indexName) found = &b;
    });
    return found;
}

void UserData::UpdateSpeed2(int cnt) {
    _speed2Cnt += cnt;
    PlayerPrefEx::setInt("_speed2Cnt", _speed2Cnt);
}

void UserData::UpdateSpeed3(int cnt) {
    _speed3Cnt += cnt;
    PlayerPrefEx::setInt("_speed3Cnt", _speed3Cnt);
}

void UserData::UpdateMana(int cnt) {
    _autoManaCnt += cnt;
    PlayerPrefEx::setInt("_autoManaCnt", _autoManaCnt);
}

void UserData::SetAutoSkill(int cnt) {
    _autoSkillCnt += cnt;
    PlayerPrefEx::setInt("_autoSkillCnt", _autoSkillCnt);
}

void UserData::BuySpeed() {
    _speedInfinite = 1;
    PlayerPrefEx::setInt("_speedInfinite", 1);
}

void UserData::BuyAutoMana() {
    _autoManaInfinite = 1;
    PlayerPrefEx::setInt("_autoManaInfinite", 1);
}

void UserData::SetBldgCompleteCnt(int cnt) {
    _BldgCnt = cnt;
    PlayerPrefEx::setInt("_BldgCnt", cnt);
}

MinionData* UserData::GetMinionData(ePrefabs kind) {
    return minionSlot(kind).record;
}

void UserData::SetMinionData(ePrefabs kind) {
    const MinionSlot slot = minionSlot(kind);
    if (slot.record != nullptr) PlayerPrefEx::setClass(slot.key, *slot.record);
}

void UserData::SetMinionLevel(ePrefabs kind, int level) {
    const MinionSlot slot = minionSlot(kind);
    if (slot.record == nullptr) return;
    slot.record->lv = level;
    PlayerPrefEx::setClass(slot.key, *slot.record);
}

int UserData::GetMinionLevel(ePrefabs kind) {
    const MinionSlot slot = minionSlot(kind);
    if (slot.record == nullptr) return 0;
    int level = PlayerPrefEx::getClass<MinionData>(slot.key).value_or(*slot.record).lv;
    if (level == 0) {
        level = 1;
        SetMinionLevel(kind, 1);
    }
    slot.record->lv = level;
    return level;
}

float UserData::GetMinionEnhanceAvgLv() {
    const int sum = _myGateData.enhanceLv + _FootManData.enhanceLv + _BowManData.enhanceLv +
                    _BombManData.enhanceLv + _CatapultData.enhanceLv;
    return static_cast<float>(sum / 5);
}

float UserData::GetTowerEnhanceAvgLv() {
    const int count = _myTowerDeckList.Count();
    if (count == 0) return 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (const TowerData* tower = _myTowerData.Find(_myTowerDeckList[i])) sum += tower->_enhanceLv;
    }
    return static_cast<float>(sum / count);
}

int UserData::GetTalentsUpgrade(const std::string& indexName) {
    return PlayerPrefEx::getInt(indexName);
}

void UserData::SetTalentsUpgrade(const std::string& indexName) {
    PlayerPrefEx::setInt(indexName, GetTalentsUpgrade(indexName) + 1);
}

void UserData::SetTalentsReset(const std::string& indexName) {
    PlayerPrefEx::setInt(indexName, 0);
}

void UserData::UpdateTalExp(int addExp) {
    _talExp += addExp;
    while (true) {
        if (_talLv >= MAX_TAL_LV) {
            _talExp = 0;
            break;
        }
        // A level without its row has no known threshold: the experience waits there instead of
        // buying every remaining level for nothing.
        const int need = DBLoader::GetTalentsExpData(_talLv);
        if (need <= 0) {
            spdlog::warn("No TalentsExp row for talent level {}: the experience is kept", _talLv);
            break;
        }
        if (_talExp < need) break;
        _talExp -= need;
        ++_talLv;
        ++_talPoint;
    }
    PlayerPrefEx::setInt("_talLv", _talLv);
    PlayerPrefEx::setInt("_talPoint", _talPoint);
    PlayerPrefEx::setInt("_talExp", _talExp);
}

void UserData::ResetAdCnt() {
    for (const GDEShopData& row : DBLoader::shopDts()) {
        PlayerPrefEx::setInt(platform::NetFormat::Format("_{0}_AdCount", row.Index()), 0);
    }
    _keyAdsCnt = 0;
    _energyAdsCnt = 0;
    PlayerPrefEx::setInt("_keyAdsCnt", 0);
    PlayerPrefEx::setInt("_energyAdsCnt", 0);
    PlayerPrefEx::setInt("intsAdCnt", 0);
}
