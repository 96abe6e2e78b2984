#pragma once

namespace platform {

// An RGBA colour with channels in [0, 1] (tints of sprites, texts and skeleton slots).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float inR, float inG, float inB, float inA = 1) : r(inR), g(inG), b(inB), a(inA) {}
    constexpr bool operator==(const Color&) const = default;

    // From 0-255 channels, as colours are often written in the game's tables and code.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace platform
