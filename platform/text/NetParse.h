#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Number parsing for texts from data tables and saved strings, invariant culture. Text that
// is not a number gives the caller's default with ok = false instead of an exception.
// Accepted: surrounding white space, a leading '+' or '-'; for decimals also a point, an
// exponent, "NaN" and "Infinity" (any case). Too large decimals read as infinity, too small
// as zero, as the runtime does since Core 3.0; too large integers fail.
class NetParse {
public:
    template <class T>
    struct Result {
        T value;
        bool ok;
    };

    // How ',' reads in a decimal number: a group separator between integer digits ("1,000.5",
    // the invariant rule), or a decimal separator like '.' ("1,5"), for texts written with it.
    enum class Comma { Group, Decimal };

    static Result<int> Int(std::string_view text, int fallback = 0);
    static Result<std::int64_t> Int64(std::string_view text, std::int64_t fallback = 0);
    static Result<float> Float(std::string_view text, float fallback = 0, Comma comma = Comma::Group);
    static Result<double> Double(std::string_view text, double fallback = 0, Comma comma = Comma::Group);
};

}  // namespace platform
