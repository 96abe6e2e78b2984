#include "platform/store/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace platform::store {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.json";
constexpr int kFormat = 1;

// Writes all of data to fd; false on any error.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

PreferenceStore::PreferenceStore(fs::path dataDir) : dir_(std::move(dataDir)), file_(dir_ / kFileName) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) spdlog::error("preference store: cannot create {}: {}", dir_.string(), ec.message());
    load();
}

fs::path PreferenceStore::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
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

int32_t PreferenceStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
}

std::string PreferenceStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

bool PreferenceStore::readFile(const fs::path& path, std::map<std::string, Value>& out) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.value("format", 0) != kFormat) return false;
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_object()) return false;
    std::map<std::string, Value> values;
    for (const auto& [key, value] : entries->items()) {
        if (value.is_number_integer()) {
            const auto n = value.get<int64_t>();
            if (n < INT32_MIN || n > INT32_MAX) return false;
            values.emplace(key, static_cast<int32_t>(n));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    out = std::move(values);
    return true;
}

void PreferenceStore::setAside(const fs::path& path) const {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // link() fails on an existing name, so an earlier damaged copy is never overwritten.
    for (int n = 0; n < 1000; ++n) {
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
        if (!fs::exists(aside, ec) && ::rename(path.c_str(), aside.c_str()) == 0) {
            spdlog::warn("preference store: {} could not be read and was moved to {}",
                         path.filename().string(), aside.filename().string());
            return;
        }
        break;
    }
    spdlog::error("preference store: could not move the damaged {} aside; it is left in place",
                  path.filename().string());
}

void PreferenceStore::load() {
    std::error_code ec;
    fs::remove(file_.string() + ".tmp", ec);  // an interrupted save
    const bool hasMain = fs::exists(file_);
    if (hasMain && readFile(file_, values_)) return;
    if (hasMain) setAside(file_);
    if (!fs::exists(BackupPath())) {
        if (hasMain) spdlog::warn("preference store: no backup; starting empty");
        return;
    }
    if (readFile(BackupPath(), values_)) {
        spdlog::warn("preference store: recovered {} values from the backup", values_.size());
        return;
    }
    setAside(BackupPath());
    spdlog::error("preference store: the backup is damaged too; starting empty");
}

bool PreferenceStore::Save() {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &k = key](const auto& v) { entries[k] = v; }, value);
    const std::string text = nlohmann::json{{"format", kFormat}, {"entries", entries}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const fs::path temp = file_.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        spdlog::error("preference store: cannot write {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    bool ok = true;
    try {
        const size_t half = text.size() / 2;
        ok = writeAll(fd, text.data(), half);
        step(SaveStep::TempPartlyWritten);
        ok = ok && writeAll(fd, text.data() + half, text.size() - half);
        step(SaveStep::TempWritten);
        ok = ok && ::fsync(fd) == 0;
        step(SaveStep::TempFlushed);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        spdlog::error("preference store: writing {} failed: {}", temp.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Keep the current file as the backup: a second name for it, renamed
    // into place, so there is a readable store under one of the names throughout.
    if (fs::exists(file_)) {
        const fs::path link = BackupPath().string() + ".new";
        ::unlink(link.c_str());
        if (::link(file_.c_str(), link.c_str()) == 0) {
            if (::rename(link.c_str(), BackupPath().c_str()) != 0) ::unlink(link.c_str());
        } else {
            spdlog::warn("preference store: could not keep a backup: {}", std::strerror(errno));
        }
    }
    step(SaveStep::BackupKept);
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        spdlog::error("preference store: cannot replace {}: {}", file_.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    step(SaveStep::Renamed);
    syncDirectory(dir_);
    return true;
}

}  // namespace platform::store
