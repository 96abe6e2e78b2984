/*
 * Keeps typed values in a map and moves them to and from a JSON file so that an interrupted save
 * leaves a readable store. The constructor runs load(), which tries the main file, then the
 * backup, and sets the flags that steer later saves. Setters change the map and clear written_;
 * Save() writes a temporary file, links the old file as the backup when that is due, and renames
 * the new one into place. An unreadable folder clears saves_, which turns off both Save() and
 * KeepWipedCopy().
 */
#include "platform/store/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace platform::store {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.json";
constexpr const char* kWipedPrefix = "prefs.json.wiped-";
// readFile() treats any other number as damage, so raising this without a migration moves existing
// stores aside.
constexpr int kFormat = 1;
constexpr std::size_t kWipedCopiesKept = 3;

// Writes all of data to fd; false on any error.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write() may take only part of the data, so the loop advances by what was accepted and
        // goes on with the rest.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename or new name survives a power loss only once the directory itself is flushed. This is
// best effort: errors are not reported.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

// file_ is built from dir_, which relies on dir_ being declared first in the class.
PreferenceStore::PreferenceStore(fs::path dataDir) : dir_(std::move(dataDir)), file_(dir_ / kFileName) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec)
        spdlog::error("preference store: cannot create the data folder {}: {}", dir_.string(), ec.message());
    load();
}

fs::path PreferenceStore::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored, so the store does not depend on the working
    // directory through it.
    if (xdg && *xdg == '/') return fs::path(xdg) / "korvane";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "korvane";
}

fs::path PreferenceStore::BackupPath() const {
    return dir_ / (std::string(kFileName) + ".bak");
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

bool PreferenceStore::HoldsText(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

int32_t PreferenceStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}

void PreferenceStore::set(const std::string& key, Value value) {
    // An equal value leaves written_ alone, so setting what is already there costs no disk write.
    // Types count: the integer 5 over the text "5" is a change.
    auto [it, added] = values_.try_emplace(key, value);
    if (!added) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    written_ = false;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    set(key, value);
}

std::string PreferenceStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    set(key, value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing and so does not cause a save.
    if (values_.erase(key) != 0) written_ = false;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    written_ = false;
}

// Sorts the outcome into four cases that load() acts on differently: Damaged files are moved
// aside, while Unreadable ones are left untouched and saving is turned off. out is assigned only
// on Ok.
PreferenceStore::Read PreferenceStore::readFile(const fs::path& path, std::map<std::string, Value>& out,
                                                std::string& reason) const {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Read::Missing;
        // A name that is no file reads as a damaged store; anything else keeps the store out of reach.
        if (errno == EISDIR || errno == ELOOP || errno == ENOTDIR) return Read::Damaged;
        reason = std::strerror(errno);
        return Read::Unreadable;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return errno == EISDIR ? Read::Damaged : Read::Unreadable;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // The false argument turns exceptions off; bad syntax, an empty file included, gives a
    // discarded value instead.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Read::Damaged;
    const auto format = json.find("format");
    if (format == json.end() || !format->is_number_integer() || *format != kFormat) return Read::Damaged;
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_object()) return Read::Damaged;
    // Entries collect in a local map, so a file that fails halfway leaves nothing in out.
    std::map<std::string, Value> values;
    for (const auto& [key, value] : entries->items()) {
        if (value.is_number_integer()) {
            const auto n = value.get<int64_t>();
            if (n < INT32_MIN || n > INT32_MAX) return Read::Damaged;
            values.emplace(key, static_cast<int32_t>(n));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            // One value of another type, such as true or 1.5, condemns the whole file, which lets
            // load() fall back to the backup instead of losing single entries silently.
            return Read::Damaged;
        }
    }
    out = std::move(values);
    return Read::Ok;
}

void PreferenceStore::setAside(const fs::path& path) const {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // link() fails on an existing name, so an earlier damaged copy is never overwritten.
    for (int n = 0; n < 1000; ++n) {
        // The number separates copies made within the same second: the first ends in -0, and a
        // taken name moves on to -1.
        const fs::path aside = path.string() + fmt::format(".damaged-{}-{}", stamp, n);
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            spdlog::warn("preference store: {} could not be read and was moved to {}",
                         path.filename().string(), aside.filename().string());
            return;
        }
        if (errno == EEXIST) continue;
        // No hard links here: a rename to a name checked to be free.
        std::error_code ec;
        if (!fs::exists(aside, ec) && !ec && ::rename(path.c_str(), aside.c_str()) == 0) {
            spdlog::warn("preference store: {} could not be read and was moved to {}",
                         path.filename().string(), aside.filename().string());
            return;
        }
        break;
    }
    spdlog::error("preference store: could not move the damaged {} aside; it is left in place",
                  path.filename().string());
}

void PreferenceStore::setUnavailable(const std::string& reason) {
    values_.clear();
    // With saves_ false, a later Save() cannot replace the unread file with this empty map.
    saves_ = false;
    spdlog::error(
        "cannot read the data folder {} ({}): the game runs with empty saved data and saves nothing "
        "there this time",
        dir_.string(), reason);
}

void PreferenceStore::load() {
    std::error_code ec;
    fs::remove(file_.string() + ".tmp", ec);  // an interrupted save
    std::string reason;
    const Read main = readFile(file_, values_, reason);
    if (main == Read::Ok) {
        // The map now equals the file, so Save() does nothing until a value changes. backupDue_
        // makes the first real save keep this file as the backup.
        written_ = true;
        backupDue_ = true;
        return;
    }
    if (main == Read::Unreadable) return setUnavailable(reason);
    if (main == Read::Damaged) setAside(file_);
    switch (readFile(BackupPath(), values_, reason)) {
        case Read::Ok:
            // written_ stays false, so the next Save() recreates the main file even without
            // changes. backupDue_ stays false too, which keeps the good backup in place.
            spdlog::warn("preference store: recovered {} values from the backup", values_.size());
            return;
        case Read::Unreadable:
            return setUnavailable(reason);
        case Read::Damaged:
            setAside(BackupPath());
            spdlog::error("preference store: the backup is damaged too; starting empty");
            return;
        // With the main file missing as well this is an ordinary first run, so nothing is logged.
        case Read::Missing:
            if (main == Read::Damaged) spdlog::warn("preference store: no backup; starting empty");
            return;
    }
}

std::string PreferenceStore::text() const {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &k = key](const auto& v) { entries[k] = v; }, value);
    // Invalid UTF-8 is replaced, because the default handler would throw and the save would fail.
    // One entry gives {"entries":{"level":3},"format":1}.
    return nlohmann::json{{"format", kFormat}, {"entries", entries}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Callers choose through flags how an existing file is met: O_TRUNC overwrites a leftover
// temporary file, O_EXCL refuses to touch it. Mode 0600 keeps a new file private to the user.
bool PreferenceStore::writeFlushed(const fs::path& path, const std::string& text, int flags,
                                   bool steps) const {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd < 0) {
        spdlog::error("preference store: cannot write to the data folder {}: {}", dir_.string(),
                      std::strerror(errno));
        return false;
    }
    bool ok = true;
    try {
        ok = writeAll(fd, text.data(), text.size());
        if (steps) step(SaveStep::TempWritten);
        // The flush must come before the caller renames the file; otherwise a crash could leave
        // the new name on incomplete data.
        ok = ok && ::fsync(fd) == 0;
        if (steps) step(SaveStep::TempFlushed);
    } catch (...) {
        ::close(fd);
        // A throwing hook stands for a crash, so the partial file is left behind; load() removes
        // the temporary one at the next start.
        throw;
    }
    const int error = ok ? 0 : errno;
    // close() stands first so that the descriptor is closed even when writing has already failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        spdlog::error("preference store: writing to the data folder {} failed: {}", dir_.string(),
                      std::strerror(error ? error : errno));
        ::unlink(path.c_str());
    }
    return ok;
}

void PreferenceStore::keepBackup() {
    // A second name for the current file, renamed into place, so there is a readable store
    // under one of the names throughout.
    const fs::path link = BackupPath().string() + ".new";
    ::unlink(link.c_str());
    // link() cannot replace an existing backup, so the link gets a spare name and rename() swaps
    // it in. Both names then share the same contents until Save() points the main name at the new
    // file.
    if (::link(file_.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), BackupPath().c_str()) == 0) {
            backupDue_ = false;
        } else {
            ::unlink(link.c_str());
        }
    } else if (errno == ENOENT) {
        backupDue_ = false;
    } else {
        spdlog::warn("preference store: could not keep a backup: {}", std::strerror(errno));
    }
}

bool PreferenceStore::Save() {
    if (!saves_) return false;
    if (written_) return true;
    const fs::path temp = file_.string() + ".tmp";
    // The new contents are complete on disk before the backup or the store is touched, so a full
    // disk costs neither.
    if (!writeFlushed(temp, text(), O_TRUNC, true)) return false;
    if (backupDue_) keepBackup();
    step(SaveStep::BackupKept);
    // rename() replaces the name in one step: a reader finds the old file or the new one.
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        spdlog::error("preference store: cannot replace the store in the data folder {}: {}", dir_.string(),
                      std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    step(SaveStep::Renamed);
    syncDirectory(dir_);
    // Set only at the end, so after any earlier failure the next call tries again.
    written_ = true;
    return true;
}

// Writes the values in memory, unsaved changes included, so it has to run before DeleteAll() for
// the copy to hold them.
fs::path PreferenceStore::KeepWipedCopy() const {
    if (!saves_) return {};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    // Fixed-width fields from year down to second make the text order of names follow time from
    // one second to the next, which the pruning below relies on.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path copy;
    for (int n = 0;; ++n) {
        copy = dir_ / (kWipedPrefix + std::string(stamp) + (n == 0 ? "" : fmt::format("-{}", n)));
        std::error_code ec;
        // A second copy in the same second gets "-1". The search ends at 100 even if that name is
        // taken, and O_EXCL then makes the write fail.
        if (!fs::exists(copy, ec) || n == 100) break;
    }
    if (!writeFlushed(copy, text(), O_EXCL, false)) return {};
    // The names sort by time: drop all but the newest few.
    std::vector<fs::path> copies;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(kWipedPrefix, 0) == 0) copies.push_back(it->path());
    std::sort(copies.begin(), copies.end());
    // Adding on the left avoids unsigned wrap-around with fewer than three copies. With five,
    // indexes 0 and 1 are removed; with two, 0 + 3 < 2 is false and both stay.
    for (std::size_t i = 0; i + kWipedCopiesKept < copies.size(); ++i) fs::remove(copies[i], ec);
    syncDirectory(dir_);
    return copy;
}

}  // namespace platform::store
