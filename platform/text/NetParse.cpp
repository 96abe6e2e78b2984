/*
 * Parses numbers in two stages: an internal parser returns an optional that is empty unless the
 * whole text was consumed, and orFallback turns it into the value and ok pair of the public calls.
 * Both parsers trim white space and take the sign first, because std::from_chars skips no white
 * space and accepts no leading '+'. Integers are then read unsigned and checked against the target
 * range; decimals are first rewritten into a plain form that from_chars understands. Calls share
 * no state.
 */
#include "platform/text/NetParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Narrows the view without copying, so the result points into the caller's text; text of white
// space alone becomes empty.
std::string_view trimWhite(std::string_view s) {
    while (!s.empty() && isWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && isWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Strips one leading sign; returns true for '-'.
bool takeSign(std::string_view& s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        bool minus = s.front() == '-';
        s.remove_prefix(1);
        return minus;
    }
    return false;
}

// Lowers ASCII letters of a only, so b must already be lower case.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    std::string_view s = trimWhite(text);
    bool minus = takeSign(s);
    // Requiring a digit here rejects empty text and a second sign, as in "+-5".
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // An overflow of 64 bits fails through ec, trailing characters such as the "x" in "12x"
    // through ptr.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    // min is -(max + 1) for both widths, so a negative text may reach one further.
    std::uint64_t limit = static_cast<std::uint64_t>(max) + (minus ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (!minus) return static_cast<std::int64_t>(magnitude);
    // The lowest value is returned directly because its magnitude does not fit the signed type:
    // for Int64, 2^63 cannot be cast and then negated.
    return magnitude == limit ? min : -static_cast<std::int64_t>(magnitude);
}

// The decimal text in the form std::from_chars reads, or nothing when it is not a number.
std::optional<std::string> normalizeDecimal(std::string_view s, NetParse::Comma comma) {
    // "1,000.5" becomes "1000.5" under Comma::Group; under Comma::Decimal it fails at its second
    // separator, while "1,5" becomes "1.5".
    std::string plain;
    bool digits = false;
    bool point = false;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = true;
        } else if (c == '.' || (c == ',' && comma == NetParse::Comma::Decimal)) {
            if (point) return std::nullopt;
            point = true;
            plain.push_back('.');
        } else if (c == ',' && digits && !point) {
            // Group sizes are not checked, so "1,5" reads as 15 here. A comma before the first
            // digit or after the point ends the loop and fails the parse.
            continue;  // group separator
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
        std::size_t first = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') plain.push_back(s[i++]);
        // An exponent needs at least one digit: "1e" and "1e+" are rejected.
        if (i == first) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return plain;
}

template <class T>
std::optional<T> parseDecimal(std::string_view text, NetParse::Comma comma) {
    std::string_view s = trimWhite(text);
    bool minus = takeSign(s);
    // The sign is applied to the finished magnitude, so "-0" keeps its negative zero and
    // "-infinity" works; NaN ignores it.
    T sign = minus ? T(-1) : T(1);
    if (equalsIgnoreCase(s, "nan")) return std::numeric_limits<T>::quiet_NaN();
    if (equalsIgnoreCase(s, "infinity")) return sign * std::numeric_limits<T>::infinity();
    std::optional<std::string> plain = normalizeDecimal(s, comma);
    if (!plain) return std::nullopt;
    const char* end = plain->data() + plain->size();
    T value{};
    auto r = std::from_chars(plain->data(), end, value);
    // from_chars reports overflow and underflow with the same error and leaves value untouched, so
    // a wider read tells them apart: as a float, "1e39" gives infinity and "1e-60" gives zero.
    if (r.ec == std::errc::result_out_of_range) {
        long double wide = 0;
        std::from_chars(plain->data(), end, wide);
        return sign * (std::fabs(wide) >= 1 ? std::numeric_limits<T>::infinity() : T(0));
    }
    if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return sign * value;
}

template <class T, class F>
NetParse::Result<T> orFallback(std::optional<F> parsed, T fallback) {
    // The cast below loses nothing for Int, since parseInteger has already limited the result to
    // the int range.
    if (!parsed) return {fallback, false};
    return {static_cast<T>(*parsed), true};
}

}  // namespace

NetParse::Result<int> NetParse::Int(std::string_view text, int fallback) {
    return orFallback(parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                      fallback);
}

NetParse::Result<std::int64_t> NetParse::Int64(std::string_view text, std::int64_t fallback) {
    return orFallback(parseInteger(text, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()),
                      fallback);
}

NetParse::Result<float> NetParse::Float(std::string_view text, float fallback, Comma comma) {
    return orFallback(parseDecimal<float>(text, comma), fallback);
}

NetParse::Result<double> NetParse::Double(std::string_view text, double fallback, Comma comma) {
    return orFallback(parseDecimal<double>(text, comma), fallback);
}

}  // namespace platform
