#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/registry/ePrefabsNrbf.h"
#include "core/saved/SavedRecordField.h"

// One hero kind's progress, in the map saved under "_myHeroData".
class HeroData {
public:
    ePrefabs _myKind{};
    bool _bOwned = false;
    int32_t _myLv = 0;
    // One level per skill; always three entries.
    std::vector<int32_t> _skillLv = std::vector<int32_t>(3);
    // 1-based place in the hero deck, 0 when not placed.
    int32_t _myDeckNum = 0;
    int32_t _levelUpCost = 0;
    int32_t _enhanceLv = 0;
    int32_t _enhanceNeedNum = 0;

    HeroData() = default;
    // A new hero at level 1 with its first two skills learned.
    explicit HeroData(ePrefabs kind);

    bool operator==(const HeroData&) const = default;
};

template <>
struct platform::serial::NrbfRecord<HeroData> {
    static constexpr std::string_view name = "HeroData";
    static constexpr auto fields =
        std::make_tuple(KV_SAVED_FIELD(HeroData, _myKind), KV_SAVED_FIELD(HeroData, _bOwned),
                        KV_SAVED_FIELD(HeroData, _myLv), KV_SAVED_FIELD(HeroData, _skillLv),
                        KV_SAVED_FIELD(HeroData, _myDeckNum), KV_SAVED_FIELD(HeroData, _levelUpCost),
                        KV_SAVED_FIELD(HeroData, _enhanceLv), KV_SAVED_FIELD(HeroData, _enhanceNeedNum));
};
