/*
 * Reads a whole asset file into a string, in binary mode so that line endings arrive unchanged.
 */
#include "platform/engine/AssetFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

std::string AssetFile::readText() const {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform
