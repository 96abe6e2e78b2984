#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace platform::store {

// The one preference store of the process, behind static calls as the game expects of its
// engine. The application opens it once at start-up, before anything reads saved state, and
// saves it when it quits; tests open it in a temporary folder.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Loads the store in dataDir and makes it the process's store. A store opened before is
    // dropped without saving.
    static PreferenceStore& Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();
    // The open store. Throws std::logic_error when none is open: saved state read before
    // start-up is a fault of the caller.
    static PreferenceStore& Store();

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int32_t GetInt(const std::string& key) { return Store().GetInt(key); }
    static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
    static std::string GetString(const std::string& key) { return Store().GetString(key); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace platform::store
