#pragma once

#include <vector>

#include "tests/game/content/ClassNeeds.h"

// What each character class of the battlefield reads, by category; the category content tests and
// the sweep over every kind the data names share them.
namespace content {

const std::vector<ClassNeeds>& monsterNeeds();
const std::vector<ClassNeeds>& heroNeeds();
const std::vector<ClassNeeds>& champNeeds();
const std::vector<ClassNeeds>& castleUnitNeeds();
const std::vector<ClassNeeds>& baseNeeds();
// All of them, monsters first.
std::vector<ClassNeeds> characterNeeds();

}  // namespace content
