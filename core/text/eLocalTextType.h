#pragma once

// The table a localised name or description comes from (TextLoader::GetLocalizedText).
enum class eLocalTextType : int {
    ITEM = 0,
    GEM = 1,
    EQUIP = 2,
    ABLITI = 3,
    PREFIX = 4,
    SUFFIX = 5,
    ITEMSUFFIX = 6,
    SKINSHOP = 7,
};
