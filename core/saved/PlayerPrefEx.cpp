/*
 * Puts typed reads and writes on top of the preference store and guards them against data that
 * cannot be used. init must run first, because it may empty the store and it sets the library name
 * that each new serializer receives. Later writes go through recordWrite and then the store. A
 * value that fails to read ends in setAsideUnreadable, which copies its text to a backup key while
 * the caller goes on with a default.
 */
#include "core/saved/PlayerPrefEx.h"

#include "platform/engine/EventLog.h"

#include <spdlog/spdlog.h>

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
std::string PlayerPrefEx::_libraryName = "Korvane";

namespace {
const std::string kVersionKey = "_playerPrefEx";
}  // namespace

const std::string& PlayerPrefEx::getPrefVersion() {
    // The trailing blank takes part in the comparison in init; trimming it would make existing
    // saves count as another version and wipe them.
    static const std::string _playerPrefEx = "0.0.1 ";
    return _playerPrefEx;
}

void PlayerPrefEx::init(const std::string& libraryName) {
    _libraryName = libraryName;
    // Another version's data is dropped whole (every subsystem's keys); there is no migration. What
    // is dropped is copied aside first, so a wrong version key costs no one their progress.
    const std::string stored = getString(kVersionKey);
    if (stored != getPrefVersion()) {
        auto& store = platform::store::PlayerPrefs::Store();
        // A first start has an empty store: nothing is copied or logged, but the version is still
        // written below.
        if (!store.IsEmpty()) {
            const auto copy = store.KeepWipedCopy();
            spdlog::warn("saved data of version \"{}\" is not this version's \"{}\": it is wiped{}", stored,
                         getPrefVersion(),
                         copy.empty() ? "" : ", a copy is kept as " + copy.filename().string());
        }
        // The version is written after the wipe, since DeleteAll would remove it and the next
        // start would wipe again.
        platform::store::PlayerPrefs::DeleteAll();
        platform::store::PlayerPrefs::SetString(kVersionKey, getPrefVersion());
    }
}

int32_t PlayerPrefEx::getInt(const std::string& key) {
    // The type is checked first so that a text under a number's key is backed up instead of being
    // lost at the next setInt.
    if (platform::store::PlayerPrefs::Store().HoldsText(key)) {
        setAsideUnreadable(key, platform::store::PlayerPrefs::GetString(key),
                           "a text where a number belongs");
        return 0;
    }
    return platform::store::PlayerPrefs::GetInt(key);
}

void PlayerPrefEx::setInt(const std::string& key, int32_t value) {
    recordWrite(key);
    platform::store::PlayerPrefs::SetInt(key, value);
}

std::string PlayerPrefEx::getString(const std::string& key) {
    return platform::store::PlayerPrefs::GetString(key);
}

void PlayerPrefEx::setString(const std::string& key, const std::string& value) {
    recordWrite(key);
    platform::store::PlayerPrefs::SetString(key, value);
}

void PlayerPrefEx::recordWrite(const std::string& key) {
    // The key only: values are the player's own.
    platform::EventLog::record("save", key);
}

platform::serial::NrbfSerializer PlayerPrefEx::serializer() {
    return platform::serial::NrbfSerializer(_libraryName);
}

std::string PlayerPrefEx::UnreadableKey(const std::string& key, const std::string& text) {
    const std::string base = key + "#unreadable";
    // If "k#unreadable" holds another text, the next try is "k#unreadable-2". Reusing a key with
    // the same text keeps repeated reads of one bad value from piling up copies.
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!platform::store::PlayerPrefs::HasKey(candidate) ||
            platform::store::PlayerPrefs::GetString(candidate) == text)
            return candidate;
    }
}

void PlayerPrefEx::setAsideUnreadable(const std::string& key, const std::string& text, const char* reason) {
    const std::string backup = UnreadableKey(key, text);
    recordWrite(backup);
    // Only the backup key is written; the bad text also stays under its own key until something
    // overwrites it.
    platform::store::PlayerPrefs::SetString(backup, text);
    spdlog::warn("saved value {} cannot be read ({}); using the default, its text is kept under {}", key,
                 reason, backup);
}
