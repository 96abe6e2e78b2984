/*
 * Picks the JSON library's non-throwing modes for writing and parsing.
 */
#include "platform/net/Json.h"

namespace platform {

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> parseJson(std::string_view text) {
    // With exceptions off, a failed parse yields a discarded value, distinct from a valid null.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace platform
