/*
 * Expands composite format texts into finished strings, and formats single values by a format of
 * their own. FormatArgs walks the text once from left to right, copying plain characters, folding
 * doubled braces and handing items to parseItem; formatValue then turns the chosen argument into
 * text by its kind. A fault does not stop the walk: it sets a flag, and the format is reported
 * once the output is complete. The set of reported texts is the state shared between calls, and a
 * mutex guards it.
 */
#include "platform/text/NetFormat.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <optional>
#include <unordered_set>

#include "platform/text/NetNumberFormat.h"

namespace platform {
namespace {

// The runtime's own limits on an item's index and width.
constexpr std::size_t kMaxIndex = 1000000;
constexpr std::size_t kMaxWidth = 1000000;
// Distinct bad texts reported at warning level; a bad counter format would otherwise log every frame.
constexpr std::size_t kMaxReported = 256;

void reportBadFormat(std::string_view format) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    std::lock_guard lock(mutex);
    // The size test runs first, so once the set holds 256 texts nothing more is inserted and new
    // texts too go to debug level. A repeated text fails the insert and takes the same branch.
    if (reported.size() < kMaxReported && reported.emplace(format).second) {
        spdlog::warn("text format: malformed format text \"{}\"", format);
    } else {
        spdlog::debug("text format: malformed format text \"{}\"", format);
    }
}

struct Item {
    std::size_t index = 0;
    std::size_t width = 0;
    bool leftAlign = false;
    // An owned string, not a view, because doubled braces shrink to one while it is read.
    std::string format;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "{index[,alignment][:format]}" starting at the '{' at `pos`; on success `pos` is past the '}'.
std::optional<Item> parseItem(std::string_view text, std::size_t& pos) {
    std::size_t j = pos + 1;
    auto skipSpaces = [&] {
        while (j < text.size() && text[j] == ' ') ++j;
    };
    auto readNumber = [&](std::size_t limit) -> std::optional<std::size_t> {
        if (j >= text.size() || !isDigit(text[j])) return std::nullopt;
        std::size_t value = 0;
        while (j < text.size() && isDigit(text[j])) {
            value = value * 10 + static_cast<std::size_t>(text[j++] - '0');
            // Testing the limit after each digit keeps the value small enough that the next
            // multiplication cannot overflow. The limit itself is refused: a width of 999999
            // passes and 1000000 fails.
            if (value >= limit) return std::nullopt;
        }
        return value;
    };
    Item item;
    auto index = readNumber(kMaxIndex);
    if (!index) return std::nullopt;
    item.index = *index;
    skipSpaces();
    if (j < text.size() && text[j] == ',') {
        ++j;
        skipSpaces();
        if (j < text.size() && text[j] == '-') {
            item.leftAlign = true;
            ++j;
        }
        auto width = readNumber(kMaxWidth);
        if (!width) return std::nullopt;
        item.width = *width;
        skipSpaces();
    }
    if (j < text.size() && text[j] == ':') {
        ++j;
        while (true) {
            if (j >= text.size()) return std::nullopt;
            char c = text[j];
            // In "{0:a}}b}" the pair puts a '}' into the format and the single one ends it, so the
            // format is "a}b".
            bool doubled = j + 1 < text.size() && text[j + 1] == c;
            if (c == '{') {
                if (!doubled) return std::nullopt;
                item.format.push_back('{');
                j += 2;
            } else if (c == '}') {
                if (!doubled) break;
                item.format.push_back('}');
                j += 2;
            } else {
                item.format.push_back(c);
                ++j;
            }
        }
    }
    if (j >= text.size() || text[j] != '}') return std::nullopt;
    // The caller's position changes only here, so a failed parse leaves it at the opening brace.
    pos = j + 1;
    return item;
}

// Characters as the reader counts them: UTF-8 continuation bytes do not start one.
std::size_t textLength(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Replaces what `out` held. When a number formatter returns false the format was refused, yet
// `out` still holds the text to use.
bool formatValue(const FormatArg& value, std::string_view format, std::string& out) {
    switch (value.kind()) {
        case FormatArg::Kind::Int32:
            return NetNumberFormat::formatInt(value.asInt64(), 32, format, out);
        case FormatArg::Kind::Int64:
            return NetNumberFormat::formatInt(value.asInt64(), 64, format, out);
        case FormatArg::Kind::UInt64:
            return NetNumberFormat::formatUInt(value.asUInt64(), format, out);
        case FormatArg::Kind::Float:
            return NetNumberFormat::formatFloat(value.asFloat(), format, out);
        case FormatArg::Kind::Double:
            return NetNumberFormat::formatDouble(value.asDouble(), format, out);
        // Texts and truth values take no format, as in the runtime.
        case FormatArg::Kind::Bool:
            out = value.asBool() ? "True" : "False";
            return true;
        case FormatArg::Kind::String:
            out.assign(value.asString());
            return true;
    }
    return false;
}

}  // namespace

std::string NetFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool bad = false;
    std::string piece;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            // A lone '}' is an error in the runtime; it is kept as written.
            bad = bad || !doubled;
            out.push_back('}');
            i += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (doubled) {
            out.push_back('{');
            i += 2;
            continue;
        }
        std::size_t start = i;
        std::optional<Item> item = parseItem(format, i);
        if (!item || item->index >= args.size()) {
            // Recovery works from `start`, since `i` has already moved on when the item parsed but
            // its index is too high. With one argument, "{5} x" copies "{5}" and goes on at the
            // space; without a '}' the rest of the text is copied.
            std::size_t close = format.find('}', start + 1);
            std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out.append(format.substr(start, end - start));
            i = end;
            bad = true;
            continue;
        }
        if (!formatValue(args[item->index], item->format, piece)) bad = true;
        std::size_t length = textLength(piece);
        // Comparing first avoids unsigned wrap-around, and text longer than the width is kept
        // whole. For "{0,5}" and 42 the pad is 3.
        std::size_t pad = item->width > length ? item->width - length : 0;
        if (!item->leftAlign) out.append(pad, ' ');
        out += piece;
        if (item->leftAlign) out.append(pad, ' ');
    }
    if (bad) reportBadFormat(format);
    return out;
}

std::string NetFormat::ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    if (!formatValue(value, format, out)) reportBadFormat(format);
    return out;
}

}  // namespace platform
