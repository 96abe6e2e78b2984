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
// Save never leaves a torn store: it writes a temporary file, flushes it and
// renames it over the store, so a crash at any point leaves the old or the new
// store readable. The backup is the store as this run found it: the first save
// of a run keeps the file it replaces under the backup name, later saves leave
// the backup alone. At start-up a damaged file is moved aside under a new name
// (never overwritten) and the backup is used when it reads; the log says what
// happened. A data folder that cannot be read leaves an empty store in memory
// that is never saved over what could not be read.
class PreferenceStore {
public:
    // Where a save can be interrupted; tests stop a save at each step.
    enum class SaveStep { TempWritten, TempFlushed, BackupKept, Renamed };

    // Loads the store in dataDir (created when missing).
    explicit PreferenceStore(std::filesystem::path dataDir);

    // $XDG_DATA_HOME/korvane, or ~/.local/share/korvane.
    static std::filesystem::path DefaultDataDir();

    bool HasKey(const std::string& key) const;
    bool IsEmpty() const { return values_.empty(); }
    // Whether key holds a text (not an integer).
    bool HoldsText(const std::string& key) const;
    // The integer under key; 0 when absent or holding a text.
    int32_t GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    // The text under key; "" when absent or holding an integer.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the store to its file when it changed since it was read or last
    // written. Returns false (and logs) when it could not; the values stay in
    // memory.
    bool Save();
    // False when the data folder could not be read at start-up: Save then
    // writes nothing.
    bool Saves() const { return saves_; }

    // Writes the store as it is now to "prefs.json.wiped-<UTC time>" beside
    // the store, keeping the three newest such copies. Returns the copy's
    // path, or an empty path (and logs) when none was written.
    std::filesystem::path KeepWipedCopy() const;

    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path BackupPath() const;

    // Test seam: called at each step of Save; throwing from it stops the save
    // there, as a crash would.
    void SetSaveStepHook(std::function<void(SaveStep)> hook) { hook_ = std::move(hook); }

private:
    using Value = std::variant<int32_t, std::string>;
    enum class Read { Ok, Missing, Damaged, Unreadable };

    void load();
    Read readFile(const std::filesystem::path& path, std::map<std::string, Value>& out,
                  std::string& reason) const;
    void setAside(const std::filesystem::path& path) const;
    void setUnavailable(const std::string& reason);
    void set(const std::string& key, Value value);
    std::string text() const;
    // Writes text to a fresh file at path, flushed to the disk; false on any error. With steps,
    // the save steps on the way are reported.
    bool writeFlushed(const std::filesystem::path& path, const std::string& text, int flags,
                      bool steps) const;
    void keepBackup();
    void step(SaveStep s) const {
        if (hook_) hook_(s);
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::function<void(SaveStep)> hook_;
    bool saves_ = true;
    // The file holds values_ as they are.
    bool written_ = false;
    // The file read at start-up is still to be kept as the backup.
    bool backupDue_ = false;
};

}  // namespace platform::store
