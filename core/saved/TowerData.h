#pragma once

#include <cstdint>
#include <tuple>

#include "core/registry/ePrefabsNrbf.h"
#include "core/saved/SavedRecordField.h"

// One tower kind's progress, in the map saved under "_myTowerData".
class TowerData {
public:
    bool _bOwned = false;
    ePrefabs _myKind{};
    int32_t _myLv = 0;
    // Tier 1 to 3, from the last digit of the kind's name.
    int32_t _starGrade = 0;
    int32_t _upgradeCost = 0;
    int32_t _obtainNum = 0;
    // 1-based slot in the tower deck, 0 when not placed.
    int32_t _myDeckNum = 0;
    int32_t _enhanceLv = 0;
    int32_t _reinforce1Lv = 0;
    int32_t _reinforce2Lv = 0;
    int32_t _enhanceNeedNum = 0;
    int32_t _accumulatedStone = 0;

    TowerData() = default;
    // A new tower at level 1.
    explicit TowerData(ePrefabs kind);

    bool operator==(const TowerData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<TowerData> {
    static constexpr std::string_view name = "TowerData";
    static constexpr auto fields = std::make_tuple(
        KV_SAVED_FIELD(TowerData, _bOwned), KV_SAVED_FIELD(TowerData, _myKind),
        KV_SAVED_FIELD(TowerData, _myLv), KV_SAVED_FIELD(TowerData, _starGrade),
        KV_SAVED_FIELD(TowerData, _upgradeCost), KV_SAVED_FIELD(TowerData, _obtainNum),
        KV_SAVED_FIELD(TowerData, _myDeckNum), KV_SAVED_FIELD(TowerData, _enhanceLv),
        KV_SAVED_FIELD(TowerData, _reinforce1Lv), KV_SAVED_FIELD(TowerData, _reinforce2Lv),
        KV_SAVED_FIELD(TowerData, _enhanceNeedNum), KV_SAVED_FIELD(TowerData, _accumulatedStone));
};
