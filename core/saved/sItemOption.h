/*
 * Defines one item option as four plain numbers, together with the description through which it is
 * serialized.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "core/saved/SavedRecordField.h"

// One rolled option of an item. A value type: stored inline in the item's option list.
struct sItemOption {
    int32_t _abilIdx = 0;
    int32_t _suffixIdx = 0;
    int32_t _etcIdx = 0;
    float _value = 0;

    // Replaces all four values at once, so nothing of an earlier option remains.
    void SetOption(int32_t abilIdx, int32_t suffixIdx, int32_t etcIdx, float value) {
        _abilIdx = abilIdx;
        _suffixIdx = suffixIdx;
        _etcIdx = etcIdx;
        _value = value;
    }

    // Compares _value exactly, without a tolerance.
    bool operator==(const sItemOption&) const = default;
};

template <>
struct platform::serial::NrbfRecord<sItemOption> {
    static constexpr std::string_view name = "sItemOption";
    // Marks the record as a value type, matching its inline place in the option list.
    static constexpr bool valueType = true;
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(sItemOption, _abilIdx), KV_SAVED_FIELD(sItemOption, _suffixIdx),
                        KV_SAVED_FIELD(sItemOption, _etcIdx), KV_SAVED_FIELD(sItemOption, _value));
};
