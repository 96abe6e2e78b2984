/*
 * Describes the record shared by the four minion kinds and lists its members for the serializer;
 * the kind itself is not stored in it, only the key tells.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// One minion kind's upgrade state ("_FootManData", "_BowManData", "_BombManData", "_CatapultData").
class MinionData {
public:
    // 0 means no level was set yet; UserData::GetMinionLevel turns a stored 0 into 1.
    int32_t lv = 0;
    int32_t enhanceLv = 0;
    int32_t enhanceNeedNum = 0;

    bool operator==(const MinionData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<MinionData> {
    static constexpr std::string_view name = "MinionData";
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(MinionData, lv), KV_SAVED_FIELD(MinionData, enhanceLv),
                        KV_SAVED_FIELD(MinionData, enhanceNeedNum));
};
