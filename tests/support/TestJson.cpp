/*
 * Json.h is included here, so the header needs only JsonFwd.h.
 */
#include "tests/support/TestJson.h"

#include "platform/engine/Json.h"

namespace testjson {

platform::Json parse(std::string_view text) {
    return platform::Json::parse(text);
}

}  // namespace testjson
