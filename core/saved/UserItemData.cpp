/*
 * Loads, stores and queries the player's items, gems, boxes and keys, held as static state that
 * other classes change directly. Init reads the state from the key-value store and gives starting
 * values; SaveData writes it back as a whole. Init has to come first, since a SaveData before it
 * would replace the stored lists with empty ones. The box size and the key cap rest on the first
 * EtcValues row, so DBLoader must be filled before that.
 */
#include "core/saved/UserItemData.h"

#include <spdlog/spdlog.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEEtcValuesData.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
platform::serial::NetList<Item> UserItemData::_myItemList;
platform::serial::NetList<Item> UserItemData::_myGemList;
platform::serial::NetList<Item> UserItemData::_myItemBoxList;
// Neither read by Init nor written by SaveData, unlike _itemEqList.
platform::serial::NetDictionary<int32_t, Item> UserItemData::_equipmentList;
platform::serial::NetDictionary<int32_t, Item> UserItemData::_itemEqList;
platform::serial::NetDictionary<int32_t, Item> UserItemData::_gemList;
sItemBaseData UserItemData::_itemBaseData;
// Held in memory only: Init and SaveData both leave it out.
platform::serial::NetList<Item> UserItemData::_waveGetItem;

namespace {

// The first EtcValues row, or null when the table is empty, so callers have to check. The row
// stays in DBLoader's table.
const GDEEtcValuesData* etcValues() {
    return DBLoader::itemEtcDts().empty() ? nullptr : &DBLoader::itemEtcDts().front();
}

}  // namespace

void UserItemData::Init() {
    if (const GDEEtcValuesData* etc = etcValues()) {
        // Taken from the table at each start and not stored, unlike _boxStorageUpCnt.
        _boxStorageCnt = etc->BoxStorageCnt();
    } else {
        spdlog::warn("No EtcValues row: the box storage size is 0");
        _boxStorageCnt = 0;
    }
    _itemEqList = PlayerPrefEx::getDic<int32_t, Item>("_itemEqList");
    _gemList = PlayerPrefEx::getDic<int32_t, Item>("_gemList");
    _tutorialStep = PlayerPrefEx::getInt("_tutorialStep");
    _keyMaxUpgradeCnt = PlayerPrefEx::getInt("_keyMaxUpgradeCnt");
    _boxStorageUpCnt = PlayerPrefEx::getInt("_boxStorageUpCnt");
    _newItem = PlayerPrefEx::getInt("_newItem");
    _newGem = PlayerPrefEx::getInt("_newGem");
    _newBox = PlayerPrefEx::getInt("_newBox");
    _keyFirstCheck = PlayerPrefEx::getInt("_keyFirstCheck");
    _keyCnt = PlayerPrefEx::getInt("_keyCnt");
    _keyEndTime = PlayerPrefEx::getInt("_keyEndTime");
    _keyDisableTime = PlayerPrefEx::getInt("_keyDisableTime");
    _itemStorageCnt = PlayerPrefEx::getInt("_itemStorageCnt");
    // The storage counts start at 1, here and for the gems below. A 0 means nothing was stored
    // yet.
    if (_itemStorageCnt == 0) {
        _itemStorageCnt = 1;
        PlayerPrefEx::setInt("_itemStorageCnt", 1);
    }
    _gemStorageCnt = PlayerPrefEx::getInt("_gemStorageCnt");
    if (_gemStorageCnt == 0) {
        _gemStorageCnt = 1;
        PlayerPrefEx::setInt("_gemStorageCnt", 1);
    }
    // The five starting keys hang on a flag of their own and not on the key count, because a
    // player who has spent the last key also has 0. Once the flag is 1, a count of 0 is kept.
    if (_keyFirstCheck == 0) {
        _keyCnt = 5;
        PlayerPrefEx::setInt("_keyCnt", _keyCnt);
        _keyFirstCheck = 1;
        PlayerPrefEx::setInt("_keyFirstCheck", 1);
    }
    _myItemList = PlayerPrefEx::getList<Item>("_myItemList");
    _myGemList = PlayerPrefEx::getList<Item>("_myGemList");
    _myItemBoxList = PlayerPrefEx::getList<Item>("_myItemBoxList");
}

// Writes the whole state whichever part changed. A new stored field needs its line both here and
// in Init, under the same key.
void UserItemData::SaveData() {
    PlayerPrefEx::setInt("_keyFirstCheck", _keyFirstCheck);
    PlayerPrefEx::setInt("_keyCnt", _keyCnt);
    PlayerPrefEx::setInt("_keyEndTime", _keyEndTime);
    PlayerPrefEx::setInt("_keyDisableTime", _keyDisableTime);
    PlayerPrefEx::setInt("_gemStorageCnt", _gemStorageCnt);
    PlayerPrefEx::setInt("_itemStorageCnt", _itemStorageCnt);
    PlayerPrefEx::setInt("_keyMaxUpgradeCnt", _keyMaxUpgradeCnt);
    PlayerPrefEx::setInt("_tutorialStep", _tutorialStep);
    PlayerPrefEx::setInt("_boxStorageUpCnt", _boxStorageUpCnt);
    PlayerPrefEx::setInt("_newItem", _newItem);
    PlayerPrefEx::setInt("_newGem", _newGem);
    PlayerPrefEx::setInt("_newBox", _newBox);
    PlayerPrefEx::setList("_myItemBoxList", _myItemBoxList);
    PlayerPrefEx::setList("_myItemList", _myItemList);
    PlayerPrefEx::setList("_myGemList", _myGemList);
    PlayerPrefEx::setDic("_itemEqList", _itemEqList);
    PlayerPrefEx::setDic("_gemList", _gemList);
}

// The cap grows by a fixed step per upgrade: with a basic count of 5, a step of 3 and two upgrades
// it is 5 + 2 * 3 = 11.
int UserItemData::GetKeyMaxCnt() {
    const GDEEtcValuesData* etc = etcValues();
    if (etc == nullptr) {
        spdlog::warn("No EtcValues row: the key cap is 0");
        return 0;
    }
    return etc->KeyBasicCnt() + _keyMaxUpgradeCnt * etc->KeyUpMaxCnt();
}

// Counts in the gem list only; items and boxes with the same number are not included. Each entry
// is one gem, so duplicates add up.
int UserItemData::GetMyItemCnt(int iNo) {
    int count = 0;
    for (int i = 0; i < _myGemList.Count(); ++i) {
        if (_myGemList[i]._iNo == iNo) ++count;
    }
    return count;
}

void UserItemData::RemoveGem(int iNo, int count) {
    for (int i = 0; i < _myGemList.Count() && count > 0;) {
        if (_myGemList[i]._iNo == iNo) {
            // The index stays put after a removal, because the next gem has moved into this place;
            // stepping on would skip it. From numbers 7, 7, 3, 7, RemoveGem(7, 2) leaves 3, 7.
            _myGemList.RemoveAt(i);
            --count;
        } else {
            ++i;
        }
    }
}
