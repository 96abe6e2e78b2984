#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/EnumNames.h"

// Member names of the game's enumerations, as their texts appear in templates, rows and asset names.

// The member's name; a value that is no member reads as its number.
template <platform::NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [name, number] : platform::EnumNames<E>::entries) {
        if (number == static_cast<int>(value)) return name;
    }
    return std::to_string(static_cast<int>(value));
}

// The member spelled exactly so (case-sensitive); none for any other text.
template <platform::NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [name, number] : platform::EnumNames<E>::entries) {
        if (text == name) return static_cast<E>(number);
    }
    return std::nullopt;
}
