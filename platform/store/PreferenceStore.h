#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform::store {

// The key-value preference store: 32-bit integers and UTF-8 texts by key,
// kept in one file under the data folder. Writes stay in memory until Save,
// which the engine also calls when the application quits.
//
// Save never leaves a torn store: it writes a temporary file, flushes it,
// keeps the current file as the backup and renames the temporary file over
// it, so a crash at any point leaves the old or the new store readable. At
// start-up a damaged or unreadable file is moved aside under a new name
// (never overwritten) and the backup is used when it reads; the log says
// what happened.
class PreferenceStore {
public:
    // Where a save can be interrupted; tests stop a save at each step.
    enum class SaveStep { TempPartlyWritten, TempWritten, TempFlushed, BackupKept, Renamed };

    // Loads the store in dataDir (created when missing).
    explicit PreferenceStore(std::filesystem::path dataDir);

    // $XDG_DATA_HOME/korvane, or ~/.local/share/korvane.
    static std::filesystem::path DefaultDataDir();

    bool HasKey(const std::string& key) const;
    // The integer under key; 0 when absent or holding a text.
    int32_t GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    // The text under key; "" when absent or holding an integer.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the store to its file. Returns false (and logs) when it could
    // not; the values stay in memory.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path BackupPath() const;

    // Test seam: called at each step of Save; throwing from it stops the save
    // there, as a crash would.
    void SetSaveStepHook(std::function<void(SaveStep)> hook) { hook_ = std::move(hook); }

private:
    using Value = std::variant<int32_t, std::string>;

    void load();
    bool readFile(const std::filesystem::path& path, std::map<std::string, Value>& out) const;
    void setAside(const std::filesystem::path& path) const;
    void step(SaveStep s) const {
        if (hook_) hook_(s);
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::function<void(SaveStep)> hook_;
};

}  // namespace platform::store
