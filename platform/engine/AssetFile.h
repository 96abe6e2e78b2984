#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One file under the assets root, as an asset loader receives it.
struct AssetFile {
    std::string path;            // resource path without extension: "Prefabs/UI/UIRoot"
    std::string name;            // file name without extension: "UIRoot"
    std::filesystem::path file;  // the file on disk

    // The whole file; throws std::runtime_error when it cannot be read.
    std::string readText() const;
};

}  // namespace platform
