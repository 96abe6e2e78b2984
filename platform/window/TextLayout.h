#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/DrawList.h"

namespace platform {

class FontCache;

// Where each glyph of a text goes: lines broken at spaces and around CJK characters (any character
// when a word is wider than the rectangle), aligned in the rectangle, best fit applied, lines that do
// not fit dropped when truncating.
class TextLayout {
public:
    struct Placed {
        char32_t codepoint;
        int pixelSize;
        // Top-left of the glyph's cell, screen pixels.
        float x, y;
        Color color;
    };
    struct Result {
        std::vector<Placed> glyphs;
        // The size chosen by best fit (the text's size otherwise).
        int fontSize = 0;
    };

    static Result layout(const TextDraw& text, FontCache& fonts);
    static std::vector<char32_t> decodeUtf8(const std::string& s);
};

}  // namespace platform
