#pragma once

#include <string_view>

#include "platform/serial/NrbfRecord.h"

// Every kind of object in the game; the members are listed in core/registry/ePrefabsList.h. The saved
// records only carry its value, so they need no more of the enumeration than this.
enum class ePrefabs : int;

// Stored as a nested object of the enumeration class with its one member "value__".
template <>
struct platform::serial::NrbfEnum<ePrefabs> {
    static constexpr std::string_view name = "ePrefabs";
};
