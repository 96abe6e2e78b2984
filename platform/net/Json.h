#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace platform {

// Compact JSON text: no white space between tokens, UTF-8 kept as it is, quotes,
// backslashes and control characters escaped. Bytes that are not valid UTF-8 are
// replaced rather than failing.
std::string writeJson(const Json& value);

// The JSON value of a text, or nothing when the text is not JSON. Never throws.
std::optional<Json> parseJson(std::string_view text);

}  // namespace platform
