#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/saved/StageData.h"
#include "platform/serial/NetList.h"

// The 150 map stages (three difficulty sets of 50), star boxes, champion clears, stamina and
// the mode screens' selections. Stamina and keys regenerate on Unix-second timers. Main thread
// only.
class UserStageData {
public:
    UserStageData() = delete;

    static constexpr int kStageCount = 150;

    static inline int32_t _bossSelectIdx = 0;
    static inline int32_t _bossSelectDiff = 0;
    // The stage of the next map battle; none for endless and champion battles.
    static std::optional<StageData> _selectStage;
    static inline int32_t _staminaCnt = 0;
    static inline int32_t _staminaMax = 0;
    static inline int32_t _staminaReloadTime = 0;
    // Unix second of the next stamina point; -1 while the timer is not running.
    static inline int32_t _staminaEndTime = 0;
    static inline int32_t _ifIdx = 0;
    static inline int32_t _ifBsetIdx = 0;
    static inline int32_t _bestStageIdx = 0;
    static inline int32_t _ifReward = 0;
    static inline int32_t _mapTutorial = 0;
    static inline int32_t _mapInfoPopup = 0;
    static platform::serial::NetList<int32_t> _starReward;
    static platform::serial::NetList<int32_t> _champClearList;
    static std::string _mapName;
    static inline int32_t _newIcon = 0;
    static inline int32_t _champNewIcon = 0;
    static inline int32_t _selectDiff = 0;
    static inline int32_t _starBugCheck = 0;
    static platform::serial::NetList<StageData> _stageDataList;

    static void Init();
    static void SaveData();
    static StageData* GetStageData(int idx);
    static int GetClearStarCnt(int firstPosition);
    static void AddStamina(int count);
    // Pays count stamina when that much is held; true when it was paid.
    static bool UseStamina(int count);
    static void AddKey(int count);
    // Pays count keys when that many are held; true when they were paid.
    static bool UseKey(int count);
};
