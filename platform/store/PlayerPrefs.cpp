/*
 * Keeps the process's store in one function-local static, which Open fills, Close empties and
 * Store checks on each access.
 */
#include "platform/store/PlayerPrefs.h"

#include <memory>
#include <stdexcept>

namespace platform::store {

namespace {
std::unique_ptr<PreferenceStore>& current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    // The new store is built before the old one is destroyed; references to the old one then
    // dangle, as they do after Close.
    current() = std::make_unique<PreferenceStore>(dataDir);
    return *current();
}

void PlayerPrefs::Close() {
    current().reset();
}

bool PlayerPrefs::IsOpen() {
    return current() != nullptr;
}

PreferenceStore& PlayerPrefs::Store() {
    if (!current()) throw std::logic_error("the preference store is used before it was opened");
    return *current();
}

}  // namespace platform::store
