/*
 * Turns JSON text into the flat pools of a TableDocument, using a loop and an explicit stack of
 * frames instead of recursion. A finished value joins the pending members or elements of its
 * container; when that container closes, its pending range moves to the pools as one run, and the
 * container itself becomes a finished value. Strings without escapes are views into the text, the
 * others into strings kept in the document. A stop with no recorded failure means a syntax error,
 * and the text is then read a second time by SyntaxErrorLocator to word the message.
 */
#include "platform/tables/TableJsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Kind = TableValue::Kind;
using Failure = TableJsonParser::Failure;

// Objects with more members than this find a repeated key through a hash set; smaller ones
// (every row) through a scan of the members read so far.
constexpr std::size_t kScanLimit = 24;

// The place of a failure: the key last read in the root object names the row, the key last
// read in the row names the column.
template <class Frames>
Failure failureAt(const Frames& stack, std::string what) {
    // With {"a":{"b":[{"c": the row is a and the column b, however deep the reading has gone. A
    // list at either depth leaves its part empty. A key stays set after its value ends, so an
    // error found between two members names the earlier one.
    Failure failure{std::move(what), {}, {}};
    if (stack.size() >= 1 && stack[0].object) failure.rowKey = stack[0].key;
    if (stack.size() >= 2 && stack[1].object) failure.column = stack[1].key;
    return failure;
}

// Compares the range directly, so a negative char is simply no digit; std::isdigit would be
// undefined for it.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Describes a syntax error with the general parser's own message (position, token, what was
// expected), so a broken resource reads as it always has. Runs only on a rejected text.
class SyntaxErrorLocator {
public:
    using Json = nlohmann::json;

    // Scalars are accepted and dropped; returning true keeps the parse going until it reaches the
    // error.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(true); }
    bool key(Json::string_t& name) {
        // Key events arrive between start_object and end_object, so there is a frame to write to.
        stack_.back().key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // The containers open at the error are still on the stack here, which is what gives the
        // row and column.
        failure_ = failureAt(stack_, ex.what());
        return false;
    }

    static Failure locate(std::string_view text) {
        SyntaxErrorLocator locator;
        // If the general parser accepts the text, no failure was recorded and there is nothing to
        // dereference, hence the fixed message.
        if (Json::sax_parse(text, &locator) || !locator.failure_)
            return Failure{"parse error: the text is not the JSON the reader takes", {}, {}};
        return *locator.failure_;
    }

private:
    struct Frame {
        bool object;
        std::string key;
    };

    bool open(bool object) {
        stack_.push_back(Frame{object, {}});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
    std::optional<Failure> failure_;
};

// The pending vectors work as stacks shared by the open containers. Inner containers close first,
// so the items from a frame's start to the end of its vector belong to the innermost open
// container of that kind.
class Parser {
public:
    Parser(std::string_view text, TableValue& root, std::vector<TableValue>& elements,
           std::vector<TableMember>& members, std::deque<std::string>& unescaped)
        : p_(text.data()),
          end_(text.data() + text.size()),
          root_(root),
          elements_(elements),
          members_(members),
          unescaped_(unescaped) {
        // A row costs about one member per 16 bytes of text.
        members_.reserve(text.size() / 16);
    }

    // False on failure: failure() says which, or nothing for a syntax error.
    bool run();
    const std::optional<Failure>& failure() const { return failure_; }

private:
    struct Frame {
        bool object;
        // An index into pendingMembers_ for an object and into pendingElements_ for a list.
        std::size_t start;                          // first pending element or member
        std::string_view key;                       // objects: the key last read
        std::unordered_set<std::string_view> keys;  // objects past kScanLimit: every key
    };

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Tests the bound first, so it is false at the end of the text and callers may use it there.
    bool at(char c) const { return p_ < end_ && *p_ == c; }
    // Leaves failure_ unset, which is how parse() tells a syntax error from a breach of the
    // format's own rules.
    bool syntax() { return false; }
    // Call it while the frames are still open: the row and column come from stack_.
    bool fail(std::string what) {
        failure_ = failureAt(stack_, std::move(what));
        return false;
    }

    void open(bool object) {
        stack_.push_back(Frame{object, object ? pendingMembers_.size() : pendingElements_.size(), {}, {}});
    }
    TableValue close();
    void add(const TableValue& value);
    bool readKey();
    bool isNewKey(Frame& frame, std::string_view key);
    bool readLiteral(std::string_view word);
    bool readString(std::string_view& out);
    bool readEscapedString(const char* start, std::string_view& out);
    bool readEscape(std::string& out);
    bool readHex4(std::uint32_t& out);
    bool skipUtf8();
    bool readNumber(TableValue& value);
    bool readFloat(std::string_view text, TableValue& value);

    const char* p_;
    const char* end_;
    TableValue& root_;
    std::vector<TableValue>& elements_;
    std::vector<TableMember>& members_;
    std::deque<std::string>& unescaped_;
    std::vector<Frame> stack_;
    // Members and elements of the open containers; a container moves its own into the pools
    // when it closes, so every list and object is one contiguous range.
    std::vector<TableMember> pendingMembers_;
    std::vector<TableValue> pendingElements_;
    std::optional<Failure> failure_;
};

bool Parser::run() {
    // No JSON value begins with this byte, so a text that does must carry the complete three-byte
    // mark.
    if (at('\xEF')) {
        if (end_ - p_ < 3 || std::memcmp(p_, "\xEF\xBB\xBF", 3) != 0) return syntax();
        p_ += 3;
    }
    // A turn starts where a value is due. Opening a non-empty container uses continue to read its
    // first child; break leaves the switch with a complete value.
    for (;;) {
        TableValue value;
        skipSpace();
        if (p_ == end_) return syntax();
        switch (*p_) {
            case '{':
                ++p_;
                open(true);
                skipSpace();
                // The empty object is settled here because readKey() insists on a key. That is
                // also what refuses the trailing comma in {"a":1,}.
                if (at('}')) {
                    ++p_;
                    value = close();
                    break;
                }
                if (!readKey()) return false;
                continue;
            case '[':
                ++p_;
                open(false);
                skipSpace();
                if (at(']')) {
                    ++p_;
                    value = close();
                    break;
                }
                continue;
            case '"':
                value.kind = Kind::String;
                if (!readString(value.text)) return false;
                break;
            case 't':
            case 'f':
                value.kind = Kind::Boolean;
                value.boolean = *p_ == 't';
                if (!readLiteral(value.boolean ? "true" : "false")) return false;
                break;
            case 'n':
                // No kind is assigned for null: the value is stored just as it was constructed.
                if (!readLiteral("null")) return false;
                break;
            // Anything that starts no other value is tried as a number, so the bracket in [1,] is
            // refused by readNumber().
            default:
                if (!readNumber(value)) return false;
                break;
        }
        // A value is complete: it joins its container, and may complete that one in turn.
        for (;;) {
            // For [[1]], the 1 joins the inner list; the first bracket closes that list, which
            // joins the outer one on the next turn; the second bracket empties the stack, and the
            // outer list becomes the root.
            if (stack_.empty()) {
                root_ = value;
                skipSpace();
                // The general parser takes a NUL byte for the end of the text.
                return p_ == end_ || *p_ == '\0' || syntax();
            }
            add(value);
            skipSpace();
            if (p_ == end_) return syntax();
            const bool object = stack_.back().object;
            if (*p_ == ',') {
                ++p_;
                // In an object a comma must lead to another key; in a list the outer loop reads
                // the next value directly.
                if (object && !readKey()) return false;
                break;
            }
            if (*p_ != (object ? '}' : ']')) return syntax();
            ++p_;
            value = close();
        }
    }
}

// Children reach the pools before their parent. In {"a":{"b":1,"c":2}} the inner object gets first
// 0 and size 2, then the outer one first 2 and size 1. Only the moved items are cut from the
// pending vector, so those of enclosing containers stay.
TableValue Parser::close() {
    const Frame& frame = stack_.back();
    TableValue value;
    if (frame.object) {
        value.kind = Kind::Object;
        value.first = static_cast<std::uint32_t>(members_.size());
        value.size = static_cast<std::uint32_t>(pendingMembers_.size() - frame.start);
        members_.insert(members_.end(), pendingMembers_.begin() + frame.start, pendingMembers_.end());
        pendingMembers_.resize(frame.start);
    } else {
        value.kind = Kind::List;
        value.first = static_cast<std::uint32_t>(elements_.size());
        value.size = static_cast<std::uint32_t>(pendingElements_.size() - frame.start);
        elements_.insert(elements_.end(), pendingElements_.begin() + frame.start, pendingElements_.end());
        pendingElements_.resize(frame.start);
    }
    // Ends the life of the frame reference, so it has to follow the last use of frame.start.
    stack_.pop_back();
    return value;
}

void Parser::add(const TableValue& value) {
    Frame& frame = stack_.back();
    if (frame.object) {
        // Nested containers have frames of their own, so frame.key is still the key that
        // introduced this value.
        pendingMembers_.push_back(TableMember{frame.key, value});
    } else {
        pendingElements_.push_back(value);
    }
}

// Leaves p_ just after the colon, where run() expects the value.
bool Parser::readKey() {
    skipSpace();
    if (!at('"')) return syntax();
    std::string_view key;
    if (!readString(key)) return false;
    Frame& frame = stack_.back();
    // Set before the duplicate check, so the failure names the repeated key itself.
    frame.key = key;
    if (!isNewKey(frame, key)) return fail("the same key appears twice");
    skipSpace();
    if (!at(':')) return syntax();
    ++p_;
    return true;
}

bool Parser::isNewKey(Frame& frame, std::string_view key) {
    const std::size_t count = pendingMembers_.size() - frame.start;
    if (count < kScanLimit) {
        for (std::size_t i = frame.start; i < pendingMembers_.size(); ++i) {
            if (pendingMembers_[i].name == key) return false;
        }
        return true;
    }
    // Reached first at the 25th key, with 24 members pending: the set is filled from those, and
    // from then on a single insert both tests and records a key.
    if (frame.keys.empty()) {
        frame.keys.reserve(count * 2);
        for (std::size_t i = frame.start; i < pendingMembers_.size(); ++i)
            frame.keys.insert(pendingMembers_[i].name);
    }
    return frame.keys.insert(key).second;
}

// The length is compared first, so memcmp stays inside the text. Only the word itself is checked:
// in truex the x is left for run() to refuse.
bool Parser::readLiteral(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
        return syntax();
    p_ += word.size();
    return true;
}

// Expects p_ at the opening quote and leaves it after the closing one. Nothing is copied unless a
// backslash turns up; then readEscapedString() takes over, with start marking the part already
// checked.
bool Parser::readString(std::string_view& out) {
    const char* start = ++p_;
    while (p_ < end_) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // pass for control characters.
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            out = std::string_view(start, static_cast<std::size_t>(p_ - start));
            ++p_;
            return true;
        }
        if (c == '\\') return readEscapedString(start, out);
        if (c < 0x20) return syntax();
        if (c < 0x80) {
            ++p_;
        } else if (!skipUtf8()) {
            return syntax();
        }
    }
    return syntax();
}

bool Parser::readEscapedString(const char* start, std::string_view& out) {
    // Begins with the text before the backslash: for ab\n that is ab. A deque leaves its existing
    // strings in place when it grows at the end, so views into earlier ones stay valid.
    std::string& text = unescaped_.emplace_back(start, p_);
    while (p_ < end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            // Taken when the string is complete, since a view made earlier could dangle once text
            // grows.
            out = text;
            ++p_;
            return true;
        }
        if (c == '\\') {
            if (!readEscape(text)) return false;
        } else if (c < 0x20) {
            return syntax();
        } else if (c < 0x80) {
            text.push_back(static_cast<char>(c));
            ++p_;
        } else {
            const char* from = p_;
            if (!skipUtf8()) return syntax();
            text.append(from, p_);
        }
    }
    return syntax();
}

// Expects p_ at the backslash, appends the decoded character to out as UTF-8 and leaves p_ after
// the escape.
bool Parser::readEscape(std::string& out) {
    ++p_;
    if (p_ == end_) return syntax();
    const char c = *p_++;
    switch (c) {
        case '"':
        case '\\':
        case '/':
            out.push_back(c);
            return true;
        case 'b':
            out.push_back('\b');
            return true;
        case 'f':
            out.push_back('\f');
            return true;
        case 'n':
            out.push_back('\n');
            return true;
        case 'r':
            out.push_back('\r');
            return true;
        case 't':
            out.push_back('\t');
            return true;
        case 'u':
            break;
        default:
            return syntax();
    }
    std::uint32_t code = 0;
    if (!readHex4(code)) return syntax();
    // A low surrogate with no high one before it stands for no character.
    if (code >= 0xDC00 && code <= 0xDFFF) return syntax();
    if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return syntax();
        p_ += 2;
        if (!readHex4(low) || low < 0xDC00 || low > 0xDFFF) return syntax();
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return true;
}

// Takes both letter cases: 00e9 gives 14 * 16 + 9 = 233. On a bad digit p_ has already moved,
// which does not matter because the callers give up the parse.
bool Parser::readHex4(std::uint32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *p_++;
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        out = out * 16 + digit;
    }
    return true;
}

// One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, nothing
// past U+10FFFF), the first byte at p_.
bool Parser::skipUtf8() {
    const auto lead = static_cast<unsigned char>(*p_);
    int trail = 0;
    // These bounds hold for the second byte alone; later bytes need just the 10xxxxxx pattern.
    unsigned char low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
    } else if (lead == 0xE0) {
        // A second byte below 0xA0 would be an overlong form of a code under 0x800.
        trail = 2, low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        trail = 2;
    } else if (lead == 0xED) {
        // ED A0 80 would be U+D800, the first surrogate, so the second byte stops at 0x9F.
        trail = 2, high = 0x9F;
    } else if (lead == 0xF0) {
        trail = 3, low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        trail = 3;
    } else if (lead == 0xF4) {
        // F4 90 80 80 would be U+110000, one past the last code point.
        trail = 3, high = 0x8F;
    } else {
        return false;
    }
    // The sequence takes trail + 1 bytes, so having exactly trail left is too few.
    if (end_ - p_ <= trail) return false;
    const auto second = static_cast<unsigned char>(p_[1]);
    if (second < low || second > high) return false;
    for (int i = 2; i <= trail; ++i) {
        if ((static_cast<unsigned char>(p_[i]) & 0xC0) != 0x80) return false;
    }
    p_ += trail + 1;
    return true;
}

bool Parser::readNumber(TableValue& value) {
    const char* start = p_;
    const bool negative = at('-');
    if (negative) ++p_;
    if (p_ == end_ || !isDigit(*p_)) return syntax();
    std::uint64_t magnitude = 0;
    bool overflow = false;
    // A leading zero is the whole integer part: in 012 the 1 is left over and run() refuses it.
    if (*p_ == '0') {
        ++p_;
    } else {
        for (; p_ < end_ && isDigit(*p_); ++p_) {
            const auto digit = static_cast<std::uint64_t>(*p_ - '0');
            // Rearranged so that the test itself cannot overflow. After 1844674407370955161 a
            // digit 5 still fits, giving the 64-bit maximum, while a 6 sets overflow. The loop
            // goes on past that, so the float conversion sees the full text.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
                overflow = true;
            } else {
                magnitude = magnitude * 10 + digit;
            }
        }
    }
    // The spelling decides, not the value: 1.0 and 1e3 are floats.
    bool integral = true;
    if (at('.')) {
        ++p_;
        if (p_ == end_ || !isDigit(*p_)) return syntax();
        while (p_ < end_ && isDigit(*p_)) ++p_;
        integral = false;
    }
    if (at('e') || at('E')) {
        ++p_;
        if (at('+') || at('-')) ++p_;
        if (p_ == end_ || !isDigit(*p_)) return syntax();
        while (p_ < end_ && isDigit(*p_)) ++p_;
        integral = false;
    }
    // Integers beyond 64 bits are read as floats, as the general parser does.
    constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
    if (integral && !overflow && (!negative || magnitude <= kMinMagnitude)) {
        if (negative) {
            // A minus sign makes an Integer, even for -0; without one the number is Unsigned. The
            // lowest value has its own branch because its magnitude does not fit in int64_t and
            // could not be negated.
            value.kind = Kind::Integer;
            value.integer = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                       : -static_cast<std::int64_t>(magnitude);
        } else {
            value.kind = Kind::Unsigned;
            value.unsignedInteger = magnitude;
        }
        return true;
    }
    return readFloat(std::string_view(start, static_cast<std::size_t>(p_ - start)), value);
}

bool Parser::readFloat(std::string_view text, TableValue& value) {
    float parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec == std::errc() && ptr == end) {
        value.kind = Kind::Float;
        // Widening a float to double is exact, so casting back gives the same float.
        value.number = static_cast<double>(parsed);
        return true;
    }
    // Beyond double's range the general parser refuses the number itself: a syntax error.
    if (!std::isfinite(std::strtod(std::string(text).c_str(), nullptr))) return syntax();
    // Reached by 1e39, which a double holds but a float does not; 1e400 is infinite even as a
    // double and was refused above. The copy made for strtod gives it the terminating NUL that a
    // view lacks.
    return fail(fmt::format("number {} is outside the float range", text));
}

}  // namespace

std::optional<TableJsonParser::Failure> TableJsonParser::parse(std::string_view text,
                                                               TableDocument& document) {
    // The pools have to start empty, as a container's first index is the pool's size when it
    // closes.
    document = TableDocument();
    Parser parser(text, document.root_, document.elements_, document.members_, document.unescaped_);
    if (parser.run()) return std::nullopt;
    // Drops whatever was read before the error. The recorded failure holds copies of its keys, so
    // it survives the loss of the unescaped strings.
    document = TableDocument();
    if (parser.failure()) return parser.failure();
    return SyntaxErrorLocator::locate(text);
}

}  // namespace platform
