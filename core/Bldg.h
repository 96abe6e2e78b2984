#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/SavedRecordField.h"

// One town building, in the map saved under "_myBldgData" (keyed by _bldgNo). The costs are
// copied from the building's Bldg row; _endTime is -1 while no upgrade runs.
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
