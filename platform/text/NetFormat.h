#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/FormatArg.h"

namespace platform {

// The one text formatter of the game: .NET composite formats ("{0}", "{1,5}", "{0:F1}M",
// "{{" and "}}") over the numeric formats of NetNumberFormat, invariant culture.
// Format texts come from data tables, so a bad one never throws and never reads past the
// arguments: the faulty item is copied to the output as written and the text is logged once.
//
//   NetFormat::Format("{0:F1}M", 1.25)  -> "1.2M"
//   NetFormat::ToString(7, "0#")        -> "07"
class NetFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatArgs(format, list);
    }

    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

    // value.ToString(format); an empty format is the default text ("G").
    static std::string ToString(const FormatArg& value, std::string_view format = {});
};

}  // namespace platform
