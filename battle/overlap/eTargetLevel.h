#pragma once

// Which victims an attack area may hit.
enum class eTargetLevel : int {
    All = 0,
    BaseOnly = 1,
    HeroOnly = 2,
    GroundOnly = 3,
};
