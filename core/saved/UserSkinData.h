#pragma once

#include <cstdint>

#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"

// Equipped skins per position (castle, bowman, footman, bomb man, catapult), the rewarded videos
// still due per skin, and the bought skins ("SKIN_BUY_{Index}"). Main thread only.
class UserSkinData {
public:
    UserSkinData() = delete;

    static platform::serial::NetList<int32_t> _eqDataList;
    static platform::serial::NetDictionary<int32_t, int32_t> _adsCntDic;

    static void Init();
    static void SaveEqData();
    static void SaveAdsCntData();
    static int GetUpgradeCnt(int index);
    static void SetUpgradeCnt(int index);
};
