/*
 * Holds the balance counters as plain values and lists the same members for the saved record.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// The battle balance counters, saved under "_myAutoBalData".
class AutoBalanceData {
public:
    int32_t playCount = 0;
    int32_t winCount = 0;
    int32_t lossCount = 0;
    float monAvgLevel = 0;
    int32_t adsCount = 0;

    bool operator==(const AutoBalanceData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<AutoBalanceData> {
    static constexpr std::string_view name = "AutoBalanceData";
    // A new member must be added here as well, since the default comparison picks it up by itself
    // but this list does not.
    static constexpr auto fields = std::make_tuple(
        KV_SAVED_FIELD(AutoBalanceData, playCount), KV_SAVED_FIELD(AutoBalanceData, winCount),
        KV_SAVED_FIELD(AutoBalanceData, lossCount), KV_SAVED_FIELD(AutoBalanceData, monAvgLevel),
        KV_SAVED_FIELD(AutoBalanceData, adsCount));
};
