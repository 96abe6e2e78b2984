/*
 * Takes the first line of a file as an identifier and, when that line is not valid, draws a random
 * one and writes it through a temporary file beside the target. A missing, unreadable or damaged
 * file is treated alike: each leads to a new id. A failed write costs only a warning, and the new
 * id is still returned.
 */
#include "platform/services/PersistentId.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>

namespace platform {

namespace {

bool validId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string randomId() {
    std::random_device entropy;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id(32, '0');
    for (char& c : id) c = "0123456789abcdef"[nibble(entropy)];
    return id;
}

}  // namespace

std::string loadOrCreateId(const std::filesystem::path& file) {
    // Without a data folder there is nowhere to keep it; never fall back to the working directory.
    const bool keep = !file.parent_path().empty();
    std::string id;
    if (keep) {
        std::ifstream in(file);
        std::getline(in, id);
    }
    if (validId(id)) return id;

    id = randomId();
    if (!keep) return id;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        // Flushed so that a write error, such as a full disk, shows in the stream state before the
        // rename replaces the old file.
        out.flush();
        // errno may be 0 although the stream failed; EIO then keeps the error set, so the rename
        // is skipped.
        if (!out) error = std::error_code(errno ? errno : EIO, std::generic_category());
    }
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        spdlog::warn("cannot keep the identifier {} in the data folder {}: {}", file.filename().string(),
                     file.parent_path().string(), error.message());
    }
    return id;
}

}  // namespace platform
