#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/registry/ePrefabs.h"
#include "core/registry/ePrefabsNrbf.h"
#include "core/saved/AutoBalanceData.h"
#include "core/saved/Bldg.h"
#include "core/saved/GateData.h"
#include "core/saved/HeroData.h"
#include "core/saved/HeroUIData.h"
#include "core/saved/InterstitialData.h"
#include "core/saved/MinionData.h"
#include "core/saved/TowerData.h"
#include "core/saved/WaveData.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"

// The player's account-wide state. init loads it once per process and repairs old saves; then
// the game reads and writes the fields directly and stores what it changed. Each field is kept
// under "_" + its name. Main thread only.
class UserData {
public:
    UserData() = delete;

    static std::string _TqUId;
    static std::string _nickName;
    static inline int32_t _payCount = 0;
    static inline int32_t _bldgLocalPush = 0;
    static inline int32_t _hallLocalPush = 0;
    static inline double _myRealGold = 0;
    static inline int32_t _myGold = 0;
    static inline int32_t _myJewel = 0;
    static inline int32_t _myWood = 0;
    static inline double _myRealEnhanceStone = 0;
    static inline int32_t _myEnhanceStone = 0;
    static inline int32_t _speed2Cnt = 0;
    static inline int32_t _speed3Cnt = 0;
    static inline int32_t _autoManaCnt = 0;
    static inline int32_t _autoSkillCnt = 0;
    static inline int32_t _speedInfinite = 0;
    static inline int32_t _autoManaInfinite = 0;
    static inline int32_t _autoSkillOnOff = 0;
    static inline int32_t _autoBattleOnOff = 0;
    static inline int32_t _currentSpeedRateIdx = 0;
    static inline int32_t _buildInstantly = 0;
    static inline int32_t _workerSpeed = 0;
    static inline int32_t _set1BuyCheck = 0;
    static inline int32_t _set2BuyCheck = 0;
    static inline int32_t _set3BuyCheck = 0;
    static inline int32_t _keyAdsCnt = 0;
    static inline int32_t _energyAdsCnt = 0;
    static platform::serial::NetDictionary<ePrefabs, HeroData> _myHeroData;
    static platform::serial::NetDictionary<int32_t, Bldg> _myBldgData;
    static platform::serial::NetDictionary<ePrefabs, HeroUIData> _myHeroUiData;
    static platform::serial::NetList<ePrefabs> _myHeroDeckList;
    static platform::serial::NetDictionary<ePrefabs, TowerData> _myTowerData;
    static platform::serial::NetList<ePrefabs> _myTowerDeckList;
    static WaveData _myWaveData;
    static AutoBalanceData _myAutoBalData;
    static GateData _myGateData;
    static inline int32_t _TownOpen = 0;
    static inline int32_t _BldgCnt = 0;
    static inline int32_t _GateLevel = 0;
    static MinionData _BowManData;
    static MinionData _FootManData;
    static MinionData _BombManData;
    static MinionData _CatapultData;
    static inline int32_t _TowerBuildCount = 0;
    static inline int32_t _FirstReward = 0;
    static std::string _LocalPushOldTime;
    static inline int32_t _LocalPushCheck = 0;
    static std::string _firstNoticeCheck;
    static inline int32_t _FirstReturn = 0;
    static inline int32_t _bChampModeOpen = 0;
    static inline int32_t _AdsReturnCnt = 0;
    static inline int32_t _AdsItemCnt = 0;
    static inline int32_t _AdsGemCnt = 0;
    static inline int32_t _talLv = 0;
    static inline int32_t _talExp = 0;
    static inline int32_t _talPoint = 0;
    static inline int32_t _talResetCnt = 0;
    static inline int32_t _rewardExp = 0;
    static inline int32_t _towerTutorial = 0;
    static inline int32_t _checkRateUs = 0;
    static constexpr int32_t MAX_TAL_LV = 50;
    // The champion fight chosen on the champion screen; the row belongs to DBLoader.
    static inline const GDEChampWaveData* _selectChampData = nullptr;
    static InterstitialData _intstiData;

    static void init();
    // Stores the main fields again and flushes the store.
    static void SaveAllData();

    static void SetBldg(const Bldg& b);
    // The first building whose row has the IndexName; null when none.
    static Bldg* GetBldg(std::string_view indexName);

    static void UpdateSpeed2(int cnt);
    static void UpdateSpeed3(int cnt);
    static void UpdateMana(int cnt);
    static void SetAutoSkill(int cnt);
    static void BuySpeed();
    static void BuyAutoMana();
    static void SetBldgCompleteCnt(int cnt);

    // Minion kinds 1300 (footman), 1301 (bowman), 1333 (bomb man), 1334 (catapult).
    static MinionData* GetMinionData(ePrefabs kind);
    static void SetMinionData(ePrefabs kind);
    static void SetMinionLevel(ePrefabs kind, int level);
    static int GetMinionLevel(ePrefabs kind);
    static float GetMinionEnhanceAvgLv();
    static float GetTowerEnhanceAvgLv();

    static int GetTalentsUpgrade(const std::string& indexName);
    static void SetTalentsUpgrade(const std::string& indexName);
    static void SetTalentsReset(const std::string& indexName);
    static void UpdateTalExp(int addExp);
    static void ResetAdCnt();

    // Gold and stones are kept as text: written with '.', read with '.' or ',' (older saves
    // followed the device's locale).
    static std::string MoneyText(double value);
    static void SaveMoneyText(const std::string& key, double value);
    // The stored text parsed into value; an absent text leaves it. A text that does not parse leaves value
    // alone and is copied aside (its key stays) so that nothing the player owned is lost silently.
    static void LoadMoneyText(const std::string& key, double& value);

private:
    static void loadGold(const std::string& legacyKey, int32_t& legacy, const std::string& realKey,
                         double& real);
    static void loadTalents();
    static void loadCounters();
    static void loadBalances();
    static void repairBuildings();
    static void loadHeroes();
    static void loadTowers();
    static void loadProgress();
    static void loadMinions();
    static void loadFlags();
    static void loadAdCounters();
};
