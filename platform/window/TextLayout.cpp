/*
 * Turns the runs of a text into placed glyphs. breakLines() decodes and measures the characters
 * with the FontCache and splits them into lines; layout() calls it once, or once per size tried
 * for best fit, then drops lines if truncating and aligns the rest. Line and Char are only the
 * working form between these steps.
 */
#include "platform/window/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/window/FontCache.h"

namespace platform {
namespace {

// One measured character. `px` already includes the run's size and the scale, so a line can mix
// sizes.
struct Char {
    char32_t cp;
    int px;
    Color color;
    int advance;
};

// While a line is being filled only `width` is kept current; `height` is right once finish() has
// run.
struct Line {
    std::vector<Char> chars;
    float width = 0;
    int height = 0;
};

// Characters after which a line may break without a space: Hangul, CJK and full-width forms. Code
// points above U+FFFF are not among them.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Gives at least one line, even for empty text.
std::vector<Line> breakLines(const TextDraw& t, int size, FontCache& fonts) {
    float limit = t.rect.width;
    std::vector<Line> lines(1);
    // Index in the current line after which it may break, or -1.
    long breakAfter = -1;
    auto finish = [&](Line& line) {
        line.width = 0;
        line.height = 0;
        for (const Char& c : line.chars) {
            line.width += static_cast<float>(c.advance);
            line.height = std::max(line.height, fonts.lineHeight(c.px));
        }
        // A blank line takes the height of the text's own size, so empty lines still use space.
        if (line.chars.empty()) line.height = fonts.lineHeight(size);
    };
    for (const TextRun& run : t.runs) {
        // A run keeps its proportion to the text: a run of 30 in a text of 20, tried at size 10,
        // gets 30 * 10 / 20 = 15. At scale 1.5 that is 22.5, rounded to 23 pixels.
        int base = run.size > 0 ? run.size * size / std::max(t.fontSize, 1) : size;
        int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(base) * t.scale)));
        for (char32_t cp : TextLayout::decodeUtf8(run.text)) {
            Line* line = &lines.back();
            if (cp == U'\n') {
                finish(*line);
                lines.emplace_back();
                breakAfter = -1;
                continue;
            }
            if (cp == U'\r') continue;
            Char c{cp, px, run.color, fonts.glyph(cp, px).advance};
            // A line needs one character before it can wrap, so a character wider than the
            // rectangle is still placed. A space may hang over the edge instead of starting a new
            // line.
            if (t.wrap && !line->chars.empty() && line->width + static_cast<float>(c.advance) > limit &&
                cp != U' ') {
                // A wide character breaks right before itself, other characters at the last break.
                // In "ab cd" with an overflowing "e", the cut is 2: "ab" stays, its trailing space
                // is dropped, and "cd" moves down to be joined by "e". Without a break the word is
                // split where it overflows.
                long cut = isWide(cp) ? static_cast<long>(line->chars.size()) - 1 : breakAfter;
                if (cut < 0) cut = static_cast<long>(line->chars.size()) - 1;
                Line next;
                next.chars.assign(line->chars.begin() + cut + 1, line->chars.end());
                line->chars.resize(static_cast<std::size_t>(cut + 1));
                while (!line->chars.empty() && line->chars.back().cp == U' ') line->chars.pop_back();
                finish(*line);
                lines.push_back(std::move(next));
                line = &lines.back();
                // The moved characters need their width summed before the new one is added to it.
                finish(*line);
                breakAfter = -1;
                for (std::size_t k = 0; k < line->chars.size(); ++k) {
                    if (line->chars[k].cp == U' ' || isWide(line->chars[k].cp))
                        breakAfter = static_cast<long>(k);
                }
            }
            line->chars.push_back(c);
            line->width += static_cast<float>(c.advance);
            if (cp == U' ' || isWide(cp)) breakAfter = static_cast<long>(line->chars.size()) - 1;
        }
    }
    finish(lines.back());
    return lines;
}

float totalHeight(const std::vector<Line>& lines, float spacing) {
    float h = 0;
    for (const Line& l : lines) h += static_cast<float>(l.height) * spacing;
    return h;
}

// Width is checked too, since an unwrapped line or a single broad character can exceed the
// rectangle.
bool fits(const std::vector<Line>& lines, const TextDraw& t) {
    if (totalHeight(lines, t.lineSpacing) > t.rect.height) return false;
    for (const Line& l : lines) {
        if (l.width > t.rect.width) return false;
    }
    return true;
}

}  // namespace

// A wrong lead byte, a sequence cut off by the end or a bad continuation byte gives one U+FFFD and
// skips one byte, so decoding resumes at the very next byte.
std::vector<char32_t> TextLayout::decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xC3 one, 0xE2 two, 0xF0 three. A stray 0x80
        // gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For 0xC3 0xA9 it is 0x1F, leaving 3, and 3 * 64
        // + 0x29 is U+00E9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (bad) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextLayout::Result TextLayout::layout(const TextDraw& t, FontCache& fonts) {
    Result result;
    int size = t.fontSize;
    std::vector<Line> lines;
    if (t.bestFit) {
        // The largest size that fits, by bisection: fitting only gets easier as the size shrinks.
        int lo = std::max(1, t.minSize), hi = std::max(lo, t.maxSize);
        // The smallest size is taken untested, so there is a layout even when no size fits.
        lines = breakLines(t, lo, fonts);
        size = lo;
        while (lo < hi) {
            // Rounding up keeps mid above lo, without which the loop would never end at hi = lo +
            // 1. From 10 to 20 it tries 15, then 18 if that fits.
            int mid = (lo + hi + 1) / 2;
            auto candidate = breakLines(t, mid, fonts);
            if (fits(candidate, t)) {
                lo = mid;
                lines = std::move(candidate);
                size = mid;
            } else {
                hi = mid - 1;
            }
        }
    } else {
        lines = breakLines(t, size, fonts);
    }
    result.fontSize = size;
    if (t.truncate) {
        float h = 0;
        std::size_t keep = 0;
        for (const Line& l : lines) {
            // Half a pixel of tolerance keeps a last line that only just overshoots.
            if (h + static_cast<float>(l.height) * t.lineSpacing > t.rect.height + 0.5f) break;
            h += static_cast<float>(l.height) * t.lineSpacing;
            ++keep;
        }
        lines.resize(keep);
    }
    // The alignment counts row by row: 5 gives column 2 and row 1, so right-aligned at mid-height.
    // Times 0.5, these become shares of 0, a half or all of the free space.
    int column = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    float height = totalHeight(lines, t.lineSpacing);
    float y = t.rect.y + (t.rect.height - height) * static_cast<float>(row) * 0.5f;
    for (const Line& l : lines) {
        float x = t.rect.x + (t.rect.width - l.width) * static_cast<float>(column) * 0.5f;
        // Only the placed position is rounded; y itself stays exact, so fractional spacing does
        // not add up to a drift.
        float lineTop = std::round(y);
        for (const Char& c : l.chars) {
            // Smaller runs sit on the line's baseline area, at its bottom.
            float drop = static_cast<float>(l.height - fonts.lineHeight(c.px));
            result.glyphs.push_back({c.cp, c.px, std::round(x), lineTop + drop, c.color});
            x += static_cast<float>(c.advance);
        }
        y += static_cast<float>(l.height) * t.lineSpacing;
    }
    return result;
}

}  // namespace platform
