#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};
};

// The visible part of a filled picture. Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 360 0 bottom, 1 right, 2 top, 3 left; radial 90 and 180 the corner or edge the fill turns on.
struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
    bool operator==(const ImageFill&) const = default;
};

// A picture or plain rectangle. Rectangles are in screen pixels, origin top-left, y down.
struct QuadDraw {
    Rect rect;
    Sprite sprite;
    Color color;
    bool grey = false;
    bool flipX = false;
    bool flipY = false;
    std::optional<ImageFill> fill;
    std::optional<Rect> clip;
    bool operator==(const QuadDraw&) const = default;
};

// A stretch of text in one colour and size (size 0: the text's size).
struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

struct TextDraw {
    Rect rect;
    std::vector<TextRun> runs;
    int fontSize = 14;
    // Canvas units to pixels.
    float scale = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1;
    std::optional<Color> outline;
    Vector2 outlineDistance{1, -1};
    std::optional<Rect> clip;
    bool operator==(const TextDraw&) const = default;
};

// What one frame draws, back to front.
class DrawList {
public:
    using Item = std::variant<QuadDraw, TextDraw>;

    void add(QuadDraw q) { items_.emplace_back(std::move(q)); }
    void add(TextDraw t) { items_.emplace_back(std::move(t)); }
    const std::vector<Item>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

}  // namespace platform
