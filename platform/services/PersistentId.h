#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An identifier made once and kept in a file: the file's id when it holds a
// valid one (32 lower-case hex digits), else a new random id, written there.
// When the file cannot be written, or names no folder, the id lasts for this
// run only and nothing is left on disk.
std::string loadOrCreateId(const std::filesystem::path& file);

}  // namespace platform
