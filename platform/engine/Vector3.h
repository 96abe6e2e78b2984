/*
 * A plain three-component value type; compound assignments go through the binary operators, and
 * most operations are constexpr so that constants can be built at compile time.
 */
#pragma once

#include <cmath>

namespace platform {

// A position, offset or scale in world or local space; single precision like the game's arithmetic.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z defaults to 0, so 2D code can write {x, y} and stay in the zero plane.
    constexpr Vector3(float inX, float inY, float inZ = 0) : x(inX), y(inY), z(inZ) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison: results of different calculations may differ in the last bit and then
    // count as unequal.
    constexpr bool operator==(const Vector3&) const = default;

    // Spares the square root when only comparing lengths, against a squared limit: (1, 2, 2) gives
    // 9, where magnitude gives 3.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    // The neutral scale, as multiplying by it changes nothing.
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

}  // namespace platform
