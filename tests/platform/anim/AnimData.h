#pragma once

#include <string>

// The folder of the skeleton and animator fixtures, used as an engine's assets root.
inline std::string animTestAssets() {
    return std::string(KORVANE_SOURCE_DIR) + "/tests/platform/anim/data";
}
