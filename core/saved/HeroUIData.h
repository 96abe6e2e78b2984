#pragma once

#include <string>
#include <vector>

#include "core/saved/HeroData.h"

// The lobby hero list's copy of a hero record with its portrait frames; never saved.
class HeroUIData : public HeroData {
public:
    // Names of the portrait sprites: the face, then its "Off" face (the battle-button face).
    std::vector<std::string> _faceSpr;

    HeroUIData() = default;
};
