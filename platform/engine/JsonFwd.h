#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Templates, scenes and settings keep the order in which their members are written. Headers that only
// pass a Json along include this; code that reads or builds one includes Json.h.
using Json = nlohmann::ordered_json;

}  // namespace platform
