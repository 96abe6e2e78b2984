#pragma once

// An item's grade.
enum class eRating : int {
    Normal = 1,
    Magic = 2,
    Rare = 3,
    Unique = 4,
};
