/*
 * Describes a record of three whole numbers and lists its members for the serializer, so the save
 * layer can keep it as one object.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// The castle gate's upgrade state, saved under "_myGateData".
class GateData {
public:
    int32_t lv = 0;
    int32_t enhanceLv = 0;
    int32_t enhanceNeedNum = 0;

    bool operator==(const GateData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<GateData> {
    static constexpr std::string_view name = "GateData";
    // The stream carries the member names, so renaming a member also renames its stored field.
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(GateData, lv), KV_SAVED_FIELD(GateData, enhanceLv),
                        KV_SAVED_FIELD(GateData, enhanceNeedNum));
};
