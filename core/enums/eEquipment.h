#pragma once

// An item's kind, from its item number.
enum class eEquipment : int {
    None = -1,
    Weapon = 0,
    Armory = 2,
    Accessories = 3,
    Gem = 4,
    Res = 5,
};
