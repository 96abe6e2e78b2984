/*
 * Holds the endless-wave progress as plain values and lists them for the serializer, so that one
 * definition serves both the running game and the stored record.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// The endless-wave progress, saved under "_myWaveData". oldReturnStone and _bWaveSkip are only
// carried so that stored records keep their form.
class WaveData {
public:
    int32_t idx = 0;
    int32_t groupMaxCount = 0;
    float groupAccumNum = 0;
    int32_t groupPtrnType = 0;
    int32_t monSpwanType = 0;
    int32_t monLevel = 0;
    int32_t oldReturnStone = 0;
    // Begins at 1, while the other numbers of a fresh record begin at 0.
    int32_t _myBestWaveIdx = 1;
    bool _bWaveSkip = false;

    // Compares member by member, the carried-over fields included.
    bool operator==(const WaveData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<WaveData> {
    static constexpr std::string_view name = "WaveData";
    // Lists the nine members in declaration order; a member added to the class must be added here
    // too, or it stays out of the record description.
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(WaveData, idx), KV_SAVED_FIELD(WaveData, groupMaxCount),
                        KV_SAVED_FIELD(WaveData, groupAccumNum), KV_SAVED_FIELD(WaveData, groupPtrnType),
                        KV_SAVED_FIELD(WaveData, monSpwanType), KV_SAVED_FIELD(WaveData, monLevel),
                        KV_SAVED_FIELD(WaveData, oldReturnStone), KV_SAVED_FIELD(WaveData, _myBestWaveIdx),
                        KV_SAVED_FIELD(WaveData, _bWaveSkip));
};
