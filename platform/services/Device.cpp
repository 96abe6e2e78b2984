/*
 * Settles the facts of the machine once, at construction. optionsFromSettings() gathers the
 * overrides, and the constructor fills each empty one from the system: the product name file,
 * uname() or the locale variables. The resulting language code is then mapped to the enum, while
 * the code itself is kept as given.
 */
#include "platform/services/Device.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/services/PersistentId.h"

namespace platform {

SystemLanguage languageFromCode(std::string_view code) {
    // Drops encoding and modifier, then evens out case and separators: "zh_TW.UTF-8" gives
    // "zh_tw", and "zh-Hant-HK" gives "zh_hant_hk", split into "zh" and "hant_hk".
    std::string lower(code.substr(0, code.find_first_of(".@")));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(c)); });
    const std::string language = lower.substr(0, lower.find('_'));
    const std::string rest = lower.find('_') == std::string::npos ? "" : lower.substr(lower.find('_') + 1);
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "zh") {
        if (rest.empty()) return SystemLanguage::Chinese;
        // The script prefix counts as well as the region: "hant_hk" is traditional, while
        // "hans_hk" matches nothing here and becomes simplified.
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Unknown;
}

namespace {

std::string environmentLanguage(const Settings::EnvLookup& env) {
    // The order in which the C library picks the language of messages.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env ? env(name) : std::nullopt;
        if (!value || value->empty()) continue;
        // LANGUAGE may hold a list: "ko:en" yields "ko".
        std::string first = value->substr(0, value->find(':'));
        // These locales name no language, so the next variable is tried.
        if (first == "C" || first == "POSIX" || first.rfind("C.", 0) == 0) continue;
        return first;
    }
    return "";
}

std::string machineModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    // If the file can't be read the name stays empty and the fallback applies.
    std::getline(in, name);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name.empty() ? "Desktop" : name;
}

std::string machineSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return fmt::format("{} {} ({})", names.sysname, names.release, names.machine);
}

}  // namespace

Device::Options Device::optionsFromSettings(const Settings& settings, const std::filesystem::path& dataDir,
                                            const std::optional<std::string>& lang) {
    Options options;
    options.dataDir = dataDir;
    options.model = settings.text("device.model");
    options.operatingSystem = settings.text("device.os");
    // A given but empty `lang` still beats the setting, and the constructor then turns to the
    // environment.
    options.languageCode = lang.value_or(settings.text("device.language"));
    options.dpi = settings.number("device.dpi", options.dpi);
    options.handheld = settings.flag("device.handheld", options.handheld);
    return options;
}

// Members initialise in declaration order, so languageCode_ must stay ahead of language_. A zero,
// negative or NaN dpi becomes 96.
Device::Device(Options options)
    : uniqueId_(loadOrCreateId(options.dataDir / "device-id")),
      model_(options.model.empty() ? machineModel() : options.model),
      operatingSystem_(options.operatingSystem.empty() ? machineSystem() : options.operatingSystem),
      languageCode_(options.languageCode.empty() ? environmentLanguage(options.env) : options.languageCode),
      language_(languageFromCode(languageCode_)),
      dpi_(options.dpi > 0 ? options.dpi : 96),
      handheld_(options.handheld) {}

}  // namespace platform
