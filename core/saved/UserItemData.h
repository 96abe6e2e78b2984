#pragma once

#include <cstdint>

#include "core/saved/Item.h"
#include "core/stats/sItemBaseData.h"
#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"

// The inventory, equipment, gems, item boxes, keys and storage size. Init loads them once per
// process; SaveData stores them (no flush). Main thread only.
class UserItemData {
public:
    UserItemData() = delete;

    static platform::serial::NetList<Item> _myItemList;
    static platform::serial::NetList<Item> _myGemList;
    static platform::serial::NetList<Item> _myItemBoxList;
    static platform::serial::NetDictionary<int32_t, Item> _equipmentList;
    static platform::serial::NetDictionary<int32_t, Item> _itemEqList;
    static platform::serial::NetDictionary<int32_t, Item> _gemList;
    static inline int32_t _tabOpenCnt = 0;
    static inline int32_t _keyFirstCheck = 0;
    static inline int32_t _keyCnt = 0;
    // Unix second of the next key; -1 while the timer is not running.
    static inline int32_t _keyEndTime = 0;
    static inline int32_t _keyDisableTime = 0;
    static inline int32_t _itemStorageCnt = 0;
    static inline int32_t _gemStorageCnt = 0;
    static inline int32_t _boxStorageUpCnt = 0;
    static inline int32_t _keyMaxUpgradeCnt = 0;
    // Not stored: every stat-sheet build clears and refills it, so it holds the game-wide
    // bonuses gathered for the last sheet built.
    static sItemBaseData _itemBaseData;
    static inline int32_t _tutorialStep = 0;
    static inline int32_t _boxStorageCnt = 0;
    static constexpr int32_t GEM_MAX_TIER = 13;
    static inline int32_t _newItem = 0;
    static inline int32_t _newGem = 0;
    static inline int32_t _newBox = 0;
    static platform::serial::NetList<Item> _waveGetItem;

    static void Init();
    static void SaveData();
    static int GetKeyMaxCnt();
    static int GetMyItemCnt(int iNo);
    // Removes up to count gems of the number, first ones first; does not store.
    static void RemoveGem(int iNo, int count);
};
