/*
 * Holds a stage's index with its cleared and rewarded flags, fills them in one call and lists them
 * for the serializer.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// One map stage's progress, in the list saved under "_stageDataList".
class StageData {
public:
    int32_t _idx = 0;
    bool _clear = false;
    bool _rewarded = false;

    // Replaces all three members, so flags from an earlier use do not survive; nothing is stored
    // here.
    void InitData(int32_t idx, bool clear, bool rewarded) {
        _idx = idx;
        _clear = clear;
        _rewarded = rewarded;
    }

    bool operator==(const StageData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<StageData> {
    static constexpr std::string_view name = "StageData";
    // These names are part of the saved form; a renamed member no longer matches older streams.
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(StageData, _idx), KV_SAVED_FIELD(StageData, _clear),
                        KV_SAVED_FIELD(StageData, _rewarded));
};
