/*
 * Derives placeholder colours from sprite names and reads sprite fields from JSON. A name's bytes
 * are hashed, the hash picks a hue, and the hue is converted to RGB.
 */
#include "platform/render/Sprite.h"

#include <cmath>
#include <cstdint>

namespace platform {

Color Sprite::placeholderColor(const std::string& name) {
    // FNV-1a, then a hue from the hash at fixed saturation and value: distinct but never garish.
    std::uint32_t h = 2166136261u;
    // Unsigned, so that bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The hue in sixths of the circle: a remainder of 90 gives 1.5, so case 1 applies with c =
    // 0.3825, x = 0.19125 and m = 0.4675, for a colour of about (0.66, 0.85, 0.47).
    float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

FieldSetter<Sprite> FieldCodec<Sprite>::parse(const Json& value, ParseContext& ctx) {
    if (value.is_null()) return assignValue(Sprite());
    return assignValue(Sprite(parseString(value, ctx)));
}

}  // namespace platform
