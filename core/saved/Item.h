#pragma once

#include <cstdint>
#include <tuple>

#include "core/enums/eEquipment.h"
#include "core/enums/eRating.h"
#include "core/saved/SavedRecordField.h"
#include "core/saved/sItemOption.h"
#include "platform/serial/NetList.h"

class GDEItemData;

// One inventory entry: equipment, gem, box or resource. _open is only carried so that stored
// records keep their form.
class Item {
public:
    int32_t _iNo = 0;
    int32_t _rating = 0;
    bool _unknown = false;
    int32_t _idx = 0;
    int32_t _slotIdx = 0;
    int32_t _open = 0;
    bool _newIcon = false;
    int32_t _upgradeCnt = 0;
    // The first entry is the main option.
    platform::serial::NetList<sItemOption> _optionList;

    // The Item row of _iNo; null when there is none.
    const GDEItemData* GetItemData() const;
    // Grades above Unique read as Unique; others are returned as they are, 0 included.
    eRating GetRating() const;
    // The item's kind by its number range.
    eEquipment GetEquipmentType() const;

    bool operator==(const Item&) const = default;
};

template <>
struct platform::serial::NrbfRecord<Item> {
    static constexpr std::string_view name = "Item";
    static constexpr auto fields = std::make_tuple(
        KV_SAVED_FIELD(Item, _iNo), KV_SAVED_FIELD(Item, _rating), KV_SAVED_FIELD(Item, _unknown),
        KV_SAVED_FIELD(Item, _idx), KV_SAVED_FIELD(Item, _slotIdx), KV_SAVED_FIELD(Item, _open),
        KV_SAVED_FIELD(Item, _newIcon), KV_SAVED_FIELD(Item, _upgradeCnt), KV_SAVED_FIELD(Item, _optionList));
};
