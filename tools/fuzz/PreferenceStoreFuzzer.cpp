// The preference store's file as a damaged disk or another program may leave it: the store opens
// whatever the file holds, and what it read survives a save and a reopening unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/store/PreferenceStore.h"

namespace {
std::filesystem::path dir;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    // Memory-backed when the machine has it: the store flushes every save.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string made = (base / "korvane-fuzz-XXXXXX").string();
    if (!::mkdtemp(made.data())) std::abort();
    dir = made;
    std::atexit([] { std::filesystem::remove_all(dir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
    std::ofstream(dir / "prefs.json", std::ios::binary).write(text.data(), std::streamsize(text.size()));

    platform::store::PreferenceStore first(dir);
    const bool readMain = std::filesystem::exists(first.FilePath());
    if (!first.Save()) __builtin_trap();
    platform::store::PreferenceStore again(dir);
    if (!readMain) return 0;
    // The file read: every key it holds reads the same after the round trip.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("entries")) __builtin_trap();
    for (const auto& [key, value] : json["entries"].items()) {
        if (!again.HasKey(key) || again.GetInt(key) != first.GetInt(key) ||
            again.GetString(key) != first.GetString(key))
            __builtin_trap();
        (void)value;
    }
    return 0;
}
