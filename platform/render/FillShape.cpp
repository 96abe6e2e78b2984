/*
 * Builds the outlines of partly filled pictures and of rounded rectangles as lists of points.
 * Straight fills are cut as plain rectangles; radial fills turn a ray around a pivot and record
 * where it leaves the unit square. The ray's positions are kept as fractions of the sweep and
 * sorted, so that the points after the pivot run in order along the edges.
 */
#include "platform/render/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from p (inside or on the edge of the unit square) at `degrees` leaves the square.
Vector2 exitPoint(Vector2 p, float degrees) {
    float rad = degrees * kPi / 180.0f;
    float dx = std::cos(rad), dy = std::sin(rad);
    // The nearest edge the ray heads for wins; the 1e-6 tests skip edges it runs parallel to. From
    // (0.5, 0.5) at 0 degrees only the right edge counts, so t is 0.5 and the result is (1, 0.5).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - p.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -p.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - p.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -p.y / dy);
    return {std::clamp(p.x + dx * t, 0.0f, 1.0f), std::clamp(p.y + dy * t, 0.0f, 1.0f)};
}

}  // namespace

std::vector<Vector2> FillShape::polygon(const ImageFill& fill) {
    float a = std::clamp(fill.amount, 0.0f, 1.0f);
    if (a <= 0) return {};
    // Brings negative origins into 0 to 3 too, so -1 becomes 3 and the table lookups below stay in
    // range.
    int origin = ((fill.origin % 4) + 4) % 4;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            // An amount of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 with origin 1.
            float x0 = origin == 1 ? 1 - a : 0, x1 = origin == 1 ? 1 : a;
            return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
        }
        case FillMethod::Vertical: {
            float y0 = origin == 1 ? 1 - a : 0, y1 = origin == 1 ? 1 : a;
            return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
        }
        default:
            break;
    }
    // The pivot, the direction into the picture and the sweep of each radial kind.
    Vector2 pivot{0.5f, 0.5f};
    float sweep = 360, start = 0;
    if (fill.method == FillMethod::Radial360) {
        static constexpr float starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = starts[origin];
    } else if (fill.method == FillMethod::Radial180) {
        static constexpr Vector2 pivots[] = {
            {0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        static constexpr float inward[] = {90, 0, -90, 180};
        sweep = 180;
        pivot = pivots[origin];
        // Angles grow counter-clockwise, so a clockwise fill starts half a sweep above the inward
        // direction and turns back through it: on the bottom edge it starts at 90 + 90 = 180 and
        // ends at 0.
        start = inward[origin] + (fill.clockwise ? 90.0f : -90.0f);
    } else {
        static constexpr Vector2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // corners from bottom-left
        static constexpr float inward[] = {45, -45, -135, 135};
        sweep = 90;
        pivot = pivots[origin];
        // Half a sweep to one side of the diagonal is 45 degrees, so the fill begins along an edge
        // of its corner.
        start = inward[origin] + (fill.clockwise ? 45.0f : -45.0f);
    }
    float turn = sweep * a * (fill.clockwise ? -1.0f : 1.0f);
    // Sample the sweep finely, plus every corner it passes, so the outline follows the edges exactly.
    std::vector<float> steps;
    // A full circle takes 64 steps, and half of a 90-degree fill takes 8.
    const int n = std::max(2, static_cast<int>(std::ceil(64 * a * sweep / 360.0f)));
    for (int i = 0; i <= n; ++i) steps.push_back(static_cast<float>(i) / static_cast<float>(n));
    static constexpr Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 c : corners) {
        Vector2 d = c - pivot;
        // The corner that is itself the pivot has no direction.
        if (d.magnitude() < 1e-6f) continue;
        float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
        // Degrees turned from the start to this corner, in the fill's direction; the 720 keeps
        // fmod's argument positive. A clockwise Radial360 from the top starts at 90, so corner (1,
        // 1), at 45, gives 45. With an amount of 0.25 the turn is 90, and the corner enters at
        // step 0.5.
        float rel = std::fmod((angle - start) * (fill.clockwise ? -1.0f : 1.0f) + 720.0f, 360.0f);
        if (rel > 0 && rel < std::fabs(turn)) steps.push_back(rel / std::fabs(turn));
    }
    std::sort(steps.begin(), steps.end());
    std::vector<Vector2> points{pivot};
    for (float s : steps) points.push_back(exitPoint(pivot, start + turn * s));
    return points;
}

std::vector<Vector2> FillShape::roundedRect(float width, float height, float radius) {
    // Beyond half the shorter side, opposite arcs would overlap.
    radius = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    std::vector<Vector2> points;
    // The order must match the arcs below: corner 0 turns from -90 to 0 degrees and each later one
    // starts 90 degrees further on. Joining one arc's end to the next one's start makes the
    // straight sides.
    const Vector2 centres[] = {{width - radius, radius},
                               {width - radius, height - radius},
                               {radius, height - radius},
                               {radius, radius}};
    const int segments = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            float deg = -90.0f + 90.0f * static_cast<float>(corner) +
                        90.0f * static_cast<float>(i) / static_cast<float>(segments);
            float rad = deg * kPi / 180.0f;
            points.push_back(
                {centres[corner].x + std::cos(rad) * radius, centres[corner].y + std::sin(rad) * radius});
        }
    }
    return points;
}

}  // namespace platform
