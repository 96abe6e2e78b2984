#pragma once

#include "platform/engine/Vector2.h"

namespace platform {

// An axis-aligned rectangle: x, y is the minimum corner, in whatever space its owner says.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float inX, float inY, float inW, float inH) : x(inX), y(inY), width(inW), height(inH) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a press on a border counts as inside.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    // The common part; empty (zero size) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        if (x1 < x0) x1 = x0;
        if (y1 < y0) y1 = y0;
        return MinMax(x0, y0, x1, y1);
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
