#pragma once

#include <string_view>

#include "platform/engine/JsonFwd.h"

namespace testjson {

// The JSON value of a text, as platform::Json::parse gives it (and throwing as it does on bad text).
// Compiled once for all tests: each file that instantiates the parser itself pays seconds for it.
platform::Json parse(std::string_view text);

}  // namespace testjson
