#pragma once

#include <cstdint>

#include "platform/engine/Color.h"

namespace platform {

// An RGBA colour with 0-255 channels, as the game writes its fixed palette.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Color32&) const = default;
    constexpr operator Color() const { return Color::fromBytes(r, g, b, a); }
};

}  // namespace platform
