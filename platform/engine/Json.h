#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Templates, scenes and settings keep the order in which their members are written.
using Json = nlohmann::ordered_json;

}  // namespace platform
