/*
 * Turns integers and floating values into text by .NET numeric formats. A value is first reduced
 * to Digits, a digit string with a decimal scale, so that rounding and layout work on text and no
 * longer on binary numbers. parseStandard then chooses the path: a letter with an optional
 * precision goes through the standard formats, and other formats go through appendCustom, which
 * picks a section, tokenizes it, measures it, rounds and writes. The public functions replace the
 * output and return false for a malformed format, still leaving text to use; for a refused
 * standard format that is the general form. Nothing is kept between calls.
 */
#include "platform/text/NetNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// A decimal number as significant digits: value = 0.d1d2d3... x 10^scale.
// No leading or trailing zeros are kept; zero has no digits and scale 0.
struct Digits {
    // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1.
    std::string d;
    int scale = 0;
    bool negative = false;
    // Floating values keep their sign when they round to zero ("-0.0"), as the runtime does.
    bool floating = false;
};

constexpr int kMaxPrecision = 99;
// Significant digits the runtime computes before applying a custom pattern.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Below these digit counts the general format stays positional ("-60", not "-6E+01").
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

void trim(Digits& n) {
    std::size_t lead = 0;
    while (lead < n.d.size() && n.d[lead] == '0') ++lead;
    n.d.erase(0, lead);
    // Each leading zero removed moves the first digit one place down, so "005" with scale 1
    // becomes "5" with scale -1. Trailing zeros can go without touching the scale, because it
    // counts from the left.
    n.scale -= static_cast<int>(lead);
    while (!n.d.empty() && n.d.back() == '0') n.d.pop_back();
    if (n.d.empty()) n.scale = 0;
}

// Reads what std::to_chars wrote: [-]digits[.digits][e(+|-)digits].
Digits fromChars(std::string_view text) {
    Digits n;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    int beforePoint = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            n.d.push_back(c);
            if (!point) ++beforePoint;
        } else if (c == '.') {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (minus) exponent = -exponent;
    }
    // The digits before the point give the scale and the exponent shifts it: "1.25e+02" has one
    // digit before the point, so the scale is 1 + 2 = 3 and the value 0.125 x 10^3. Leading zeros
    // are counted here too, so trim must run after this.
    n.scale = beforePoint + exponent;
    trim(n);
    return n;
}

// The shortest digits that read back as the same value.
template <class T>
Digits shortestDigits(T v) {
    char buf[64];
    // The template keeps the argument's own type, and that matters: 0.1f gives the single digit 1
    // as a float, but would give a long tail of digits if it were widened to double first.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    Digits n = fromChars(std::string_view(buf, r.ptr - buf));
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    n.negative = std::signbit(v);
    n.floating = true;
    return n;
}

// Exact decimal expansion rounded to `decimals` places, ties to even (the IEEE rule the runtime's
// standard formats follow since Core 3.0: 0.125 "F2" is "0.12", 2.5 "F0" is "2").
Digits fixedDigits(double v, int decimals) {
    // Large enough for the widest request made here: a sign, 309 whole digits of the largest
    // double, the point and 101 decimals (99 plus the 2 that a percentage adds) take 412
    // characters.
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc{}) return shortestDigits(v);
    Digits n = fromChars(std::string_view(buf, r.ptr - buf));
    n.negative = std::signbit(v);
    n.floating = true;
    return n;
}

// The exact value rounded to `count` significant digits, ties to even.
Digits significantDigits(double v, int count) {
    char buf[512];
    // to_chars counts the digits after the point, and one digit stands before it, so 7 significant
    // digits need a precision of 6. The lower bound keeps the precision from going negative.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, std::max(count, 1) - 1);
    if (r.ec != std::errc{}) return shortestDigits(v);
    Digits n = fromChars(std::string_view(buf, r.ptr - buf));
    n.negative = std::signbit(v);
    n.floating = true;
    return n;
}

Digits integerDigits(std::uint64_t magnitude, bool negative) {
    Digits n;
    n.d = std::to_string(magnitude);
    // The scale is taken before trim drops trailing zeros, so 1200 becomes "12" with scale 4 and
    // keeps its size. Zero ends with no digits and scale 0.
    n.scale = static_cast<int>(n.d.size());
    n.negative = negative;
    trim(n);
    if (n.d.empty()) n.negative = false;
    return n;
}

// Keeps the first `pos` digits, rounding half up on the digit text (how the runtime rounds
// integers and custom patterns; floating digits reach here already exact to 15 or 7 places).
void roundAt(Digits& n, int pos) {
    if (pos < 0) {
        // A negative position means the value is below a tenth of the last place kept, so it can
        // only round to zero.
        n.d.clear();
    } else if (static_cast<std::size_t>(pos) < n.d.size()) {
        bool up = n.d[pos] >= '5';
        n.d.resize(pos);
        // Rounding up carries through trailing nines: "1299" cut to 3 digits becomes "129", loses
        // the 9 and ends as "13", still with scale 4, which is 1300. When all digits were nines,
        // or none were kept, a single 1 remains one place higher: "996" cut to 2 digits becomes
        // "1" with scale 4, which is 1000.
        if (up) {
            while (!n.d.empty() && n.d.back() == '9') n.d.pop_back();
            if (n.d.empty()) {
                n.d = "1";
                n.scale += 1;
            } else {
                n.d.back() = static_cast<char>(n.d.back() + 1);
            }
        }
    }
    trim(n);
    // An integer that rounds to zero loses its sign, while a floating value keeps it.
    if (n.d.empty() && !n.floating) n.negative = false;
}

// Positions outside the stored digits read as '0'. This restores the zeros that trim removed, on
// either side, so callers can index by place without checking the length.
char digitAt(const Digits& n, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < n.d.size() ? n.d[index] : '0';
}

void appendGrouped(std::string& out, const std::string& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in "1234567" that is before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

// "ddd.dd" with exactly `decimals` places, optionally grouped by thousands.
void appendFixed(std::string& out, const Digits& n, int decimals, bool groups) {
    std::string whole;
    if (n.scale > 0) {
        // The loop runs to the scale and not to the digit count, so "12" with scale 4 prints as
        // 1200.
        for (int i = 0; i < n.scale; ++i) whole.push_back(digitAt(n, i));
    } else {
        whole = "0";
    }
    if (groups) {
        appendGrouped(out, whole);
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out.push_back('.');
        // No rounding happens here, so digits past `decimals` are simply cut and the caller must
        // round first. A negative scale yields the zeros after the point: "5" with scale -1 and 2
        // decimals reads positions -1 and 0, giving "05".
        for (int k = 0; k < decimals; ++k) out.push_back(digitAt(n, n.scale + k));
    }
}

void appendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
    } else if (plusSign) {
        out.push_back('+');
    }
    // Widening before the negation keeps the lowest int from overflowing.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// "d.dddE+ddd" with `decimals` places after the point.
void appendScientific(std::string& out, const Digits& n, int decimals, char letter) {
    out.push_back(digitAt(n, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 1; k <= decimals; ++k) out.push_back(digitAt(n, k));
    }
    // The scale places the point before the first digit, but this form prints one digit ahead of
    // it, hence the minus 1: 1500 is "15" with scale 4 and exponent 3. Zero has no digits and
    // would otherwise show -1.
    appendExponent(out, n.d.empty() ? 0 : n.scale - 1, letter, 3, true);
}

// Positional while the exponent stays within (-5, maxDigits], scientific beyond.
void appendGeneral(std::string& out, const Digits& n, int maxDigits, char letter) {
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays positional, while 0.00001 has scale -4 and prints as "1E-05".
    // In the scientific case digPos becomes 1, so that one digit stands before the point.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t used = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) out.push_back(digitAt(n, i));
        // Zeros printed to fill up the whole part are not stored digits, so the count is capped.
        // Otherwise the append below would start past the end of the string and throw.
        used = std::min<std::size_t>(digPos, n.d.size());
    } else {
        out.push_back('0');
    }
    // The point is written only when digits or zeros follow it, so whole numbers and zero end
    // without one.
    if (used < n.d.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        out.append(n.d, used, std::string::npos);
    }
    if (scientific) appendExponent(out, n.scale - 1, letter, 2, true);
}

// A standard format is one letter and an optional precision; `valid` is false for a precision
// above 99. Anything else is a custom pattern.
bool parseStandard(std::string_view format, char& letter, int& precision, bool& valid) {
    valid = true;
    precision = -1;
    if (format.empty()) {
        letter = 'G';
        return true;
    }
    char c = format[0];
    // The result says whether the format is standard, and `valid` whether its precision is usable.
    // "F2" is standard, "F100" is standard but not valid, and "F2x" or "0.0" is a custom pattern.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    std::string_view rest = format.substr(1);
    if (!std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return false;
    letter = c;
    if (!rest.empty()) {
        // Nine digits always fit an int, so stoi below cannot throw for range. Longer precisions
        // are refused without being converted.
        if (rest.size() > 9) {
            valid = false;
            return true;
        }
        precision = std::stoi(std::string(rest));
        if (precision > kMaxPrecision) valid = false;
    }
    return true;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The standard formats shared by every type once the digits are known. Floating digits arrive
// already rounded to the precision; integer digits are rounded here.
bool appendStandard(std::string& out, Digits n, char letter, int precision, bool integer, int generalDigits) {
    // The digits come in by value because integers are scaled and rounded on the copy. An unknown
    // letter returns false with nothing appended, which lets the callers fall back to the general
    // form.
    switch (upper(letter)) {
        case 'F':
        case 'N': {
            int decimals = precision < 0 ? 2 : precision;
            if (integer) roundAt(n, n.scale + decimals);
            if (n.negative) out.push_back('-');
            appendFixed(out, n, decimals, upper(letter) == 'N');
            return true;
        }
        case 'P': {
            int decimals = precision < 0 ? 2 : precision;
            if (integer) {
                // Moving the scale by two multiplies by 100: 3 is "3" with scale 1, becomes scale
                // 3 and prints as 300. Zero is left alone, because its scale must stay 0. Floating
                // values were shifted before they arrived.
                if (!n.d.empty()) n.scale += 2;
                roundAt(n, n.scale + decimals);
            }
            if (n.negative) out.push_back('-');
            appendFixed(out, n, decimals, true);
            out += " %";
            return true;
        }
        case 'C': {
            int decimals = precision < 0 ? 2 : precision;
            if (integer) roundAt(n, n.scale + decimals);
            // Negative amounts are wrapped in parentheses and take no minus sign, so the closing
            // one must follow the digits.
            if (n.negative) out.push_back('(');
            out += "\xC2\xA4";
            appendFixed(out, n, decimals, true);
            if (n.negative) out.push_back(')');
            return true;
        }
        case 'E': {
            int decimals = precision < 0 ? 6 : precision;
            // One digit stands before the point, so `decimals` + 1 are kept: 12345 with "E2" keeps
            // "123" and prints "1.23E+004".
            if (integer) roundAt(n, decimals + 1);
            if (n.negative) out.push_back('-');
            appendScientific(out, n, decimals, letter == 'e' ? 'e' : 'E');
            return true;
        }
        case 'G': {
            // A precision of 0 counts as none given.
            int maxDigits = precision > 0 ? precision : generalDigits;
            if (integer) {
                if (precision > 0) roundAt(n, precision);
                // Without a precision the limit is at least the scale, so an integer is always
                // printed in full. With one it can turn scientific: 12345 with "G2" keeps "12" at
                // scale 5, above the limit of 2, and prints "1.2E+04".
                maxDigits = precision > 0 ? precision : std::max<int>(static_cast<int>(n.d.size()), n.scale);
            } else if (precision <= 0) {
                // The limit grows with the digit count, so a double with 17 shortest digits can
                // still be positional. With a single digit the base limit of 15 holds: 1e14 has
                // scale 15 and prints in full, 1e15 prints as "1E+15".
                maxDigits = std::max<int>(static_cast<int>(n.d.size()), generalDigits);
            }
            if (n.negative) out.push_back('-');
            appendGeneral(out, n, maxDigits, letter == 'g' ? 'e' : 'E');
            return true;
        }
        default:
            return false;
    }
}

// ---- custom patterns -------------------------------------------------------------------------

struct Token {
    enum Kind { Zero, Hash, Point, Comma, Percent, Permille, Exponent, Literal } kind = Literal;
    // A view into the format text, so tokens must not outlive it.
    std::string_view text;  // literal text
    bool plus = false;      // exponent always signed
    int expDigits = 0;      // exponent minimum digits
};

Token makeToken(Token::Kind kind, std::string_view text = {}) {
    Token t;
    t.kind = kind;
    t.text = text;
    return t;
}

// Length of the UTF-8 sequence starting with byte c (1 for a stray continuation byte).
std::size_t utf8Length(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// Up to three sections: positive;negative;zero. A third ';' and what follows are ignored.
std::vector<std::string_view> splitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Escaped and quoted characters are skipped, so a ';' inside them does not split. An
        // unclosed quote takes the rest of the format into the current section.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
            if (sections.size() == 3) return sections;
        }
    }
    // Pushed even when empty, so the list has at least one section and index 0 can be used without
    // a check.
    sections.push_back(format.substr(start));
    return sections;
}

// `wellFormed` is only ever cleared here, so a fault found in one section survives when the caller
// tokenizes another. Tokens are still produced after a fault.
std::vector<Token> tokenize(std::string_view s, bool& wellFormed) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        switch (c) {
            case '0':
                tokens.push_back(makeToken(Token::Zero));
                ++i;
                break;
            case '#':
                tokens.push_back(makeToken(Token::Hash));
                ++i;
                break;
            case '.':
                tokens.push_back(makeToken(Token::Point));
                ++i;
                break;
            case ',':
                tokens.push_back(makeToken(Token::Comma));
                ++i;
                break;
            case '%':
                tokens.push_back(makeToken(Token::Percent));
                ++i;
                break;
            case '\'':
            case '"': {
                std::size_t close = s.find(c, i + 1);
                if (close == std::string_view::npos) {
                    wellFormed = false;
                    close = s.size();
                }
                // The quotes themselves are left out. For an unclosed quote `close` is the end of
                // the text, so the remainder becomes the literal.
                tokens.push_back(makeToken(Token::Literal, s.substr(i + 1, close - i - 1)));
                i = close + 1;
                break;
            }
            case '\\': {
                if (i + 1 >= s.size()) {
                    wellFormed = false;
                    ++i;
                    break;
                }
                // The backslash covers one whole UTF-8 character. The cap keeps a sequence cut
                // short at the end of the text within bounds.
                std::size_t len =
                    std::min(utf8Length(static_cast<unsigned char>(s[i + 1])), s.size() - i - 1);
                tokens.push_back(makeToken(Token::Literal, s.substr(i + 1, len)));
                i += 1 + len;
                break;
            }
            case 'E':
            case 'e': {
                std::size_t j = i + 1;
                bool plus = false;
                if (j < s.size() && (s[j] == '+' || s[j] == '-')) plus = s[j++] == '+';
                // Only zeros after the optional sign make an exponent: "E+00" is one with a forced
                // sign and two digits. Otherwise the letter is a literal and `j` is dropped, so a
                // sign after it is read again as its own token.
                if (j < s.size() && s[j] == '0') {
                    int zeros = 0;
                    while (j < s.size() && s[j] == '0') ++zeros, ++j;
                    Token t = makeToken(Token::Exponent, s.substr(i, 1));
                    t.plus = plus;
                    t.expDigits = zeros;
                    tokens.push_back(t);
                    i = j;
                } else {
                    tokens.push_back(makeToken(Token::Literal, s.substr(i, 1)));
                    ++i;
                }
                break;
            }
            default: {
                // Tested before the literal case, which would otherwise take the three-byte per
                // mille sign as plain text.
                if (s.compare(i, 3, "\xE2\x80\xB0") == 0) {
                    tokens.push_back(makeToken(Token::Permille));
                    i += 3;
                    break;
                }
                std::size_t len = std::min(utf8Length(static_cast<unsigned char>(c)), s.size() - i);
                tokens.push_back(makeToken(Token::Literal, s.substr(i, len)));
                i += len;
            }
        }
    }
    return tokens;
}

struct Layout {
    int intPlaces = 0;   // placeholders before the point
    int fracPlaces = 0;  // placeholders after it
    int minInt = 0;      // integer digits always shown (from the first '0')
    int minFrac = 0;     // fraction digits always shown (up to the last '0')
    bool groups = false;
    int scaleShift = 0;  // powers of ten from '%', per mille and scaling commas
    bool scientific = false;
};

// Gathers the counts for the whole section before anything is printed, since the first placeholder
// already needs to know how many follow it and whether digits are grouped.
Layout measure(const std::vector<Token>& tokens) {
    Layout l;
    bool point = false;
    int firstZero = -1;
    int lastCommaAt = -1;
    int commaRun = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (point) {
                    ++l.fracPlaces;
                    if (t.kind == Token::Zero) l.minFrac = l.fracPlaces;
                } else {
                    if (t.kind == Token::Zero && firstZero < 0) firstZero = l.intPlaces;
                    ++l.intPlaces;
                }
                break;
            case Token::Point:
                point = true;
                break;
            case Token::Comma:
                // Commas before the first placeholder or after the point have no effect.
                if (!point && l.intPlaces > 0) {
                    // A comma's place is the number of integer placeholders before it. In
                    // "#,##0,," the first comma is at 1 and the other two at 4, so moving on turns
                    // grouping on and leaves a run of 2 at the end, which shifts the scale by -6.
                    if (lastCommaAt == l.intPlaces) {
                        ++commaRun;
                    } else {
                        if (lastCommaAt >= 0) l.groups = true;
                        lastCommaAt = l.intPlaces;
                        commaRun = 1;
                    }
                }
                break;
            case Token::Percent:
                l.scaleShift += 2;
                break;
            case Token::Permille:
                l.scaleShift += 3;
                break;
            case Token::Exponent:
                l.scientific = true;
                break;
            case Token::Literal:
                break;
        }
    }
    if (lastCommaAt >= 0) {
        // Commas right before the point (or the end) divide by a thousand each; others group.
        if (lastCommaAt == l.intPlaces) {
            l.scaleShift -= 3 * commaRun;
        } else {
            l.groups = true;
        }
    }
    // "#0#" has three places with the first '0' at index 1, so two digits are always shown.
    l.minInt = firstZero < 0 ? 0 : l.intPlaces - firstZero;
    return l;
}

// Expects digits already scaled and rounded for this layout. Integer places are numbered from the
// right, with 1 for the units, and the tokens are walked from the left, so literals land between
// the digits where the pattern puts them.
void appendCustomSection(std::string& out, const Digits& n, const std::vector<Token>& tokens, const Layout& l,
                         int exponent, bool sign) {
    if (sign) out.push_back('-');
    int wholeCount = std::max(n.scale, 0);
    int shown = std::max(wholeCount, l.minInt);  // integer positions printed
    // Counts the fraction digits the value really has, including zeros after the point: "5" with
    // scale -1 gives 2, for 0.05.
    int fracAvail = std::max(0, static_cast<int>(n.d.size()) - n.scale);
    int fracShown = std::max(fracAvail, l.minFrac);
    auto wholeDigit = [&](int position) {  // position 1 = units
        return position > wholeCount ? '0' : digitAt(n, wholeCount - position);
    };
    auto emitWhole = [&](int position) {
        out.push_back(wholeDigit(position));
        // The comma follows the digit at place 4, 7 and so on, and only digits that are printed
        // bring one.
        if (l.groups && position > 1 && (position - 1) % 3 == 0) out.push_back(',');
    };
    auto emitLeading = [&](int above) {
        for (int p = shown; p > above; --p) emitWhole(p);
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool point = false;
    bool leadingDone = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (!point) {
                    int position = l.intPlaces - intSeen;
                    if (!leadingDone) {
                        // A value with more integer digits than placeholders prints the surplus at
                        // the first placeholder: 12345 with "0-00" writes 12 here, then the 3,
                        // giving "123-45".
                        emitLeading(l.intPlaces);
                        leadingDone = true;
                    }
                    // A '#' beyond the shown places prints nothing: 7 with "#00" skips place 3 and
                    // gives "07".
                    if (position <= shown) emitWhole(position);
                    ++intSeen;
                } else {
                    ++fracSeen;
                    // Digits the value has are printed for '0' and '#' alike. After them zeros run
                    // only to the last '0' of the pattern, so 1.5 gives "1.5" with "0.0##" and
                    // "1.50" with "0.00#".
                    if (fracSeen <= fracAvail) {
                        out.push_back(digitAt(n, n.scale + fracSeen - 1));
                    } else if (fracSeen <= l.minFrac) {
                        out.push_back('0');
                    }
                }
                break;
            case Token::Point:
                if (!point) {
                    if (!leadingDone) {
                        // No integer placeholder came before the point, so the whole part is
                        // printed here: 12.5 with ".0" still gives "12.5".
                        emitLeading(0);
                        leadingDone = true;
                    }
                    point = true;
                    // The point depends on a digit following it, so 3 with "0.##" prints as "3".
                    // Later points in the pattern are ignored.
                    if (fracShown > 0 && l.fracPlaces > 0) out.push_back('.');
                }
                break;
            case Token::Comma:
                break;
            case Token::Percent:
                out.push_back('%');
                break;
            case Token::Permille:
                out += "\xE2\x80\xB0";
                break;
            case Token::Exponent:
                appendExponent(out, exponent, t.text[0], std::max(t.expDigits, 1), t.plus);
                break;
            case Token::Literal:
                out += t.text;
                break;
        }
    }
}

bool appendCustom(std::string& out, Digits n, std::string_view format) {
    bool wellFormed = true;
    std::vector<std::string_view> sections = splitSections(format);
    auto pick = [&](std::size_t index) -> std::size_t {
        // A missing or empty section falls back to the first one.
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    std::size_t section = n.d.empty() ? pick(2) : (n.negative ? pick(1) : 0);
    std::vector<Token> tokens = tokenize(sections[section], wellFormed);
    Layout l = measure(tokens);
    int exponent = 0;
    if (!n.d.empty()) {
        // Scaling must come before rounding: 0.256 with "0%" moves to 25.6 and rounds to 26,
        // whereas rounding first would leave nothing.
        n.scale += l.scaleShift;
        if (l.scientific) {
            // A scientific pattern keeps as many significant digits as it has placeholders,
            // wherever the point of the value lies.
            roundAt(n, l.intPlaces + l.fracPlaces);
        } else {
            roundAt(n, n.scale + l.fracPlaces);
        }
        if (n.d.empty()) {
            // A value that rounds to zero takes the zero section when there is one.
            std::size_t zero = pick(2);
            // The layout is measured again because the new section has its own placeholders. With
            // no zero section a negative value leaves its own section for the first: -0.004 as a
            // double with "0.00;(0.00)" prints "-0.00".
            if (zero != section) {
                section = zero;
                tokens = tokenize(sections[section], wellFormed);
                l = measure(tokens);
            }
        }
    }
    if (l.scientific && !n.d.empty()) {
        // The exponent takes up whatever does not fit the integer places: 1234 with "0.0E+0" is
        // rounded to "12" at scale 4, so the exponent is 4 - 1 = 3 and the text "1.2E+3".
        exponent = n.scale - l.intPlaces;
        n.scale = l.intPlaces;
    }
    // Only the first section gets an automatic minus. A separate negative section writes its own
    // marks, so -5 with "0;(0)" gives "(5)".
    appendCustomSection(out, n, tokens, l, exponent, n.negative && section == 0);
    return wellFormed;
}

bool appendNonFinite(std::string& out, double v) {
    if (std::isnan(v)) {
        out += "NaN";
    } else if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

template <class T>
bool formatFloating(T value, std::string_view format, std::string& out, int customDigits, int generalDigits) {
    out.clear();
    // Runs before the format is looked at, because these values have no digits to lay out. They
    // therefore succeed with any format, even a malformed one.
    if (appendNonFinite(out, value)) return true;
    char letter = 'G';
    int precision = -1;
    bool valid = true;
    if (!parseStandard(format, letter, precision, valid)) {
        return appendCustom(out, significantDigits(value, customDigits), format);
    }
    char u = upper(letter);
    if (valid) {
        Digits n;
        if (u == 'F' || u == 'N' || u == 'C') {
            n = fixedDigits(value, precision < 0 ? 2 : precision);
        } else if (u == 'P') {
            // Two extra decimals are requested because the shift by 100 uses them up: 0.1256 with
            // "P1" is rounded to 0.126, then moved to 12.6. The exact value is thus rounded just
            // once.
            n = fixedDigits(value, (precision < 0 ? 2 : precision) + 2);
            if (!n.d.empty()) n.scale += 2;
        } else if (u == 'E') {
            n = significantDigits(value, (precision < 0 ? 6 : precision) + 1);
        } else if (u == 'G' && precision > 0) {
            n = significantDigits(value, precision);
        } else if (u == 'G' || u == 'R') {
            n = shortestDigits(value);
            // "R" is printed as the general form without precision, and its case carries over to
            // the exponent letter.
            letter = letter == 'r' ? 'g' : (letter == 'R' ? 'G' : letter);
            precision = -1;
        }
        if (appendStandard(out, n, letter, precision, false, generalDigits)) return true;
    }
    // Reached by a precision that is too large and by letters with no floating form, such as 'D'
    // or 'X'.
    out.clear();
    appendStandard(out, shortestDigits(value), 'G', -1, false, generalDigits);
    return false;
}

// The digits carry magnitude and sign for the decimal forms, while `bitsOfValue` carries the two's
// complement pattern that hexadecimal output needs.
bool formatInteger(const Digits& n, std::uint64_t bitsOfValue, int bits, std::string_view format,
                   std::string& out) {
    out.clear();
    char letter = 'G';
    int precision = -1;
    bool valid = true;
    if (!parseStandard(format, letter, precision, valid)) return appendCustom(out, n, format);
    if (valid) {
        char u = upper(letter);
        if (u == 'D') {
            if (n.negative) out.push_back('-');
            std::string digits = n.d.empty() ? "0" : std::string();
            for (int i = 0; i < n.scale; ++i) digits.push_back(digitAt(n, i));
            // The precision counts digits without the sign, and the zeros go between the two: -5
            // with "D3" gives "-005".
            if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
            out += digits;
            return true;
        }
        if (u == 'X') {
            // Drops the sign extension of narrower values, so -1 prints as FFFFFFFF at 32 bits and
            // not as sixteen digits. The test is needed because shifting by 64 is undefined.
            if (bits < 64) bitsOfValue &= (std::uint64_t{1} << bits) - 1;
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, bitsOfValue, 16);
            std::string hex(buf, r.ptr);
            if (letter == 'X') std::transform(hex.begin(), hex.end(), hex.begin(), upper);
            if (precision > static_cast<int>(hex.size())) out.append(precision - hex.size(), '0');
            out += hex;
            return true;
        }
        if (appendStandard(out, n, letter, precision, true, 0)) return true;
    }
    out.clear();
    appendStandard(out, n, 'G', -1, true, 0);
    return false;
}

}  // namespace

bool NetNumberFormat::formatInt(std::int64_t value, int bits, std::string_view format, std::string& out) {
    // Negating in unsigned arithmetic avoids overflow for the lowest 64-bit value, whose magnitude
    // does not fit the signed type.
    std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return formatInteger(integerDigits(magnitude, value < 0), static_cast<std::uint64_t>(value), bits, format,
                         out);
}

bool NetNumberFormat::formatUInt(std::uint64_t value, std::string_view format, std::string& out) {
    return formatInteger(integerDigits(value, false), value, 64, format, out);
}

bool NetNumberFormat::formatDouble(double value, std::string_view format, std::string& out) {
    return formatFloating(value, format, out, kDoubleCustomDigits, kDoubleGeneralDigits);
}

bool NetNumberFormat::formatFloat(float value, std::string_view format, std::string& out) {
    // The value is passed on as a float, so its shortest digits are those of a float.
    return formatFloating(value, format, out, kFloatCustomDigits, kFloatGeneralDigits);
}

}  // namespace platform
