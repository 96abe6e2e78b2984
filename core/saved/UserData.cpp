/*
 * Keeps the account's state in static fields and passes changes on to the preference store through
 * PlayerPrefEx. The small setters change a field and store it at once, while SaveAllData writes a
 * fixed set of fields again and is the one place here that flushes. Minion calls find their record
 * and key through minionSlot, and gold and stones travel as text through the money helpers. Talent
 * levels have no field: they live in the store alone, under the talent's own name.
 */
#include "core/saved/UserData.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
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

// Pairs a record with its key, so that one kind's data cannot end up under another kind's key.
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
            // Any other kind gives a null record; callers that take a kind from outside must test
            // it before use.
            return {nullptr, nullptr};
    }
}

// A new minion starts with enhanceNeedNum 1, not the 0 of a default record.
MinionData newMinion(int32_t lv) {
    MinionData m;
    m.lv = lv;
    m.enhanceNeedNum = 1;
    return m;
}

}  // namespace

std::string UserData::MoneyText(double value) {
    // G15 keeps up to 15 significant digits, which drops binary rounding noise: 0.1 + 0.2 is
    // stored as 0.3.
    return platform::NetFormat::ToString(value, "G15");
}

void UserData::SaveMoneyText(const std::string& key, double value) {
    PlayerPrefEx::setString(key, MoneyText(value));
}

void UserData::LoadMoneyText(const std::string& key, double& value) {
    const std::string text = PlayerPrefEx::getString(key);
    if (text.empty()) return;
    const auto parsed = platform::NetParse::Double(text, value, platform::NetParse::Comma::Decimal);
    // A text can parse to infinity or NaN; such a value would spoil all later sums, so it is
    // treated as unreadable too.
    if (parsed.ok && std::isfinite(parsed.value)) {
        value = parsed.value;
        return;
    }
    PlayerPrefEx::setAsideUnreadable(key, text, "not a number");
}

void UserData::loadMinions() {
    if (auto bow = PlayerPrefEx::getClass<MinionData>("_BowManData")) {
        _BowManData = *bow;
    } else {
        // Older saves kept only the bowman's level, as a plain number. A legacy 7 becomes a new
        // record at level 7; an absent one reads as 0 and becomes level 1.
        const int32_t legacy = PlayerPrefEx::getInt("_BowManLevel");
        _BowManData = newMinion(legacy == 0 ? 1 : legacy);
    }
    for (int kind : {1300, 1333, 1334}) {
        // The kinds listed in this loop must be known to minionSlot, since the record pointer is
        // used without a test.
        const MinionSlot slot = minionSlot(static_cast<ePrefabs>(kind));
        *slot.record = PlayerPrefEx::getClass<MinionData>(slot.key).value_or(newMinion(1));
    }
    // Storing all four at once means the next load finds a record for the bowman and no longer
    // looks at the legacy level.
    for (int kind : {1301, 1300, 1333, 1334}) SetMinionData(static_cast<ePrefabs>(kind));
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
    // The setters only change the store; this call flushes it, so it has to come after all of
    // them.
    platform::store::PlayerPrefs::Save();
}

void UserData::SetBldg(const Bldg& b) {
    // The record's own number is the key, and the whole map is then stored again, not just this
    // building.
    _myBldgData.Set(b._bldgNo, b);
    PlayerPrefEx::setDic("_myBldgData", _myBldgData);
}

Bldg* UserData::GetBldg(std::string_view indexName) {
    Bldg* found = nullptr;
    _myBldgData.ForEach([&](const int32_t&, Bldg& b) {
        // ForEach runs through the whole map, so this test is what keeps the first match from
        // being replaced by a later one.
        if (found != nullptr) return;
        const GDEBldgData* row = b.GetBldgData();
        // Buildings without a table row are skipped. The pointer leads into the map itself:
        // changes made through it are not stored until SetBldg is called.
        if (row != nullptr && row->IndexName() == indexName) found = &b;
    });
    return found;
}

void UserData::UpdateSpeed2(int cnt) {
    // cnt is a difference, not a new total: with 3 left, -1 leaves 2. Nothing here stops the count
    // from going below zero.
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
    // Adds to the count like the Update methods; it does not replace it.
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
    // Unlike the counters above, this one takes the new total.
    _BldgCnt = cnt;
    PlayerPrefEx::setInt("_BldgCnt", cnt);
}

MinionData* UserData::GetMinionData(ePrefabs kind) {
    return minionSlot(kind).record;
}

void UserData::SetMinionData(ePrefabs kind) {
    const MinionSlot slot = minionSlot(kind);
    // Stores the record as it is in memory, so change the fields first; an unknown kind is
    // ignored.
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
    // The stored level wins over the one in memory; the record in memory serves only when nothing
    // readable is stored.
    int level = PlayerPrefEx::getClass<MinionData>(slot.key).value_or(*slot.record).lv;
    if (level == 0) {
        level = 1;
        SetMinionLevel(kind, 1);
    }
    // Only the level is copied back, so enhancement values in memory stay as they were.
    slot.record->lv = level;
    return level;
}

float UserData::GetMinionEnhanceAvgLv() {
    const int sum = _myGateData.enhanceLv + _FootManData.enhanceLv + _BowManData.enhanceLv +
                    _BombManData.enhanceLv + _CatapultData.enhanceLv;
    // Whole-number division drops the fraction before the cast: enhance levels adding up to 14
    // give 2, not 2.8.
    return static_cast<float>(sum / 5);
}

float UserData::GetTowerEnhanceAvgLv() {
    const int count = _myTowerDeckList.Count();
    // An empty deck returns here, which also avoids dividing by zero below.
    if (count == 0) return 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // A deck entry without a tower record adds nothing but still counts in the divisor.
        if (const TowerData* tower = _myTowerData.Find(_myTowerDeckList[i])) sum += tower->_enhanceLv;
    }
    return static_cast<float>(sum / count);
}

int UserData::GetTalentsUpgrade(const std::string& indexName) {
    return PlayerPrefEx::getInt(indexName);
}

void UserData::SetTalentsUpgrade(const std::string& indexName) {
    // An absent key reads as 0, so the first upgrade stores 1. Talent points are not touched here.
    PlayerPrefEx::setInt(indexName, GetTalentsUpgrade(indexName) + 1);
}

void UserData::SetTalentsReset(const std::string& indexName) {
    PlayerPrefEx::setInt(indexName, 0);
}

// One gain can buy several levels. With needs of 100 and 120, 250 experience leaves 150, then 30;
// that is two levels and two points, and the 30 waits for the next gain.
void UserData::UpdateTalExp(int addExp) {
    _talExp += addExp;
    while (true) {
        // The cap is tested before the table lookup, so the top level needs no row and leftover
        // experience is cleared.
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
    // Stored once after the loop, whichever way it ended, so the three values stay in step.
    PlayerPrefEx::setInt("_talLv", _talLv);
    PlayerPrefEx::setInt("_talPoint", _talPoint);
    PlayerPrefEx::setInt("_talExp", _talExp);
}

void UserData::ResetAdCnt() {
    for (const GDEShopData& row : DBLoader::shopDts()) {
        // A row with Index 3 resets "_3_AdCount"; the per-item counts exist only in the store, so
        // there is no field to clear.
        PlayerPrefEx::setInt(platform::NetFormat::Format("_{0}_AdCount", row.Index()), 0);
    }
    _keyAdsCnt = 0;
    _energyAdsCnt = 0;
    PlayerPrefEx::setInt("_keyAdsCnt", 0);
    PlayerPrefEx::setInt("_energyAdsCnt", 0);
    PlayerPrefEx::setInt("intsAdCnt", 0);
}
