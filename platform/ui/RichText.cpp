/*
 * Scans the text once from left to right, sending plain stretches to the parser's append and the
 * body of each bracket pair to its tag function. Open tags live on a stack whose top gives the
 * current colour and size, so append can style text without knowing which tags led there. A tag
 * that is refused goes back through append as ordinary text, brackets included. Tags still open at
 * the end need no closing; their style simply runs to the last character.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

// Returns -1 for anything but a hex digit, which parseColor uses to reject the whole colour.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> parseColor(std::string_view v) {
    // The length check keeps a lone quote from matching itself as both the opening and the closing
    // one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        // The lengths include the '#', so six or eight digits pass. With six, the loop fills three
        // channels and alpha keeps its 255: #FF8000 gives 255, 128, 0, 255.
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        int ch[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < (v.size() - 1) / 2; ++i) {
            int hi = hexValue(v[1 + 2 * i]), lo = hexValue(v[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            ch[i] = hi * 16 + lo;
        }
        return Color::fromBytes(ch[0], ch[1], ch[2], ch[3]);
    }
    static const std::pair<std::string_view, Color> named[] = {
        {"red", {1, 0, 0}},
        {"green", Color::fromBytes(0, 128, 0)},
        {"blue", {0, 0, 1}},
        {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},
        {"yellow", Color::fromBytes(255, 255, 0)},
        {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},
        {"grey", Color::fromBytes(128, 128, 128)},
        {"gray", Color::fromBytes(128, 128, 128)},
        {"orange", Color::fromBytes(255, 165, 0)},
        {"purple", Color::fromBytes(128, 0, 128)},
        {"brown", Color::fromBytes(165, 42, 42)},
        {"lime", {0, 1, 0}},
        {"navy", Color::fromBytes(0, 0, 128)},
        {"silver", Color::fromBytes(192, 192, 192)},
    };
    // Names are compared exactly, so "Red" finds nothing and its tag stays in the text.
    for (const auto& [name, c] : named) {
        if (v == name) return c;
    }
    return std::nullopt;
}

enum class TagKind { Color, Size, Bold, Italic };

// Holds the complete style in force inside the tag, not just what the tag changed, so popping an
// entry is enough to restore the style around it. A size of 0 means that no size tag applies.
struct Open {
    TagKind kind;
    Color color;
    int size;
};

struct Parser {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    Color base;

    Color color() const { return stack.empty() ? base : stack.back().color; }
    int size() const { return stack.empty() ? 0 : stack.back().size; }

    // Extends the last run when the style is unchanged, so dropped bold tags and refused tags
    // don't split the text: "a<b>b</b>c" becomes the single run "abc".
    void append(std::string_view s) {
        if (s.empty()) return;
        if (!runs.empty() && runs.back().color == color() && runs.back().size == size()) {
            runs.back().text.append(s);
        } else {
            runs.push_back({std::string(s), color(), size()});
        }
    }

    // Applies the tag between '<' and '>'; false when it is not one we understand.
    bool tag(std::string_view body) {
        if (!body.empty() && body[0] == '/') {
            std::string_view name = body.substr(1);
            TagKind kind;
            if (name == "color")
                kind = TagKind::Color;
            else if (name == "size")
                kind = TagKind::Size;
            else if (name == "b")
                kind = TagKind::Bold;
            else if (name == "i")
                kind = TagKind::Italic;
            else
                return false;
            // Only the innermost open tag can be closed. In "<color=red><b>x</color>y" the closing
            // tag meets the bold entry, stays visible, and y is still red.
            if (stack.empty() || stack.back().kind != kind) return false;
            stack.pop_back();
            return true;
        }
        if (body == "b" || body == "i") {
            stack.push_back({body == "b" ? TagKind::Bold : TagKind::Italic, color(), size()});
            return true;
        }
        std::size_t eq = body.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = body.substr(0, eq), value = body.substr(eq + 1);
        if (name == "color") {
            auto c = parseColor(value);
            if (!c) return false;
            Color tinted = *c;
            stack.push_back({TagKind::Color, tinted, size()});
            return true;
        }
        if (name == "size") {
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            int n = 0;
            auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The number must use up the whole value: "12px" stops at the p and is refused, as are
            // zero, negative numbers and those too large for an int.
            if (err != std::errc() || end != value.data() + value.size() || n <= 0) return false;
            stack.push_back({TagKind::Size, color(), n});
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view text, Color base, bool tagsEnabled) {
    Parser p;
    p.base = base;
    if (!tagsEnabled) {
        p.append(text);
        return p.runs;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            p.append(text.substr(i));
            break;
        }
        p.append(text.substr(i, lt - i));
        std::size_t gt = text.find('>', lt + 1);
        std::size_t nextLt = text.find('<', lt + 1);
        // A '<' with no '>' before the next '<' is plain text. In "1 < 2 <b>x" the first bracket
        // is kept and scanning resumes just behind it, so the real tag is still found.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            p.append(text.substr(lt, 1));
            i = lt + 1;
            continue;
        }
        if (!p.tag(text.substr(lt + 1, gt - lt - 1))) p.append(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    return p.runs;
}

// The base colour passed here has no effect on the result, since only the text of the runs is
// joined.
std::string RichText::visibleText(std::string_view text, bool tagsEnabled) {
    std::string out;
    for (const TextRun& r : parse(text, Color::white(), tagsEnabled)) out += r.text;
    return out;
}

}  // namespace platform
