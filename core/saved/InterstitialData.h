/*
 * Holds a login time, a switch and a set of counters as one plain record, and lists them for the
 * serializer so that they are stored and read together. The record has no logic of its own; code
 * that changes it must store it again.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// The interstitial counters, saved under "_intstiData".
class InterstitialData {
public:
    // Server time of the last login reply; null until one arrived.
    std::optional<std::string> _authTime;
    bool _bOnOff = false;
    int32_t _welcomeLobbyCnt = 0;
    int32_t _waveStreamClearCnt = 0;
    int32_t _waveMultipleClearCnt = 0;
    int32_t _returnCnt = 0;
    int32_t _adsTimeCnt = 0;

    // Compares member by member, so a null _authTime differs from an empty text.
    bool operator==(const InterstitialData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<InterstitialData> {
    static constexpr std::string_view name = "InterstitialData";
    // A member left out of this list would not be saved and would come back with its default.
    static constexpr auto fields = std::make_tuple(
        KV_SAVED_FIELD(InterstitialData, _authTime), KV_SAVED_FIELD(InterstitialData, _bOnOff),
        KV_SAVED_FIELD(InterstitialData, _welcomeLobbyCnt),
        KV_SAVED_FIELD(InterstitialData, _waveStreamClearCnt),
        KV_SAVED_FIELD(InterstitialData, _waveMultipleClearCnt), KV_SAVED_FIELD(InterstitialData, _returnCnt),
        KV_SAVED_FIELD(InterstitialData, _adsTimeCnt));
};
