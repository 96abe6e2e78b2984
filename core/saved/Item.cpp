/*
 * Answers questions about an item from its numbers alone: the table row and the kind follow from
 * _iNo, the grade from _rating.
 */
#include "core/saved/Item.h"

#include "core/tables/DBLoader.h"
#include "core/tables/GDEItemData.h"

const GDEItemData* Item::GetItemData() const {
    return DBLoader::GetItemData(_iNo);
}

eRating Item::GetRating() const {
    // Only the upper end is capped; a negative _rating would pass through the cast unchanged.
    if (_rating > static_cast<int32_t>(eRating::Unique)) return eRating::Unique;
    return static_cast<eRating>(_rating);
}

eEquipment Item::GetEquipmentType() const {
    struct Range {
        int32_t first, last;
        eEquipment kind;
    };
    // Both ends belong to the range: 10023 is a Weapon, while 10024 falls in a gap and gives None.
    static constexpr Range kRanges[] = {
        {0, 6, eEquipment::Res},
        {10001, 10023, eEquipment::Weapon},
        {20001, 20020, eEquipment::Armory},
        {30001, 30025, eEquipment::Accessories},
        {50001, 59999, eEquipment::Gem},
    };
    for (const Range& range : kRanges) {
        if (_iNo >= range.first && _iNo <= range.last) return range.kind;
    }
    return eEquipment::None;
}
