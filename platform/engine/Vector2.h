/*
 * A plain value type whose operators return new vectors; the compound assignments reuse them, so
 * each formula exists once.
 */
#pragma once

#include <cmath>

#include "platform/engine/Vector3.h"

namespace platform {

// A 2D point, size or offset (rectangles, anchors, overlap areas).
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float inX, float inY) : x(inX), y(inY) {}
    // Drops z, and is explicit so that depth is not lost through a silent conversion.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor gives infinities or NaN under IEEE arithmetic, not an error.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    // Compares exactly, without tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // The depth has to come from the caller: (3, 4) with z = 2 becomes (3, 4, 2).
    constexpr Vector3 toVector3(float z = 0) const { return {x, y, z}; }
};

}  // namespace platform
