#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/saved/SavedRecordField.h"

class GDEBldgData;

// One town building, in the map saved under "_myBldgData" (keyed by _bldgNo). The costs are
// copied from the building's Bldg row; _endTime is -1 while no upgrade runs.
//
// It also prices the next step of a building or of an upgrade line (a throw-away record made
// from the line's row): costs and times always grow from the base values and the level, and
// every rule reads the row found by _bldgNo. A record without a row has nothing to price: every
// cost and time is 0 (logged).
class Bldg {
public:
    int32_t _bldgNo = 0;
    // Null until a row has been copied in.
    std::optional<std::string> _bldgIndexName;
    int32_t _slotNo = -1;
    int32_t _needTime = 60;
    int32_t _needGold = 99999;
    int32_t _needWood = 1999;
    int32_t _needJewel = 1999;
    int32_t _startTime = 0;
    int32_t _endTime = 0;
    int32_t _upgradeCnt = 0;

    bool operator==(const Bldg&) const = default;

    // Copies the row's name, number, base time and base costs; slot, timers and level stay.
    void CopyData(const GDEBldgData& row);
    // The first Bldg row whose Index is _bldgNo; null when none.
    const GDEBldgData* GetBldgData() const;

    // Cost and time of raising the record from _upgradeCnt to the next level.
    // The guild's gold cost follows the owned heroes and is also kept in _needGold.
    int GetNeedGold();
    int GetNeedWood() const;
    int GetNeedJewel() const;
    int GetNeedTime() const;
    // Enhance stones the player must own for the step; shown and compared, never charged.
    int GetNeedStone() const;

    // Charges the step's gold, wood and jewels through the currency write path.
    void UpdateUserData();
};

template <>
struct platform::serial::NrbfRecord<Bldg> {
    static constexpr std::string_view name = "Bldg";
    static constexpr auto fields = std::make_tuple(
        KV_SAVED_FIELD(Bldg, _bldgNo), KV_SAVED_FIELD(Bldg, _bldgIndexName), KV_SAVED_FIELD(Bldg, _slotNo),
        KV_SAVED_FIELD(Bldg, _needTime), KV_SAVED_FIELD(Bldg, _needGold), KV_SAVED_FIELD(Bldg, _needWood),
        KV_SAVED_FIELD(Bldg, _needJewel), KV_SAVED_FIELD(Bldg, _startTime), KV_SAVED_FIELD(Bldg, _endTime),
        KV_SAVED_FIELD(Bldg, _upgradeCnt));
};
